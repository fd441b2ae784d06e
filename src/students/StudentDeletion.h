#pragma once
// A student leaves: temporarily (the "t" code, undone by typing other codes)
// or for good. A permanent delete rewrites STUDENTS.DAT without the record in
// one crash-safe step under the file's lock: a crash leaves the old file or
// the new one, whole. The student's line in XSTUDENT.DAT and, when asked, its
// copy in the file of friends are written first, so the student the user chose
// to keep is never lost; a copy that fails stops the delete.
#include <cstdint>
#include <string>

#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// Temporarily Delete This Student: refused in read-only access and for a
// student with classes; after the question, Code(s) becomes "t". True when
// the student was marked (`recordNum` follows the student if records moved).
bool TemporarilyDeleteStudent(Session& session, std::int64_t& recordNum, const StudentRecord& shown);

// Permanently Delete This Student, as the menu and the hidden access start it:
// read-only access, credit card information and the two questions first. True
// when the student was removed (the student tables are rebuilt).
bool PermanentlyDeleteStudent(Session& session, std::int64_t recordNum, const StudentRecord& shown);

// The file work of the permanent delete once the user agreed: the record is
// found by number under the lock, and refused (with a box) when it now has
// classes or a family. `toFriends`: the copy to NonStud.Dat is made first.
bool RemoveStudent(Session& session, std::int16_t number, std::int64_t recordNum, bool toFriends);

// The record as the file of friends keeps it: codes "ZZZZ", "Deleted <date>"
// as its notes, the day of deletion in place of its tuition, no family and no
// measurements.
StudentRecord FriendRecord(StudentRecord student, DayNumber today);
// The deleted-student line: "<name>, No. <number>, <mm-dd-yyyy>".
std::string DeletedStudentLine(std::string_view name, std::int16_t number, DayNumber today);

// The code the hidden access to the permanent delete asks for: derived from
// the student's number, so it differs from student to student.
std::string HiddenDeleteCode(std::int16_t number);

}  // namespace pv
