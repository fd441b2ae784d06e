// XSTUDENT.DAT, the archive of deleted students, as the attendance window
// reads it; and ATTEND.DAT's sheets read in place. A line found for a number
// holds that number's ", No. " part; a sheet read in place reads as decoded.
#include "FuzzSupport.h"
#include "attendance/AttendanceStudents.h"
#include "attendance/SheetBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = pv::fuzz::Bytes(data, size);
  const pv::DeletedStudents deleted(bytes);
  for (std::int16_t number : {1, 7, 40, 32000}) {
    const std::string line = deleted.find(number);
    if (!line.empty())
      pv::fuzz::Expect(line.find(", No. ") != std::string::npos, "a found line holds its number part");
  }
  const pv::SheetBytes sheet(bytes, 1);
  if (bytes.size() >= pv::kAttendanceSheetLength) {
    const pv::AttendanceSheet decoded = pv::DecodeAttendanceSheet(bytes.substr(0, pv::kAttendanceSheetLength));
    for (int s = 0; s < pv::kSheetStudents; ++s) {
      pv::fuzz::Expect(sheet.number(s) == decoded.StudentNumbers[s], "a number read in place is the decoded one");
      pv::fuzz::Expect(sheet.mark(s, 3) == decoded.Marks[3][s], "a mark read in place is the decoded one");
    }
    for (int d = 0; d < pv::kSheetDates; ++d)
      pv::fuzz::Expect(sheet.date(d) == decoded.ClassDates[d], "a date read in place is the decoded one");
  }
  return 0;
}
