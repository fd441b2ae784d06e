#pragma once
// The work of the Print Labels window: its Ok with the questions each label
// job asks, the "Students . . ." range frame, the One Student batch, and the
// pending-batch question when the window closes. The window keeps the
// choices; this keeps the batch and talks to the user through Dialogs.
//
// The batch keeps student numbers, not record numbers: another workstation's
// permanent delete moves later records down, so the students are found again
// by number when the batch is printed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"
#include "reports/LabelSheet.h"

namespace pv {

// The mailing kinds, in the order of the window's choices (optMailing).
enum MailingKind {
  kNonFamilyStudents = 0,
  kFamilies = 1,
  kOneStudent = 2,
  kOneClass = 3,
  kStudentNumberRange = 4,
  kRecordNumberRange = 5,
};

constexpr std::size_t kBatchLimit = 30;

struct LabelOptions {
  int mailing = kNonFamilyStudents;  // -1: a class kind is chosen
  int classKind = -1;                // optClass 0 to 3, or -1
  LabelStock stock = LabelStock::OneByFour;
  bool postal = false;               // "Postal (Zip) Code" rather than "Alphabetical"
  bool codesTicked = false;
  std::string codes;
  bool fontChosen = false;           // "Font Selected!"
};

class LabelDesk {
 public:
  explicit LabelDesk(Session& session) : session_(session) {}

  enum class Next { Done, ShowRangeFrame };
  // O&k: the One Student batch, the refusals, the class range, the questions,
  // then the job; the two range kinds stop at the range frame.
  Next ok(const LabelOptions& options);

  enum class RangeOutcome { Done, RefusedEmptyBoxes, RefusedKeepBoxes };
  // The range frame's O&k with the two boxes as typed.
  RangeOutcome okWhatStudents(const LabelOptions& options, std::string_view from, std::string_view to);

  // Choosing NonFamily Students or Families while the batch holds labels: the
  // box, and false (the choice stays as it was).
  bool mayChooseMailing(int kind);

  std::size_t batchCount() const { return batch_.size(); }
  // Prints the batch as one job and empties it.
  void printBatch(const LabelOptions& options);
  // Esc or the close box: true when the window may close (the batch and the
  // class range are then cleared); false when the user printed the batch.
  bool leave(const LabelOptions& options);

 private:
  void oneStudent(const LabelOptions& options);
  bool askClassRange();
  bool readyToPrint();
  void runJob(const LabelOptions& options);
  bool askAddressee(bool& toGuardian);

  Session& session_;
  std::vector<std::int16_t> batch_;  // student numbers, in the order added
  int firstClass_ = 0;
  int lastClass_ = 0;
};

// "Labels for What Class?"
InputBox ClassRangeBox(std::int64_t classCount);
// "Ready to Print Labels": Ok and Cancel, Cancel the default.
MessageBox ReadyToPrintBox(const PrintValues& print);

}  // namespace pv
