#pragma once
// A data folder with classes and attendance sheets, for the class date tests.
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "classes/ClassRecord.h"
#include "records/FileNames.h"

namespace pv::test {

struct TestClass {
  std::string day;
  int enrolled;
};

struct AttendanceFixture {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2008, 8, 20}, 9, 0, 0}};
  Session session{dialogs, clock};
  TempFolder folder;

  AttendanceFixture() { session.dataFolder = folder.path(); }

  // CLASS.DAT holding these classes as classes 1, 2, ...
  void writeClasses(const std::vector<TestClass>& classes) {
    std::string bytes;
    int n = 0;
    for (const TestClass& c : classes) {
      ClassRecord record;
      record.ClassNumber = ClassNumberText(++n);
      record.Day = c.day;
      record.Description = c.day.empty() ? kDeletedDescription : "Tap";
      record.EnrolledCount = static_cast<std::int16_t>(c.enrolled);
      bytes += EncodeClassRecord(record);
    }
    WriteBytes(folder / kClassFile.name, bytes);
  }

  void writeSheets(const std::vector<AttendanceSheet>& sheets) {
    std::string bytes;
    for (const AttendanceSheet& sheet : sheets) bytes += EncodeAttendanceSheet(sheet);
    WriteBytes(folder / kAttendFile.name, bytes);
  }

  std::string attendBytes() const { return ReadBytes(folder / kAttendFile.name); }

  // Sheet n as the file holds it now (the blank sheet past the end).
  AttendanceSheet sheet(int classNumber) const {
    const std::string bytes = attendBytes();
    const std::size_t at = static_cast<std::size_t>(classNumber - 1) * kAttendanceSheetLength;
    return DecodeAttendanceSheet(at < bytes.size() ? std::string_view(bytes).substr(at) : std::string_view());
  }
};

// A sheet whose first `set` date slots hold class dates.
inline AttendanceSheet SheetWithDates(int set) {
  AttendanceSheet sheet = BlankSheet();
  for (int d = 0; d < set; ++d) sheet.ClassDates[d] = "05/" + std::string(d < 9 ? "0" : "") + std::to_string(d + 1);
  return sheet;
}

}  // namespace pv::test
