#pragma once
// The work of the card window: the code table and class count at opening,
// the Print command with its questions, the From . . . To . . . frame, and
// the print job that may keep One Student cards waiting in the printer so
// that more single cards land on the same sheets.
//
// Waiting cards are never lost or overprinted: changing the card type or the
// choice of students first ends the job that holds them, and leaving asks
// whether to print them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"
#include "reports/Cards.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"

namespace pv {

inline constexpr const char* kCardsLoadLocation = "Form Load frmCards";
inline constexpr const char* kCards3x5Location = "General SRC3x5 frmCards";
inline constexpr const char* kCards4x6Location = "General SRC4x6 frmCards";

// "For whom . . ." (optWhom).
enum class CardsFor { AllStudents = 0, AClass = 1, OneStudent = 2, FromTo = 3 };

// The message input window: the message typed, nullopt or empty for none.
using AskMessage = std::function<std::optional<std::string>()>;

class CardDesk {
 public:
  explicit CardDesk(Session& session) : session_(session) {}

  // The window opens: CODES.DAT and CLASS.DAT, each under its lock, released at once.
  void load();

  enum class Next { Done, ShowFrame };
  // &Print with the card type (optType 0 to 7) and the choice of students.
  Next print(int optType, CardsFor whom, const AskMessage& askMessage);
  enum class FrameOutcome { Done, Refused };
  // The frame's O&k with the two record numbers as typed.
  FrameOutcome okFromTo(int optType, std::string_view from, std::string_view to, const AskMessage& askMessage);

  // The card type or the choice of students changed: a job holding waiting
  // cards is ended first, and the page counter starts again.
  void choiceChanged();
  bool cardsWaiting() const { return waiting_; }
  // "Exiting Cards", then the job holding waiting cards is ended.
  void askExiting();

  const std::string& sscMessage() const { return sscMessage_; }
  const CodeTable& codes() const { return codes_; }
  std::int64_t classCount() const { return classCount_; }

 private:
  // The questions after the choice of students, then the cards: the students
  // of a class, the record numbers from to to, or the one student found by
  // number in the file as read for the job.
  void printCards(int optType, CardsFor whom, const AskMessage& askMessage, std::int64_t from, std::int64_t to,
                  int classNumber, std::int16_t studentNumber);
  void endJob();

  Session& session_;
  CodeTable codes_;
  std::int64_t classCount_ = 0;
  std::string sscMessage_;
  CardSheet sheet_;
  int cardsInJob_ = 0;
  bool waiting_ = false;
};

}  // namespace pv
