/*
 * Builds on RecordDisplayFixture a school that the attendance tests share. The constructor points
 * the session at a RecordingPrinter and fixes the school name, locations and print fonts. The
 * helpers write the student, class and ATTEND.DAT files into the session's data folder as
 * whole-file byte images, each call replacing what was there. They also read sheets back by record
 * number. A test therefore writes its files first, then opens the attendance files into `files`,
 * then checks the bytes on disk.
 */
#pragma once
// A school for the attendance window and its reports: students with class
// slots, classes, sheets, the data folder of 2008-09 at Location 1, a
// recording printer and a scripted person.
#include <string>
#include <vector>

#include "RecordDisplayFixture.h"
#include "RecordingPrinter.h"
#include "StudentFileBytes.h"
#include "TempFolder.h"
#include "attendance/AttendanceFiles.h"
#include "attendance/AttendanceSheet.h"
#include "classes/ClassEntry.h"
#include "classes/ClassRecord.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv::test {

struct AttendanceSchool : RecordDisplayFixture {
  RecordingPrinter printer;
  // The attendance files a test opens into; the destructor passes them to CloseAttendanceFiles at
  // teardown.
  AttendanceFiles files;

  AttendanceSchool() {
    session.printer = &printer;
    session.settings.schoolName = "Grand Jete School";
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    // The font list is taken from the recording printer, so any font the tests choose is one that
    // printer reports.
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 8;
  }
  ~AttendanceSchool() override { CloseAttendanceFiles(session, files); }

  // Slot 0 of classSlots holds the count and slots 1 on hold the class numbers: classes {1, 1}
  // give slot 0 = 2, slot 1 = 1, slot 2 = 1.
  StudentRecord Student(std::int16_t number, const std::string& name, std::vector<std::int16_t> classes = {}) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.Codes = "%";
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    s.classSlots[0] = static_cast<std::int16_t>(classes.size());
    return s;
  }
  // Writes the whole student file, so students from an earlier call are gone.
  void WriteStudentFile(const std::vector<StudentRecord>& students) {
    WriteStudents(session.dataFolder / kStudentsFile.name, students);
  }
  // `enrolled` is the count the class record carries; the entry fields are the day, the time, then
  // fixed values shared by every class these tests build.
  static ClassRecord Class(int n, const char* day, std::int16_t enrolled, const char* time = "4:00P-5:00") {
    return BuildClassRecord(n, {day, time, "Tap", "Ann Lee", "1", "45", ""}, enrolled, '\0');
  }
  // The class file is the class records' encodings laid end to end, in vector order, so class n is
  // the n-th element.
  void WriteClasses(const std::vector<ClassRecord>& classes) {
    std::string bytes;
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(session.dataFolder / kClassFile.name, bytes);
  }
  // ATTEND.DAT is likewise one encoded sheet per class, sheet n for class n.
  void WriteSheets(const std::vector<AttendanceSheet>& sheets) {
    std::string bytes;
    for (const AttendanceSheet& sheet : sheets) bytes += EncodeAttendanceSheet(sheet);
    WriteBytes(session.dataFolder / kAttendFile.name, bytes);
  }
  std::string AttendBytes() const { return ReadBytes(session.dataFolder / kAttendFile.name); }
  // The bytes of sheet n.
  std::string SheetAt(int n) const { return AttendBytes().substr(static_cast<std::size_t>(n - 1) * kAttendanceSheetLength, kAttendanceSheetLength); }
  // Decodes the bytes SheetAt cuts out; records count from 1, so sheet 2 starts at byte
  // kAttendanceSheetLength.
  AttendanceSheet Sheet(int n) const { return DecodeAttendanceSheet(SheetAt(n)); }

  // A sheet of these students with dates 1 to `dates` set ("09/01", "09/02", ...).
  static AttendanceSheet SheetOf(const std::vector<std::int16_t>& numbers, int dates) {
    // Starting from BlankSheet leaves every slot past the given students and dates free.
    AttendanceSheet sheet = BlankSheet();
    for (std::size_t s = 0; s < numbers.size(); ++s) sheet.StudentNumbers[s] = numbers[s];
    // Only the day changes and the month stays 09: d = 0 gives "09/01", d = 9 gives "09/10", and d
    // = 19 gives "09/20".
    for (int d = 0; d < dates; ++d) sheet.ClassDates[d] = std::string("09/") + (d < 9 ? "0" : "") + std::to_string(d + 1);
    return sheet;
  }
};

}  // namespace pv::test
