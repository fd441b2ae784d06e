/*
 * Changes an AttendanceSheet held in memory. Marks are indexed by date and then slot, and each
 * slot is one student across all dates. Because of that, every helper that moves a number moves
 * that slot's marks in the same step. The file also holds the sheet built from the student records
 * when a class is initialized, and the mark and percentage rules the reports use.
 */
#include "attendance/SheetChanges.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "records/RecordFields.h"
#include "records/TextRecords.h"

namespace pv {

namespace {

constexpr int kInitializedSlots = 15;
const std::string kBlankMark = "  ";

// Copies the number and the mark of every date from one slot into another. The source slot is left
// as it was.
void MoveSlot(AttendanceSheet& sheet, int from, int to) {
  sheet.StudentNumbers[to] = sheet.StudentNumbers[from];
  for (auto& date : sheet.Marks) date[to] = date[from];
}

void SwapSlots(AttendanceSheet& sheet, int a, int b) {
  std::swap(sheet.StudentNumbers[a], sheet.StudentNumbers[b]);
  for (auto& date : sheet.Marks) std::swap(date[a], date[b]);
}

std::string Name20(const std::string& name) {
  std::string text = name.substr(0, 20);
  text.resize(20, ' ');
  return text;
}

}  // namespace

std::vector<int> FilledSlots(const AttendanceSheet& sheet) {
  std::vector<int> slots;
  for (int s = 0; s < kSheetStudents; ++s)
    if (sheet.StudentNumbers[s] >= 1) slots.push_back(s);
  return slots;
}

int FilledCount(const AttendanceSheet& sheet) { return static_cast<int>(FilledSlots(sheet).size()); }

bool HoldsStudent(const AttendanceSheet& sheet, std::int16_t number) {
  for (std::int16_t n : sheet.StudentNumbers)
    if (n == number) return true;
  return false;
}

// Only a slot holding 0 counts as free. The number is not checked against the slots already
// filled, so a number can be added twice here.
bool AddStudentToSheet(AttendanceSheet& sheet, std::int16_t number) {
  for (int s = 0; s < kSheetStudents; ++s) {
    if (sheet.StudentNumbers[s] != 0) continue;
    sheet.StudentNumbers[s] = number;
    return true;
  }
  return false;
}

// Slots after the removed one move up one place in slot order. The last slot is then cleared to 0
// with two-blank marks, so nothing is left duplicated at the end.
bool RemoveStudentFromSheet(AttendanceSheet& sheet, std::int16_t number) {
  for (int s = 0; s < kSheetStudents; ++s) {
    if (sheet.StudentNumbers[s] != number) continue;
    for (int later = s + 1; later < kSheetStudents; ++later) MoveSlot(sheet, later, later - 1);
    sheet.StudentNumbers[kSheetStudents - 1] = 0;
    for (auto& date : sheet.Marks) date[kSheetStudents - 1] = kBlankMark;
    return true;
  }
  return false;
}

// Sorts by bubble sort, limited to the leading run of rows that have names. For names "Lee",
// "Adams" and "", named is 2: a single pass swaps rows 0 and 1, and row 2 stays in place. The
// names are cut or padded to 20 characters before they are compared.
void SortRowsByName(AttendanceSheet& sheet, const std::vector<int>& rowSlots, std::vector<std::string> names) {
  std::size_t named = 0;
  while (named < rowSlots.size() && named < names.size() && !names[named].empty()) ++named;
  for (std::string& name : names) name = Name20(name);
  for (std::size_t pass = 1; pass < named; ++pass) {
    // After each pass the largest name is in its final place, so every pass checks one pair fewer.
    for (std::size_t i = 0; i + pass < named; ++i) {
      if (names[i].compare(names[i + 1]) <= 0) continue;  // std::string compares unsigned character codes
      std::swap(names[i], names[i + 1]);
      SwapSlots(sheet, rowSlots[i], rowSlots[i + 1]);
    }
  }
}

// The day part is not checked. A value such as "09/99" is accepted as long as it is five
// characters, holds a "/" and its leading month is from 1 to 12.
DateEntry AddClassDate(AttendanceSheet& sheet, std::string_view typed) {
  const double month = LeadingNumber(typed);
  if (typed.size() != 5 || typed.find('/') == std::string_view::npos || month < 1 || month > 12)
    return DateEntry::BadFormat;
  for (std::string& slot : sheet.ClassDates) {
    if (!IsFreeDate(slot)) continue;
    slot = std::string(typed);
    return DateEntry::Placed;
  }
  return DateEntry::Full;
}

DateChange ChangeClassDate(AttendanceSheet& sheet, std::string_view answer) {
  const double column = LeadingNumber(answer);
  // An empty answer, or a column outside 1 to 55, changes nothing, without a message.
  if (answer.empty() || column < 1 || column > kSheetDates) return DateChange::None;
  const std::string_view date = answer.size() > 5 ? answer.substr(answer.size() - 5) : answer;
  if (date.find('/') == std::string_view::npos) return DateChange::BadFormat;
  sheet.ClassDates[static_cast<std::size_t>(column) - 1] = std::string(date);
  return DateChange::Changed;
}

// Each class starts with 55 zero slots and a fill count of 0. A negative class count gives no
// classes at all.
std::vector<SlotNumbers> InitializedSlots(const std::vector<std::string_view>& records, int classCount) {
  std::vector<SlotNumbers> slots(static_cast<std::size_t>(std::max(classCount, 0)), SlotNumbers{});
  std::vector<int> next(slots.size(), 0);
  for (std::string_view record : records) {
    // A record too short to hold class slot 15 is skipped entirely. Slot 0 at kClassSlotsOffset is
    // never read.
    if (record.size() < kClassSlotsOffset + 2 * (kInitializedSlots + 1)) continue;
    const std::int16_t number = GetInt16(record, 0);
    for (int slot = 1; slot <= kInitializedSlots; ++slot) {
      const int n = GetInt16(record, kClassSlotsOffset + 2 * static_cast<std::size_t>(slot));
      if (n < 1 || n > classCount) continue;
      int& filled = next[static_cast<std::size_t>(n - 1)];
      // A class already holding 55 numbers drops any further students that list it.
      if (filled < kSheetStudents) slots[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(filled++)] = number;
    }
  }
  return slots;
}

AttendanceSheet InitializedSheet(const SlotNumbers& numbers) {
  AttendanceSheet sheet = BlankSheet();
  sheet.StudentNumbers = numbers;
  return sheet;
}

// Cuts or pads a typed mark to two characters: "P" is stored as "P " and "PAX" as "PA". Case is
// left as typed.
std::string StoredMark(std::string_view cell) {
  std::string mark(cell.substr(0, 2));
  mark.resize(2, ' ');
  return mark;
}

// Only the first character decides how a mark counts, so "PA" counts as attended.
bool Attended(std::string_view mark) { return !mark.empty() && mark[0] == 'P'; }
bool Missed(std::string_view mark) { return !mark.empty() && mark[0] == 'A'; }

std::string AttendancePercentage(long attended, long missed) {
  if (attended + missed == 0) return "0";
  // Tenths, rounded half away from zero in whole numbers.
  const long tenths = (attended * 2000 + (attended + missed)) / (2 * (attended + missed));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace pv
