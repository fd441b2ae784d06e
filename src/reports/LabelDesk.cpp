/*
 * Drives the Printing Labels window's commands. ok() handles each Ok press: it memorizes
 * one-student labels into batch_, asks a class range, sends student-number and record-number jobs
 * to the range frame, or confirms and runs a job. Number and record ranges finish in
 * okWhatStudents, which runs its own checks and confirmations. batch_ holds the memorized student
 * numbers across presses until printBatch or leave clears it. firstClass_ and lastClass_ are set
 * by askClassRange and are reset at each Ok and by leave. Every job rereads the files, so the
 * labels reflect the data as it stands when printing starts.
 */
#include "reports/LabelDesk.h"

#include <algorithm>

#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "records/TypedNumber.h"
#include "reports/Labels.h"
#include "reports/MasterLists.h"

namespace pv {
namespace {

// The student-number range accepts only ends from 1 to this value.
constexpr std::int64_t kHighestStudentNumber = 32000;

// " 5", "-5": an adjustment with one blank before it when not negative.
std::string Signed(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// A 1 x 4 stock memorizes at most 20 one-student labels; every other stock stops at kBatchLimit.
std::size_t BatchFull(LabelStock stock) { return stock == LabelStock::OneByFour ? 20 : kBatchLimit; }

std::string FamilyStudentText(const StudentRecord& s) {
  return std::string(TrimBlanks(s.StudentName)) + " is a family student.\r\nYou must select a non-family student.";
}

}  // namespace

// The box shows the class count it is given as the maximum, and its default answer is empty.
InputBox ClassRangeBox(std::int64_t classCount) {
  return {"Enter the Number of the Class or Classes.\r\nMaximum is " + std::to_string(classCount) +
              ".\r\n\r\nThis will print Class 34:\r\n    [34]\r\n\r\nThis will print Class 12 through Class 28:\r\n    [12-28]",
          "Labels for What Class?", ""};
}

// The adjustments pass through Signed, so a positive value lines up under a negative one.
MessageBox ReadyToPrintBox(const PrintValues& print) {
  return {"Ready to Print Labels",
          {"Pavolistra is about to print labels based upon the selections you made using the Option Buttons.", "",
           "Font: " + print.chosenFont + "    Font Size: " + FormatNumber(print.chosenFontSize),
           "Vertical Adjustment: " + Signed(print.verticalAdjustment),
           "Horizontal Adjustment: " + Signed(print.horizontalAdjustment), "",
           "Make sure that your printer is ON and that the labels are positioned correctly."},
          Buttons::OkCancel,
          Icon::None,
          Answer::Cancel};
}

// The checks run in a fixed order. A one-student press is handled first, so the codes check never
// applies to it. An empty codes list ends the press. Class labels then need a valid range. Number
// and record ranges stop after the beep so the range frame can take over. Every other choice must
// pass the ready box before runJob runs.
LabelDesk::Next LabelDesk::ok(const LabelOptions& options) {
  // A class range lives for one Ok: a later mailing job never prints class labels.
  firstClass_ = lastClass_ = 0;
  if (options.classKind < 0 && options.mailing == kOneStudent) {
    oneStudent(options);
    return Next::Done;
  }
  if (options.codesTicked && options.codes.empty()) {
    session_.dialogs.beep();
    session_.dialogs.show(
        {"Selection Problem", {"When you select the Codes Check Box,\r\nyou must enter at least one code."}});
    return Next::Done;
  }
  // A classKind of 0 or more means class labels were chosen. A refused or cancelled range ends the
  // press with firstClass_ still 0.
  if (options.classKind >= 0 && !askClassRange()) return Next::Done;
  if (options.classKind < 0 && options.mailing == kOneClass) {
    session_.lastAnswer = session_.dialogs.show(
        {"Labels",
         {"This will print one label for each student who is in at least one class.  The label will contain the "
          "Student Name, Student Number, and One Class Number in which the student is registered.  The labels will "
          "be sorted by class."},
         Buttons::OkCancel});
    if (session_.lastAnswer != Answer::Ok) return Next::Done;
  }
  session_.dialogs.beep();
  if (options.classKind < 0 && (options.mailing == kStudentNumberRange || options.mailing == kRecordNumberRange))
    return Next::ShowRangeFrame;
  if (!readyToPrint()) return Next::Done;
  runJob(options);
  return Next::Done;
}

// CLASS.DAT is counted twice: once for the box's maximum, and again after the answer, so the check
// uses the count as it stands after the input. A cancelled or empty answer ends without a message.
// For example, with 30 classes, a range that parses to 28 and 12 is refused for its second number,
// and one that parses to 12 and 40 is refused as invalid.
bool LabelDesk::askClassRange() {
  // The count as CLASS.DAT holds it now, not as it was when the window opened.
  const std::optional<std::int64_t> known = CountClasses(session_, kClassLabelsLocation);
  if (!known) return false;
  const std::optional<std::string> answer = session_.dialogs.input(ClassRangeBox(*known));
  if (!answer || answer->empty()) return false;
  const ClassRange range = ParseClassRange(*answer);
  if (range.last < range.first) {
    MsgDataEntryProblem(session_, "The second class number is not valid.");
    return false;
  }
  const std::optional<std::int64_t> count = CountClasses(session_, kClassLabelsLocation);
  if (!count) return false;
  if (range.first < 1 || range.last < 1 || range.first > *count || range.last > *count) {
    MsgDataEntryProblem(session_, "Invalid Class Number(s).");
    return false;
  }
  firstClass_ = range.first;
  lastClass_ = range.last;
  return true;
}

// Any answer other than Ok, including closing the box, counts as a refusal and beeps.
bool LabelDesk::readyToPrint() {
  session_.lastAnswer = session_.dialogs.show(ReadyToPrintBox(session_.print));
  if (session_.lastAnswer == Answer::Ok) return true;
  session_.dialogs.beep();
  return false;
}

// Returns false on Cancel or on a closed box and leaves toGuardian unchanged; No sets it to false.
bool LabelDesk::askAddressee(bool& toGuardian) {
  session_.lastAnswer = session_.dialogs.show(
      {"Label Addressed To Guardian . . . ?",
       {"Pavolistra will print these labels addressed to the Guardian.  If this is Ok, click YES.", "",
        "If this is not Ok; you would rather have the labels addressed with the Student Name instead of the "
        "Guardian Name, click NO."},
       Buttons::YesNoCancel,
       Icon::Question});
  if (session_.lastAnswer == Answer::Cancel || session_.lastAnswer == Answer::None) return false;
  toGuardian = session_.lastAnswer == Answer::Yes;
  return true;
}

// The job is chosen in this order: a class range set by this Ok, then the codes box, then the
// mailing kind.
void LabelDesk::runJob(const LabelOptions& options) {
  Session& s = session_;
  if (firstClass_ > 0) {
    const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kClassLabelsLocation);
    PrintLabels(s, options.stock, options.fontChosen,
                ClassLabels(students, firstClass_, lastClass_, static_cast<ClassLabelKind>(options.classKind)));
    return;
  }
  if (options.codesTicked) {
    s.lastAnswer = s.dialogs.show({"Labels by Codes",
                                   {"Do you want the addressee to be the Guardian Name instead of the Student Name?"},
                                   Buttons::YesNo});
    // Any answer other than Yes addresses the labels to the student.
    const bool toGuardian = s.lastAnswer == Answer::Yes;
    const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kStudentLabelsLocation);
    PrintLabels(s, options.stock, options.fontChosen, CodeLabels(students, options.codes, toGuardian));
    return;
  }
  switch (options.mailing) {
    case kNonFamilyStudents: {
      if (options.postal) {
        s.lastAnswer = s.dialogs.show(
            {"Label Format",
             {"Pavolistra will print these labels with the Guardian Name on the first line.  It can also add the "
              "name of the student on the second line if you want.  Do you?"},
             Buttons::YesNo,
             Icon::Question});
        const bool withName = s.lastAnswer == Answer::Yes;
        const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kStudentLabelsLocation);
        PrintLabels(s, options.stock, options.fontChosen, PostalStudentLabels(students, withName));
        return;
      }
      bool toGuardian = true;
      // Cancelling here ends the job, even though the ready box was already confirmed.
      if (!askAddressee(toGuardian)) return;
      const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kStudentLabelsLocation);
      PrintLabels(s, options.stock, options.fontChosen,
                  StudentLabels(students, toGuardian ? Addressee::Guardian : Addressee::Student));
      return;
    }
    case kFamilies: {
      s.dialogs.show({"Family Labels", {"Pavolistra will skip Temporarily Deleted Families."}});
      const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(s, kStudentLabelsLocation);
      PrintLabels(s, options.stock, options.fontChosen, FamilyLabels(families, options.postal));
      return;
    }
    case kOneClass: {
      // The classes as CLASS.DAT counts them when the job starts.
      const std::optional<std::int64_t> count = CountClasses(s, kClassLabelsLocation);
      if (!count) return;
      const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kClassLabelsLocation);
      PrintLabels(s, options.stock, options.fontChosen, OneClassLabels(students, *count));
      return;
    }
    // The other mailing kinds are finished by oneStudent or okWhatStudents, so here they print
    // nothing.
    default:
      return;
  }
}

// A refusal for a family student returns RefusedKeepBoxes. Every other refusal returns
// RefusedEmptyBoxes. Both confirmations run only after every check has passed.
LabelDesk::RangeOutcome LabelDesk::okWhatStudents(const LabelOptions& options, std::string_view fromText,
                                                  std::string_view toText) {
  Session& s = session_;
  const std::optional<std::int64_t> from = ReadTypedWhole(fromText);
  const std::optional<std::int64_t> to = ReadTypedWhole(toText);
  auto refuse = [&](const std::string& text, RangeOutcome outcome) {
    MsgDataEntryProblem(s, text);
    return outcome;
  };
  std::vector<LabelText> labels;
  if (options.mailing == kStudentNumberRange) {
    if (!from || !to || *from < 1 || *from > kHighestStudentNumber || *to < 1 || *to > kHighestStudentNumber)
      return refuse("You have not entered a valid student number.", RangeOutcome::RefusedEmptyBoxes);
    const std::vector<StudentRecord> students = ReadStudentsInNameOrder(s, kWhatStudentsLocation);
    auto find = [&](std::int64_t number) {
      return std::find_if(students.begin(), students.end(),
                          [&](const StudentRecord& r) { return r.StudentNumber == number; });
    };
    // Both ends are looked up by student number in the name-ordered list; each end must be found
    // there.
    const auto first = find(*from);
    if (first == students.end())
      return refuse("Can't find Student Number " + std::to_string(*from) + ".", RangeOutcome::RefusedEmptyBoxes);
    const auto last = find(*to);
    if (last == students.end())
      return refuse("Can't find a Student Number " + std::to_string(*to) + ".", RangeOutcome::RefusedEmptyBoxes);
    for (auto it : {first, last})
      if (it->FamilyNumber != 0) return refuse(FamilyStudentText(*it), RangeOutcome::RefusedKeepBoxes);
    // The test is strictly less than, so FROM and TO as the same student, or as two students with
    // the same trimmed name, are refused.
    if (!(TrimBlanks(first->StudentName) < TrimBlanks(last->StudentName)))
      return refuse("The FROM student must alphabetically\r\npreceed the TO student.", RangeOutcome::RefusedEmptyBoxes);
    if (!readyToPrint()) return RangeOutcome::Done;
    bool toGuardian = true;
    if (!askAddressee(toGuardian)) return RangeOutcome::Done;
    // The labels cover the students from first through last in the list's order, both ends
    // included.
    for (auto it = first; it <= last; ++it)
      if (GetsMailingLabel(*it)) labels.push_back(StudentLabel(*it, toGuardian ? Addressee::Guardian : Addressee::Student));
  } else {
    const std::vector<StudentRecord> students = ReadStudents(s, kWhatStudentsLocation);
    // Record numbers are 1-based positions in ReadStudents order, so record r is students[r-1].
    // For example, 3 to 5 covers records 3, 4 and 5, and 5 to 3 is refused.
    const auto count = static_cast<std::int64_t>(students.size());
    if (!from || !to || *from < 1 || *to < 1 || *from > count || *to > count || *from > *to)
      return refuse("You have not entered valid Record Numbers\r\nin chronological sequence.",
                    RangeOutcome::RefusedEmptyBoxes);
    for (std::int64_t r : {*from, *to})
      if (students[static_cast<std::size_t>(r - 1)].FamilyNumber != 0)
        return refuse(FamilyStudentText(students[static_cast<std::size_t>(r - 1)]), RangeOutcome::RefusedKeepBoxes);
    if (!readyToPrint()) return RangeOutcome::Done;
    bool toGuardian = true;
    if (!askAddressee(toGuardian)) return RangeOutcome::Done;
    for (std::int64_t r = *from; r <= *to; ++r) {
      const StudentRecord& student = students[static_cast<std::size_t>(r - 1)];
      if (GetsMailingLabel(student))
        labels.push_back(StudentLabel(student, toGuardian ? Addressee::Guardian : Addressee::Student));
    }
  }
  // PrintLabels is called even when no student in the range gets a mailing label.
  PrintLabels(s, options.stock, options.fontChosen, labels);
  return RangeOutcome::Done;
}

// While labels are memorized, only the non-family and family kinds are blocked; every other kind
// may be chosen.
bool LabelDesk::mayChooseMailing(int kind) {
  if ((kind != kNonFamilyStudents && kind != kFamilies) || batch_.empty()) return true;
  session_.dialogs.show({"One Student Labels",
                         {"You must first print the One Student labels which are in memory."},
                         Buttons::Ok,
                         Icon::Error});
  return false;
}

void LabelDesk::oneStudent(const LabelOptions& options) {
  Session& s = session_;
  // A full batch never adds the new request. Ok prints the batch instead, and the user must press
  // again to memorize more.
  if (batch_.size() >= BatchFull(options.stock)) {
    s.dialogs.beep();
    const bool twenty = options.stock == LabelStock::OneByFour;
    s.lastAnswer = s.dialogs.show(
        {"Labels for One Student",
         {twenty ? "The maximum of 20 individual student labels has been reached for 1 x 4 labels.  You need to "
                   "print labels for those twenty before selecting any more."
                 : "The maximum of 30 individual student labels has been reached for 1 x 2 5/8 labels.  You need to "
                   "print labels for those thirty before selecting any more.",
          "", "Make sure your printer is ON and the labels are ready."},
         Buttons::OkCancel});
    if (s.lastAnswer == Answer::Ok) printBatch(options);
    return;
  }
  const std::optional<std::string> answer =
      s.dialogs.input({"Enter the Number of the Student for whom you wish to print a label.", "Label for What Student?", ""});
  if (!answer || answer->empty()) return;
  // An answer that does not read as a whole number matches no student, and the message then
  // reports 0.
  const std::optional<std::int64_t> number = ReadTypedWhole(*answer);
  const std::vector<StudentRecord> students = ReadStudents(s, kStudentLabelsLocation);
  const auto found = std::find_if(students.begin(), students.end(), [&](const StudentRecord& r) {
    return number && r.StudentNumber == *number;
  });
  if (found == students.end()) {
    MsgStudentNotFound(s, static_cast<long>(number.value_or(0)));
    return;
  }
  // Only the number is stored, and printBatch reads the record again. The same number may be
  // memorized more than once, and each copy gives its own label.
  batch_.push_back(found->StudentNumber);
  s.dialogs.show({"Print One Student", {"Print information for " + Fit(found->StudentName, 30) + "\r\nhas been memorized."}});
}

void LabelDesk::printBatch(const LabelOptions& options) {
  const std::vector<StudentRecord> students = ReadStudents(session_, kStudentLabelsLocation);
  std::vector<LabelText> labels;
  for (std::int16_t number : batch_) {
    const auto found = std::find_if(students.begin(), students.end(),
                                    [&](const StudentRecord& r) { return r.StudentNumber == number; });
    if (found == students.end()) {
      MsgStudentNotFound(session_, number);  // gone since it was memorized
      continue;
    }
    labels.push_back(OneStudentLabel(*found));
  }
  // The batch is emptied even when some numbers were not found, and PrintLabels still runs on
  // whatever was found.
  batch_.clear();
  PrintLabels(session_, options.stock, options.fontChosen, labels);
}

// Answering Yes prints the batch and keeps the window open (false); the next leave then finds the
// batch empty. Answering No, or having no batch, discards it, resets the range, sets returnTo to
// 'M' and returns true.
bool LabelDesk::leave(const LabelOptions& options) {
  if (!batch_.empty()) {
    session_.dialogs.beep();
    session_.lastAnswer = session_.dialogs.show(
        {"Label Print Job Pending",
         {"You have " + Signed(static_cast<int>(batch_.size())) +
              " label(s) in memory not yet printed.  If you exit the Printing Labels Window, that print job will be "
              "lost.",
          "", "Do you want to print that job?"},
         Buttons::YesNo,
         Icon::Error});
    if (session_.lastAnswer == Answer::Yes) {
      printBatch(options);
      return false;
    }
  }
  batch_.clear();
  firstClass_ = lastClass_ = 0;
  session_.returnTo = 'M';
  return true;
}

}  // namespace pv
