#pragma once
// The telephone dialer: one of the three numbers of the student or family
// shown, or a number typed in, dialled through a modem with Hayes commands;
// then the user is told to pick up the handset. The window forwards its
// buttons and the line's arrivals here; the wait for the modem's "OK" is
// driven by those arrivals and by Cancel, and has no time-out.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/Dialogs.h"
#include "tools/SerialLine.h"

namespace pv {

inline constexpr const char* kDialerTitle = "Pavolistra Phone Dialer";
// The telephone fields of the student and family records are this wide; a
// number is dialled blank-padded to it, as stored.
inline constexpr std::size_t kPhoneNumberWidth = 12;

enum class NumberChoice { Phone1, Phone2, Phone3, AnotherNumber };

// Phone1 to Phone3 of a student, or HomePhone, WorkPhone and Phone3 of a
// family, as the records hold them.
using PhoneNumbers = std::array<std::string, 3>;

// The number as it goes to the modem and onto the status line: without the
// characters below 32 and 127, which would end the dial command early and
// start another. Blanks stay.
std::string DialableNumber(std::string_view number);
// Whether the number, without surrounding blanks, is one nobody can dial:
// the records' empty forms "--" and "000-0000", or nothing at all.
bool IsUndialable(std::string_view number);

class PhoneDialer {
 public:
  // `portNumber` is `DialerPort` as the window read it when it opened.
  PhoneDialer(Dialogs& dialogs, SerialLine& line, double portNumber);
  // A dialer that goes away in the middle of a dial leaves the modem on-hook.
  ~PhoneDialer() { hangUp(); }
  PhoneDialer(const PhoneDialer&) = delete;
  PhoneDialer& operator=(const PhoneDialer&) = delete;

  // Dial: takes the chosen number (asking for Another Number), opens the port
  // and sends the dial command. The wait that follows ends in `arrived` or
  // `cancel`; a number not dialled, or a port that cannot be opened, ends at once.
  void dial(NumberChoice choice, const PhoneNumbers& numbers);
  // Characters have arrived: while waiting, an "OK" in the reply tells the
  // user to pick up, then hangs up.
  void arrived();
  // Cancel: the wait ends with a hang-up and no message.
  void cancel();
  // Esc: a port left open is hung up and closed.
  void quit();

  // Dial and Esc are disabled from the start of a dial to its end.
  bool dialing() const { return state_ != State::Ready; }
  bool cancelEnabled() const { return cancelEnabled_; }
  const std::string& status() const { return status_; }
  // What the modem has said since the dial command, as far as it is kept.
  const std::string& reply() const { return reply_; }

  // Runs whenever the buttons or the status line change, before any box is
  // shown, so the window shows the state the box was asked in.
  std::function<void()> changed;

 private:
  enum class State { Ready, Starting, Waiting, PickingUp };

  // One turn of the wait: what arrived joins the reply; an "OK" in it or the
  // cancel flag ends the wait.
  void waitTurn();
  void hangUp();
  void finish();
  void notify();

  Dialogs& dialogs_;
  SerialLine& line_;
  double portNumber_;
  State state_ = State::Ready;
  bool cancelEnabled_ = false;
  bool cancelFlag_ = false;
  std::string reply_;
  std::string status_;
  std::optional<std::string> previousStatus_;
};

}  // namespace pv
