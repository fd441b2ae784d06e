/*
 * Keeps a student's class slots, the classes' enrolled counts and the family's totals in step when
 * the student joins or leaves classes. Slot 0 of classSlots holds a count, and the slots from 1 up
 * hold class numbers packed from the front. The helpers change the slots and compute minutes and
 * tuition without touching any file. ChangeStudentClasses and EnrolOnly read the student again
 * under the student file's lock inside a FileRoutine, move the class counts, then write the
 * student and the family. WrittenRecords keeps each record's earlier bytes, so a FileError
 * part-way puts them back before the error is thrown on.
 */
#include "classes/Enrolment.h"

#include <algorithm>
#include <limits>

#include "billing/Recalculation.h"
#include "billing/TuitionScale.h"
#include "classes/ClassFile.h"
#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileRoutine.h"
#include "records/TextRecords.h"
#include "records/TypedNumber.h"

namespace pv {
namespace {

// Wraps one of the session's scale arrays so that inUse and the pricing functions can be used on
// it.
TuitionScale Scale(const std::array<Money, kScaleLines>& lines) {
  TuitionScale scale;
  scale.lines = lines;
  return scale;
}

// The lengths of every class, `result[c - 1]` for class c, from an open file.
std::vector<int> ClassLengths(const RecordFile& classes, std::int64_t count) {
  std::vector<int> lengths;
  for (const ClassRecord& record : ReadClasses(classes, count)) lengths.push_back(ClassLength(record));
  return lengths;
}

// The records an operation has written, with what they held before, so that
// a failure part-way puts them back and the files never disagree.
class WrittenRecords {
 public:
  void write(RecordFile& file, std::int64_t recordNumber, std::string before, std::string_view after) {
    // The new bytes are written first, and the entry is recorded only after write returns, so
    // putBack restores only records that were actually written.
    file.write(recordNumber, after);
    written_.push_back({&file, recordNumber, std::move(before)});
  }
  // Best effort: a disk that refuses this too leaves what it leaves.
  void putBack() noexcept {
    // Restores in reverse order, so a record written twice ends with the bytes it held before the
    // first write.
    for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
      try {
        it->file->write(it->recordNumber, it->before);
      } catch (const FileError&) {
      }
    }
    // Clearing the list makes a second putBack do nothing.
    written_.clear();
  }

 private:
  struct Written {
    RecordFile* file;
    std::int64_t recordNumber;
    std::string before;
  };
  std::vector<Written> written_;
};

// The family's totals move by what the student's changed; its share is priced
// again. The last write of an enrolment: nothing after it can fail.
void MoveFamilyTotals(Session& session, std::int16_t familyNumber, int classesBy, int minutesBy) {
  // With no family (a number below 1) or nothing to move, the family file is neither locked nor
  // read.
  if (familyNumber < 1 || (classesBy == 0 && minutesBy == 0)) return;
  FamilyFileHold hold(session);
  // The search for the record holding the family number starts from the likely record. A result of
  // 0 means the family is gone, and its totals are left alone.
  const std::int64_t likely = FamilyRecordNum(session, familyNumber, true);
  const std::int64_t r = RecordHoldingNumber(session.familyFile, familyNumber, likely);
  if (r == 0) return;
  FamilyRecord family = DecodeFamilyRecord(session.familyFile.read(r));
  // The totals are summed in 64 bits and floored at zero before narrowing, so taking 2 classes
  // from a family showing 1 gives 0, not -1.
  family.FamilyClasses = HeldTo16Bits(std::max<std::int64_t>(0, std::int64_t{family.FamilyClasses} + classesBy));
  family.FamilyMinutes = HeldTo16Bits(std::max<std::int64_t>(0, std::int64_t{family.FamilyMinutes} + minutesBy));
  // The family's tuition is priced again from the new totals. An exempt family keeps what it had.
  family.FamilyTuition = FamilyTuitionFor(session, family.FamilyTuition, IsFamilyTuitionKept(family),
                                          family.FamilyClasses, family.FamilyMinutes);
  session.familyFile.write(r, EncodeFamilyRecord(family));
}

}  // namespace

bool HoldsClass(const StudentRecord& student, int classNumber) {
  // 0 marks an empty slot, never a class.
  if (classNumber < 1) return false;
  // The loop starts at slot 1, because slot 0 is the count.
  for (int slot = 1; slot < kClassSlots; ++slot)
    if (student.classSlots[static_cast<std::size_t>(slot)] == classNumber) return true;
  return false;
}

bool PutInClass(StudentRecord& student, int classNumber) {
  // Fills the first empty slot and raises the count in slot 0. The function does not look for the
  // class already being held; EnrolOnly checks HoldsClass first. It returns false when every slot
  // from 1 up is taken.
  for (int slot = 1; slot < kClassSlots; ++slot) {
    auto& held = student.classSlots[static_cast<std::size_t>(slot)];
    if (held != 0) continue;
    held = static_cast<std::int16_t>(classNumber);
    ++student.classSlots[0];
    return true;
  }
  return false;
}

DropOutcome TakeOutOfClass(StudentRecord& student, int classNumber) {
  auto& slots = student.classSlots;
  if (classNumber < 1) return DropOutcome::NotInSlots;
  int found = 0;
  // Only the first slot that holds the class is taken out.
  for (int slot = 1; slot < kClassSlots && found == 0; ++slot)
    if (slots[static_cast<std::size_t>(slot)] == classNumber) found = slot;
  if (found == 0) return DropOutcome::NotInSlots;
  // A count of 0 while a slot still holds the class means the slots disagree with the count, and
  // nothing is changed.
  if (slots[0] == 0) return DropOutcome::NoClasses;
  --slots[0];
  // Later slots shift down one place and the last is zeroed, so the filled slots stay packed.
  // Example: a count of 3 with classes 7, 9, 4, dropping 9, leaves a count of 2 with classes 7, 4,
  // 0.
  std::copy(slots.begin() + found + 1, slots.end(), slots.begin() + found);
  slots[kClassSlots - 1] = 0;
  return DropOutcome::Dropped;
}

std::vector<int> TakeOutOfAllClasses(StudentRecord& student) {
  // Collects every nonzero slot, duplicates included, and then zeroes the count in slot 0 as well.
  std::vector<int> held;
  for (int slot = 1; slot < kClassSlots; ++slot)
    if (student.classSlots[static_cast<std::size_t>(slot)] != 0)
      held.push_back(student.classSlots[static_cast<std::size_t>(slot)]);
  student.classSlots.fill(0);
  return held;
}

std::int16_t WeeklyMinutes(const StudentRecord& student, const std::vector<int>& classLengths) {
  std::int64_t minutes = 0;
  for (int slot = 1; slot < kClassSlots; ++slot) {
    const int c = student.classSlots[static_cast<std::size_t>(slot)];
    // A class number outside the lengths list adds nothing. Example: classes 2 and 5 with lengths
    // 45 and 60 give 105 minutes.
    if (c >= 1 && static_cast<std::size_t>(c) <= classLengths.size()) minutes += classLengths[c - 1];
  }
  return HeldTo16Bits(minutes);
}

void PriceStudent(const Session& session, StudentRecord& student, int classes) {
  // An exempt student keeps the tuition it has. The minutes scale is tried before the classes
  // scale, and with neither in use the tuition is unchanged.
  if (IsTuitionExempt(student)) return;
  const TuitionScale byMinutes = Scale(session.tuitionScale2);
  const TuitionScale byClasses = Scale(session.tuitionScale);
  if (byMinutes.inUse())
    student.StudentTuition = TuitionByMinutes(byMinutes, student.weeklyMinutes);
  else if (byClasses.inUse())
    student.StudentTuition = StudentTuitionByClasses(byClasses, classes);
}

Money FamilyTuitionFor(const Session& session, Money kept, bool exempt, int classes, int minutes) {
  if (exempt) return kept;
  const TuitionScale byMinutes = Scale(session.tuitionScale2);
  const TuitionScale byClasses = Scale(session.tuitionScale);
  if (byMinutes.inUse()) return TuitionByMinutes(byMinutes, minutes);
  if (byClasses.inUse()) return FamilyTuitionByClasses(byClasses, classes);
  return kept;
}

std::vector<int> ParseClassNumbers(std::string_view answer) {
  std::vector<int> numbers;
  for (std::size_t start = 0; numbers.size() < kMostTypedClasses;) {
    const std::size_t colon = answer.find(':', start);
    // When no colon is left, colon is npos and colon - start takes the rest of the text. Example:
    // "16:4:26" gives 16, 4 and 26. Reading stops after kMostTypedClasses numbers, and any text
    // beyond them is ignored.
    const std::optional<std::int64_t> number = ReadTypedWhole(answer.substr(start, colon - start));
    // A typo anywhere enrols in nothing: no class is numbered 0.
    if (!number || *number < 0 || *number > std::numeric_limits<std::int16_t>::max()) return {0};
    numbers.push_back(static_cast<int>(*number));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  return numbers;
}

namespace {

// Moves the EnrolledCount of each class listed by `by`, in an open CLASS.DAT.
void MoveCounts(RecordFile& classes, std::int64_t classCount, const std::vector<int>& classNumbers, int by,
                WrittenRecords& written) {
  for (int c : classNumbers) {
    // Numbers above the session's class count are skipped as well.
    if (c < 1 || c > classCount) continue;  // a slot naming no class has no count to move
    std::string before = classes.read(c);
    ClassRecord record = DecodeClassRecord(before);
    record.EnrolledCount = HeldTo16Bits(std::int64_t{record.EnrolledCount} + by);
    written.write(classes, c, std::move(before), EncodeClassRecord(record));
  }
}

// Under the student file's lock, `work` gets the student's record bytes read
// again (found again by number when another workstation moved it) and fills
// in what was saved.
template <class Work>
SavedRecord<StudentRecord> WithStudentHeld(Session& session, std::string_view location, std::int64_t& recordNum,
                                           std::int16_t studentNumber, Work work) {
  SavedRecord<StudentRecord> saved;
  // A read-only session returns the SavedRecord as constructed, without opening a file routine.
  if (session.accessMode == AccessMode::ReadOnly) return saved;
  const bool ran = FileRoutine(session, location, [&] {
    StudentFileHold hold(session);
    // recordNum is the caller's variable, so a record that moved is found at its new place on
    // later saves.
    recordNum = RecordHoldingNumber(session.studentFile, studentNumber, recordNum);
    if (recordNum == 0) {
      saved.outcome = SaveOutcome::RecordGone;
      return;
    }
    work(session.studentFile.read(recordNum), saved);
  });
  // A routine that stopped marks the save Failed.
  if (!ran) saved.outcome = SaveOutcome::Failed;
  return saved;
}

// The student read again under the lock; `change` changes it and says whether
// to write it back.
SavedRecord<StudentRecord> ChangeStudent(Session& session, std::string_view location, std::int64_t& recordNum,
                                         std::int16_t studentNumber,
                                         const std::function<bool(StudentRecord&)>& change) {
  return WithStudentHeld(session, location, recordNum, studentNumber,
                         [&](std::string before, SavedRecord<StudentRecord>& saved) {
                           saved.record = DecodeStudentRecord(before);
                           // When change returns false nothing is written and the outcome is left
                           // as constructed, but saved.record still holds the student as read
                           // again.
                           if (!change(saved.record)) return;
                           session.studentFile.write(recordNum, EncodeStudentRecord(saved.record));
                           saved.outcome = SaveOutcome::Written;
                         });
}

}  // namespace

void CountEnrolments(Session& session, const std::vector<int>& classNumbers, int by) {
  // An empty list opens no file.
  if (classNumbers.empty()) return;
  RecordFile classes;
  OpenClassFile(session, classes);
  WrittenRecords written;
  try {
    MoveCounts(classes, session.classCount, classNumbers, by, written);
  } catch (const FileError&) {
    // Counts already moved are put back and the error goes on to the caller's FileRoutine. The
    // file is closed only when every write succeeded.
    written.putBack();
    throw;
  }
  classes.close();
}

SavedRecord<StudentRecord> ChangeStudentClasses(Session& session, std::string_view location, std::int64_t& recordNum,
                                                std::int16_t studentNumber,
                                                const std::function<ClassMoves(StudentRecord&)>& change) {
  // The classes' counts, the student and the family's totals are written in
  // that order under the student file's lock; a failure on the way puts back
  // what was written, so the counts never disagree with the slots.
  return WithStudentHeld(
      session, location, recordNum, studentNumber, [&](std::string before, SavedRecord<StudentRecord>& saved) {
        StudentRecord student = DecodeStudentRecord(before);
        const int minutesBefore = student.weeklyMinutes;
        // The minutes and slots from before the change are the base for the family's deltas;
        // `before` keeps the bytes for putBack.
        const auto slotsBefore = student.classSlots;
        const ClassMoves moves = change(student);
        // No moves means nothing is written and the outcome stays as constructed.
        if (moves.empty()) return;
        RecordFile classes;
        OpenClassFile(session, classes);
        WrittenRecords written;
        try {
          // Counts are moved before the student is written, so a failure while writing the student
          // undoes them.
          MoveCounts(classes, session.classCount, moves.added, +1, written);
          MoveCounts(classes, session.classCount, moves.dropped, -1, written);
          const std::vector<int> lengths = ClassLengths(classes, session.classCount);
          // The classes the slots really hold, whatever slot 0 says; a student
          // in classes beyond CLASS.DAT keeps its minutes and tuition, and its
          // family its totals (the class file has lost records).
          const HeldClasses held = ClassesHeld(student.classSlots, lengths.size());
          int classesBy = 0;
          int minutesBy = 0;
          if (!held.beyondClassFile) {
            student.weeklyMinutes = WeeklyMinutes(student, lengths);
            PriceStudent(session, student, held.count);
            // Dropping every class zeroes the minutes and tuition, even for an exempt student
            // whose tuition PriceStudent left alone.
            if (moves.droppedAll) {
              student.weeklyMinutes = 0;
              student.StudentTuition = Money{};
            }
            // Both deltas compare the classes actually held, not slot 0. Example: a student with 2
            // classes and 90 minutes who adds a 45-minute class gives classesBy 1 and minutesBy
            // 45.
            classesBy = held.count - ClassesHeld(slotsBefore, lengths.size()).count;
            minutesBy = student.weeklyMinutes - minutesBefore;
          }
          written.write(session.studentFile, recordNum, std::move(before), EncodeStudentRecord(student));
          // The family comes last, after the counts and the student.
          if (!held.beyondClassFile) MoveFamilyTotals(session, student.FamilyNumber, classesBy, minutesBy);
        } catch (const FileError&) {
          written.putBack();
          throw;
        }
        classes.close();
        saved.record = std::move(student);
        saved.outcome = SaveOutcome::Written;
      });
}

SavedRecord<StudentRecord> EnrolOnly(Session& session, std::string_view location, std::int64_t& recordNum,
                                     std::int16_t studentNumber, int classNumber) {
  bool counted = false;
  SavedRecord<StudentRecord> saved =
      ChangeStudent(session, location, recordNum, studentNumber, [&](StudentRecord& student) {
        // Another workstation may have enrolled the student meanwhile.
        if (HoldsClass(student, classNumber) || !PutInClass(student, classNumber)) return false;
        // The count is moved under the student file's lock, before the student is written.
        CountEnrolments(session, {classNumber}, 1);
        counted = true;
        return true;
      });
  // The student was not written after all: the class's count goes back.
  if (counted && saved.outcome != SaveOutcome::Written)
    FileRoutine(session, location, [&] { CountEnrolments(session, {classNumber}, -1); });
  return saved;
}

MessageBox MaximumClassesBox(std::string_view studentName) {
  return {
      "Adding A Class Problem", {std::string(studentName), "is in the maximum 25 classes."}, Buttons::Ok, Icon::Error};
}

MessageBox ClassArrayProblemBox() {
  return {"Data File Problem",
          {"Pavolistra has detected a problem with the array containing this "
           "student's classes.  You will not be "
           "able to delete the selected class from the schedule.",
           "",
           "To correct the problem, you will need to use the Delete ALL "
           "Classes operation to clear the array.  "
           "Then, add the student to any classes that were deleted through "
           "this error.",
           "", "We apologize for this inconvenience."},
          Buttons::Ok,
          Icon::Error};
}

MessageBox ClassDeletedBox(int classNumber) {
  // Class 0 gives a sentence without a number; ClassClosedBox does the same.
  return {"Class Selection Problem",
          {classNumber == 0 ? std::string("Sorry, this class has been deleted.")
                            : "Sorry, Class  " + std::to_string(classNumber) + " has been deleted."},
          Buttons::Ok,
          Icon::Warning};
}

MessageBox ClassClosedBox(int classNumber) {
  return {"Class Selection Problem",
          {classNumber == 0 ? std::string("Sorry, this Class is CLOSED.")
                            : "Sorry, Class  " + std::to_string(classNumber) + " is CLOSED."},
          Buttons::Ok,
          Icon::Warning};
}

MessageBox AlreadyInClassBox(std::string_view studentName, int classNumber) {
  return {"Class Selection Problem",
          {std::string(studentName), "is already in Class " + std::to_string(classNumber) + "."},
          Buttons::Ok,
          Icon::None};
}

MessageBox AddAnotherClassBox(std::string_view classText, std::string_view studentName) {
  return {"Add Another Class?",
          {std::string(classText), "has been added to " + std::string(studentName) + "'s schedule.", "",
           "Do you want to add another class?"},
          Buttons::YesNo,
          Icon::None};
}

MessageBox DropAllBox(std::string_view studentName) {
  return {
      "Drop All Classes?", {"Drop " + std::string(studentName) + " from ALL classes?"}, Buttons::YesNo, Icon::Question};
}

InputBox AddWhatClassesBox(std::string_view studentName) {
  // The box is filled member by member; the answer it starts with is left as constructed.
  InputBox box;
  box.title = "Add What Class(es)?";
  box.prompt = "Enter the number of the class in which you want to put\r\n" + std::string(studentName) +
               ".\r\n\r\nTo add the student to more than one class, separate "
               "each class with a colon like this: "
               "[16:4:26]\r\n\r\nIn the above example, Pavolistra will add a "
               "student to Class 16, Class 4, and "
               "Class 26.";
  return box;
}

}  // namespace pv
