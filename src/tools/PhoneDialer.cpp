/*
 * Dials a phone number through a modem on a serial line and steps through Ready, Starting, Waiting
 * and PickingUp. dial picks and cleans the number, opens the port and sends the dial command.
 * arrived and cancel each drive one waitTurn until an "OK" or the cancel flag ends the wait.
 * finish restores the earlier status line, and notify tells the window after each change.
 */
#include "tools/PhoneDialer.h"

#include "records/RecordFields.h"

namespace pv {
namespace {

constexpr const char* kAnotherNumberPrompt = "Enter the phone number that you want Pavolistra to dial.";
constexpr const char* kPortMissing =
    "The COM PORT is not available. Change the CommPort property to another port.";
constexpr const char* kPickUp = "Pick up the phone and press <Enter> or click [OK].";
constexpr std::string_view kHangUp = "ATH\r";

std::string AsStored(std::string_view number) {
  std::string padded(number);
  // A longer number is not cut.
  if (padded.size() < kPhoneNumberWidth) padded.resize(kPhoneNumberWidth, ' ');
  return padded;
}

}  // namespace

std::string DialableNumber(std::string_view number) {
  std::string kept;
  for (char c : number) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters and DEL are dropped: "555\t1234" is sent as "5551234".
    if (byte >= 32 && byte != 127) kept += c;
  }
  return kept;
}

bool IsUndialable(std::string_view number) {
  const std::string_view trimmed = TrimBlanks(number);
  return trimmed.empty() || trimmed == "--" || trimmed == "000-0000";
}

PhoneDialer::PhoneDialer(Dialogs& dialogs, SerialLine& line, double portNumber)
    : dialogs_(dialogs), line_(line), portNumber_(portNumber) {}

void PhoneDialer::dial(NumberChoice choice, const PhoneNumbers& numbers) {
  // A dial already under way ignores another.
  if (dialing()) return;
  // Each dial starts clean: nothing left of the last one's reply or Cancel.
  state_ = State::Starting;
  cancelEnabled_ = true;
  cancelFlag_ = false;
  reply_.clear();
  previousStatus_.reset();
  notify();

  std::string number;
  if (choice == NumberChoice::AnotherNumber) {
    InputBox box;
    box.prompt = kAnotherNumberPrompt;
    box.title = kDialerTitle;
    const std::optional<std::string> typed = dialogs_.input(box);
    // A cancelled or empty entry ends without a beep.
    if (!typed || typed->empty()) return finish();
    number = *typed;
  } else {
    // Phone1 to Phone3 are indexes 0 to 2 of the numbers.
    number = AsStored(numbers[static_cast<std::size_t>(choice)]);
  }
  number = DialableNumber(number);
  if (IsUndialable(number)) {
    dialogs_.beep();
    return finish();
  }

  // The status line is kept so that finish can put it back.
  previousStatus_ = status_;
  status_ = "Dialing - " + std::string(TrimBlanks(number));
  notify();
  if (!line_.open(portNumber_)) {
    MessageBox box;
    box.lines = {kPortMissing};
    dialogs_.show(box);
    hangUp();
    return finish();
  }
  // Bytes left on the line are cleared so an old "OK" cannot end the wait.
  line_.clearReceived();
  // In the Hayes command set the trailing ';' keeps the modem in command mode after dialling.
  line_.write("ATDT" + number + ";\r");
  state_ = State::Waiting;
  waitTurn();
}

void PhoneDialer::arrived() {
  if (state_ == State::Waiting) waitTurn();
}

void PhoneDialer::cancel() {
  if (!cancelEnabled_) return;
  cancelFlag_ = true;
  cancelEnabled_ = false;
  notify();
  // While waiting, Cancel takes effect at once, unless an "OK" is already in the reply.
  if (state_ == State::Waiting) waitTurn();
}

void PhoneDialer::quit() {
  // Only when no dial is under way.
  if (!dialing()) hangUp();
}

void PhoneDialer::waitTurn() {
  reply_ += line_.readArrived();
  if (reply_.find("OK") != std::string::npos) {
    // The box runs events of its own: arrivals meanwhile change nothing.
    state_ = State::PickingUp;
    dialogs_.beep();
    MessageBox box;
    box.title = kDialerTitle;
    box.lines = {kPickUp};
    dialogs_.show(box);
  } else if (cancelFlag_) {
    // The flag is cleared, and the wait ends with a hang-up and no message.
    cancelFlag_ = false;
  } else {
    // A line that talks on without an "OK" (a wrong port) keeps only what an
    // "OK" split over two arrivals needs.
    if (reply_.size() > 1) reply_.erase(0, reply_.size() - 1);
    return;
  }
  hangUp();
  finish();
}

void PhoneDialer::hangUp() {
  // Does nothing when the port was never opened, so quit and the destructor can call it at any
  // time.
  if (!line_.isOpen()) return;
  line_.write(kHangUp);
  line_.close();
}

void PhoneDialer::finish() {
  state_ = State::Ready;
  cancelEnabled_ = false;
  cancelFlag_ = false;
  if (previousStatus_) status_ = *previousStatus_;
  previousStatus_.reset();
  notify();
}

void PhoneDialer::notify() {
  if (changed) changed();
}

}  // namespace pv
