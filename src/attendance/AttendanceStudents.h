#pragma once
// Who the number in a student slot of an attendance sheet stands for: a
// current student of STUDENTS.DAT (found in the file as it is now, so never
// another student's name after another workstation's permanent delete), a
// student deleted since (a line of XSTUDENT.DAT), or nobody.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

struct SlotStudent {
  enum class Kind { Current, Archived, Nowhere };
  Kind kind = Kind::Nowhere;
  std::int16_t number = 0;
  // Current: the stored 30-character name; Archived: the archive line without
  // its deletion date ("Smith, Jane, No. 12"); Nowhere: empty.
  std::string name;
};

// The lines of XSTUDENT.DAT, read once; none when the file is missing.
class DeletedStudents {
 public:
  DeletedStudents() = default;
  explicit DeletedStudents(std::string_view fileText);
  static DeletedStudents Read(Session& session);
  // The first line whose ", No. " part holds exactly `number`, without its
  // last 12 characters (", mm-dd-yyyy") when they follow the number part;
  // empty when none.
  std::string find(std::int16_t number) const;

 private:
  std::vector<std::string> lines_;
};

// The current student with `number` in the student file as it is now (the
// caller holds it locked): its record, or nothing.
std::optional<StudentRecord> CurrentStudent(Session& session, std::int16_t number);

// A number looked up among the current students, then in the archive.
SlotStudent FindSlotStudent(Session& session, const DeletedStudents& deleted, std::int16_t number);

// Every current student's name by number, from one read of the student file
// (the caller holds it locked): for the sweeps over all classes.
class StudentNames {
 public:
  static StudentNames Read(Session& session);
  SlotStudent find(const DeletedStudents& deleted, std::int16_t number) const;

 private:
  std::string bytes_;  // the student file as read; the names point into it
  // By number (32768 + number): a student number is 16 bits, so a table of
  // every number is smaller than a map of a large school's students.
  std::vector<std::string_view> names_;
  std::vector<bool> found_;
};

// The label of a grid row: the first 20 characters of the name and the number
// right-aligned in five; "* " and the archive line; "* No Such Student " and
// the number.
std::string RowLabel(const SlotStudent& student);
// The 25-character name part of a printed grid line.
std::string GridPrintName(const SlotStudent& student);

}  // namespace pv
