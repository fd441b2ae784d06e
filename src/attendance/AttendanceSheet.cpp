/*
 * Converts an attendance sheet to and from its fixed 6435-byte record and reads or writes it as
 * record classNumber of ATTEND.DAT. Dates take five bytes each from offset 0, student numbers two
 * bytes each from 275, and marks two bytes each from 385, so 385 + 2 × 55 × 55 = 6435 fills the
 * record exactly.
 */
#include "attendance/AttendanceSheet.h"

#include <algorithm>

#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"

namespace pv {

namespace {

constexpr std::size_t kDateWidth = 5;
constexpr std::size_t kStudentNumbersOffset = 275;

bool AllZeroBytes(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

}  // namespace

AttendanceSheet BlankSheet() {
  AttendanceSheet sheet;
  sheet.ClassDates.fill(kFreeDate);
  for (auto& date : sheet.Marks) date.fill("  ");
  return sheet;
}

std::string EncodeAttendanceSheet(const AttendanceSheet& sheet) {
  // The blank fill is fully overwritten: dates end at 275, numbers at 385, marks at 6435.
  std::string bytes(kAttendanceSheetLength, ' ');
  for (int d = 0; d < kSheetDates; ++d) PutText(bytes, d * kDateWidth, kDateWidth, sheet.ClassDates[d]);
  for (int s = 0; s < kSheetStudents; ++s) PutInt16(bytes, kStudentNumbersOffset + 2 * s, sheet.StudentNumbers[s]);
  for (int d = 0; d < kSheetDates; ++d) {
    for (int s = 0; s < kSheetStudents; ++s) PutText(bytes, MarkOffset(s, d), 2, sheet.Marks[d][s]);
  }
  return bytes;
}

AttendanceSheet DecodeAttendanceSheet(std::string_view bytes) {
  bytes = bytes.substr(0, kAttendanceSheetLength);
  if (AllZeroBytes(bytes)) return BlankSheet();
  // A short record is padded with zero bytes, so every read below stays in range; dates and marks
  // past the real bytes come back as NUL characters, not blanks.
  std::string full(bytes);
  full.resize(kAttendanceSheetLength, '\0');
  AttendanceSheet sheet;
  for (int d = 0; d < kSheetDates; ++d) sheet.ClassDates[d] = full.substr(d * kDateWidth, kDateWidth);
  for (int s = 0; s < kSheetStudents; ++s) sheet.StudentNumbers[s] = GetInt16(full, kStudentNumbersOffset + 2 * s);
  for (int d = 0; d < kSheetDates; ++d) {
    for (int s = 0; s < kSheetStudents; ++s) sheet.Marks[d][s] = full.substr(MarkOffset(s, d), 2);
  }
  return sheet;
}

bool IsFreeDate(std::string_view date) { return date == kFreeDate || date.find('/') == std::string_view::npos; }

void OpenAttendanceFile(Session& session, RecordFile& attend) {
  try {
    attend.open(session.dataFolder / kAttendFile.name, kAttendFile.recordLength);
  } catch (const PathNotFound&) {
    DataFolderNotFound(session, false);
  }
  attend.lock(session.dialogs);
}

AttendanceSheet ReadSheet(const RecordFile& attend, int classNumber) {
  return DecodeAttendanceSheet(attend.read(classNumber));
}

void WriteSheet(RecordFile& attend, int classNumber, const AttendanceSheet& sheet) {
  attend.write(classNumber, EncodeAttendanceSheet(sheet));
}

}  // namespace pv
