#pragma once
// One class's attendance sheet: record n of ATTEND.DAT belongs to class n.
// 55 date slots ("mm/dd", "00/00" when free), 55 student slots (student
// numbers, 0 when free) and a two-character mark for every student on every
// date. A sheet is always read and written whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Session.h"
#include "records/SharedFile.h"

namespace pv {

inline constexpr std::size_t kAttendanceSheetLength = 6435;
inline constexpr int kSheetDates = 55;
inline constexpr int kSheetStudents = 55;
inline constexpr const char* kFreeDate = "00/00";

struct AttendanceSheet {
  std::array<std::string, kSheetDates> ClassDates;  // five characters each
  std::array<std::int16_t, kSheetStudents> StudentNumbers{};
  // marks[d][s]: student slot s on date slot d, both from 0; two characters.
  std::array<std::array<std::string, kSheetStudents>, kSheetDates> Marks;

  friend bool operator==(const AttendanceSheet&, const AttendanceSheet&) = default;
};

// Every date "00/00", every student 0, every mark two blanks.
AttendanceSheet BlankSheet();

// Where the mark of student slot s on date slot d lies in the record.
constexpr std::size_t MarkOffset(int studentSlot, int dateSlot) {
  return 385 + 2 * static_cast<std::size_t>(studentSlot + kSheetStudents * dateSlot);
}

std::string EncodeAttendanceSheet(const AttendanceSheet& sheet);
// A record past the end of the file (no bytes, or zero bytes) is a sheet
// without students and dates: it reads as the blank sheet.
AttendanceSheet DecodeAttendanceSheet(std::string_view bytes);

// A date slot is free when it holds "00/00" or has no "/" at all.
bool IsFreeDate(std::string_view date);

// ATTEND.DAT opened (created empty when missing) and locked.
void OpenAttendanceFile(Session& session, RecordFile& attend);
AttendanceSheet ReadSheet(const RecordFile& attend, int classNumber);
void WriteSheet(RecordFile& attend, int classNumber, const AttendanceSheet& sheet);

}  // namespace pv
