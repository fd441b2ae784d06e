#pragma once
// The changes the attendance window makes to one class's sheet, each on the
// sheet in memory (the window writes it whole afterwards): a student added to
// the first free slot or removed with the later slots moving up, the rows put
// in name order with their marks, a date added or changed, a sheet made
// afresh from the class lists, the typed marks stored.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "attendance/AttendanceSheet.h"
#include "students/StudentRecord.h"

namespace pv {

// The student slots (from 0) holding a number of 1 or more, in slot order: the
// grid's rows. Each row keeps its slot, so a sheet with a gap between filled
// slots (written elsewhere) still shows and saves each student's own marks.
std::vector<int> FilledSlots(const AttendanceSheet& sheet);
int FilledCount(const AttendanceSheet& sheet);
bool HoldsStudent(const AttendanceSheet& sheet, std::int16_t number);

// Puts the number into the first free slot; false when all 55 are filled.
bool AddStudentToSheet(AttendanceSheet& sheet, std::int16_t number);
// Removes the first slot holding the number: every later slot (number and
// marks) moves up one, and slot 55 becomes free with blank marks. False when
// no slot holds it.
bool RemoveStudentFromSheet(AttendanceSheet& sheet, std::int16_t number);

// The rows from the first up to the one before the first row without a found
// name (`names[i]` of row i; empty: none found), all of them when every row
// has one, put into ascending order of their 20-character names (character
// codes) by exchanges of neighbours; each row takes its number and all 55 of
// its marks along, into the slots the rows hold.
void SortRowsByName(AttendanceSheet& sheet, const std::vector<int>& rowSlots, std::vector<std::string> names);

enum class DateEntry { Placed, BadFormat, Full };
// Add Class Date: exactly five characters, a "/", and a leading number from 1
// to 12; into the first free date slot.
DateEntry AddClassDate(AttendanceSheet& sheet, std::string_view typed);
enum class DateChange { None, Changed, BadFormat };
// Change Date: "column:date"; a leading column from 1 to 55, and the answer's
// last five characters as the date when they hold "/" ("12:9/1" stores "2:9/1").
DateChange ChangeClassDate(AttendanceSheet& sheet, std::string_view answer);

using SlotNumbers = std::array<std::int16_t, kSheetStudents>;
// The student slots of a sheet made afresh for each class 1 to `classCount`,
// from one pass over the students in the order given (their alphabetical
// order): each student's number once for each of the class slots 1 to 15
// that hold the class; 55 at most, the rest left out without a message.
// `records`: each student's record (its bytes), in that order.
std::vector<SlotNumbers> InitializedSlots(const std::vector<std::string_view>& records, int classCount);
// The blank sheet holding these numbers.
AttendanceSheet InitializedSheet(const SlotNumbers& numbers);

// A typed mark as stored: cut or padded to two characters.
std::string StoredMark(std::string_view cell);

// A mark as the reports count it.
bool Attended(std::string_view mark);  // first letter "P"
bool Missed(std::string_view mark);    // first letter "A"
// P / (A + P) x 100 as "#0.0", or "0" when there is no A and no P.
std::string AttendancePercentage(long attended, long missed);

}  // namespace pv
