#pragma once
// Putting students into classes and taking them out again. The link lives on
// both sides: the student's class slots and the class's EnrolledCount, and
// every change here changes both. Counts are read, changed and written at once
// under CLASS.DAT's lock, and the student is read again under the student
// file's lock before its slots change, so that workstations sharing the files
// do not undo each other's enrolments.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Dialogs.h"
#include "records/RecordSave.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr int kMostClassSlots = 25;     // from the class picker
inline constexpr int kMostTypedClasses = 15;   // typing class numbers; the many-students window

// Whether any of slots 1 to 25 holds the class.
bool HoldsClass(const StudentRecord& student, int classNumber);
// The first empty slot from 1 takes the class and slot 0 goes up by one;
// false (nothing changed) when no slot is empty.
bool PutInClass(StudentRecord& student, int classNumber);

enum class DropOutcome { Dropped, NotInSlots, NoClasses };
// The class's slot is emptied, later slots move up one place, slot 25 becomes
// 0 and slot 0 goes down by one.
DropOutcome TakeOutOfClass(StudentRecord& student, int classNumber);
// Every class held, slot by slot (one entry per slot); all 26 slots become 0.
std::vector<int> TakeOutOfAllClasses(StudentRecord& student);

// The sum of the lengths of the classes in slots 1 to 25, held at 32767.
// `classLengths[c - 1]` is the length of class c; other numbers count nothing.
std::int16_t WeeklyMinutes(const StudentRecord& student, const std::vector<int>& classLengths);

// The student's tuition by the scales the last recalculation read: the minute
// scale when in use, else the class scale when in use (for the `classes` its
// slots hold), else as it was; a student exempt by its codes keeps its
// tuition. The family's alike.
void PriceStudent(const Session& session, StudentRecord& student, int classes);
Money FamilyTuitionFor(const Session& session, Money kept, bool exempt, int classes, int minutes);

// Raises (or lowers, `by` -1) the EnrolledCount of each class listed, under
// CLASS.DAT's lock, reading each count just before writing it. Runs inside
// the caller's file routine.
void CountEnrolments(Session& session, const std::vector<int>& classNumbers, int by);

// The class numbers typed as "16:4:26", at most 15. A part between colons
// that is not wholly a number ("4x", "1.5", "") makes the answer {0}, a class
// that does not exist, so a typo enrols the student in nothing.
std::vector<int> ParseClassNumbers(std::string_view answer);

// The SRD's change of a student's classes. Under the student file's lock the
// student is read again (found again by number when another workstation moved
// it); `change` changes the slots and says which classes were added and which
// dropped (nothing written when both are empty). The classes' counts follow,
// the weekly minutes and tuition are recomputed from the classes the slots
// hold in CLASS.DAT (never from slot 0) and the student written; then the
// family's class count and minutes move by the student's change and its share
// is priced again. A student whose slots name classes beyond CLASS.DAT keeps
// its minutes and tuition, and its family its totals, as the recalculation
// pass does.
struct ClassMoves {
  std::vector<int> added;
  std::vector<int> dropped;
  // Drop All: the weekly minutes and tuition become 0 whatever the scales and
  // codes say (a student kept out of the scales is in no class to pay for).
  bool droppedAll = false;
  bool empty() const { return added.empty() && dropped.empty() && !droppedAll; }
};
SavedRecord<StudentRecord> ChangeStudentClasses(Session& session, std::string_view location,
                                                std::int64_t& recordNum, std::int16_t studentNumber,
                                                const std::function<ClassMoves(StudentRecord&)>& change);

// The many-students window's enrolment: the slots and the class's count only.
SavedRecord<StudentRecord> EnrolOnly(Session& session, std::string_view location, std::int64_t& recordNum,
                                     std::int16_t studentNumber, int classNumber);

// The messages of enrolment.
MessageBox MaximumClassesBox(std::string_view studentName);
MessageBox ClassArrayProblemBox();
MessageBox ClassDeletedBox(int classNumber);  // 0: "this class"
MessageBox ClassClosedBox(int classNumber);   // 0: "this Class"
MessageBox AlreadyInClassBox(std::string_view studentName, int classNumber);
MessageBox AddAnotherClassBox(std::string_view classText, std::string_view studentName);
MessageBox DropAllBox(std::string_view studentName);
InputBox AddWhatClassesBox(std::string_view studentName);
inline constexpr const char* kTooManyTypedClasses =
    "You are adding this student to too many classes.\r\nStudents can be in no more than 15 classes.";
inline constexpr const char* kNoSuchClass = "You entered a class that does not exist.";

}  // namespace pv
