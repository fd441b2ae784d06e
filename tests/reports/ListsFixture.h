/*
 * Builds on RecordDisplayFixture to give the list, roster and label tests a shared school. The
 * constructor points the session at a recording printer, sets the fonts the print jobs choose
 * from, and adds codes A and B to a code table. Helpers build students from the session's settings
 * and today's date, write the students and class files into the data folder, and read the recorded
 * texts back one job at a time. Tests must call Write or WriteClasses before printing, because the
 * fixture writes no files itself.
 */
#pragma once
// A school for the lists and rosters: three students (one temporarily
// deleted), the data folder of 2008-09 at Location 1, a recording printer at
// 10 points and a scripted person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordDisplayFixture.h"
#include "RecordingPrinter.h"
#include "StudentFileBytes.h"
#include "classes/ClassEntry.h"
#include "classes/ClassRecord.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"

namespace pv::test {

struct ListsFixture : RecordDisplayFixture {
  RecordingPrinter printer;
  // A copy of the default table, so adding codes 28 and 29 here changes no other test.
  CodeTable codes = DefaultCodeTable();

  ListsFixture() {
    // The session holds a pointer to this fixture's printer, so the printer lives exactly as long
    // as the test.
    session.printer = &printer;
    session.settings.schoolName = "Grand Jete School";
    session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
    // The session's font list is the recording printer's own, so the font choices tests make can
    // be found.
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    // The default size of 11 differs from the chosen size of 10, so a test can tell which one a
    // job used; 10 points gives the 240-twip lines the tests expect.
    session.print.defaultFontSize = 11;
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 10;
    codes[28] = CodeEntry(28, "Adults");  // "A"
    codes[29] = CodeEntry(29, "Ballet");  // "B"
  }

  StudentRecord Student(std::int16_t number, const std::string& name, const std::string& codesText,
                        std::int16_t family = 0) {
    // Dates and defaults come from the session settings and the fixture clock. A family number of
    // 0 means the student is not filed under a family; the label tests treat a nonzero number as a
    // family member.
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.Codes = codesText;
    s.FamilyNumber = family;
    return s;
  }
  // Abel (7, family 3, "AB", classes 12 and 5), Baker (12, "B", class 5),
  // Cole (15, temporarily deleted).
  std::vector<StudentRecord> School() {
    StudentRecord abel = Student(7, "Abel, Ann", "AB", 3);
    // As in the class tests, the first element of classSlots is a count, so Abel is in classes 12
    // and 5.
    abel.classSlots = {2, 12, 5};
    abel.StudentTuition = Money::FromCents(1000);
    abel.Age = "8";
    abel.BirthDate = DayFromCivil({2001, 6, 5});
    abel.Guardian = "Mary Abel";
    abel.Address = "1 Elm St";
    abel.City = "Springfield";
    abel.State = "IL";
    abel.PostalCode = "62701";
    abel.Phone1 = "555-0101";
    abel.Phone2 = "555-0102";
    abel.Phone3 = "555-0103";
    abel.Grade = "3";
    abel.YearEnrolled = "2008";
    abel.Miscellaneous = "Loves tap";
    abel.Bust = "24";
    abel.Waist = "20";
    abel.Hips = "26";
    abel.Inseam = "22";
    abel.Outseam = "30";
    abel.Girth = "50";
    abel.Height = "48";
    abel.Size = "8";
    abel.MeasureMisc = "M";
    StudentRecord baker = Student(12, "baker, Bo", "B");
    baker.classSlots = {1, 5};
    baker.StudentTuition = Money::FromCents(2000);
    baker.Age = "7";
    baker.BirthDate = DayFromCivil({2002, 11, 30});
    StudentRecord cole = Student(15, "Cole, Cy", "tA");
    cole.StudentTuition = Money::FromCents(3000);
    // In file order Cole comes first: the lists are in name order.
    return {cole, baker, abel};
  }
  void Write(const std::vector<StudentRecord>& students) {
    // Every test that prints writes its students through here before printing.
    WriteStudents(session.dataFolder / kStudentsFile.name, students);
  }
  void WriteClasses(const std::vector<ClassRecord>& classes) {
    std::string bytes;
    // Records are concatenated in vector order, so file order is exactly the order given.
    for (const ClassRecord& c : classes) bytes += EncodeClassRecord(c);
    WriteBytes(session.dataFolder / kClassFile.name, bytes);
  }
  static ClassRecord Class(int n, const char* day, const char* time, std::int16_t enrolled, bool closed = false) {
    // Every class shares the course "Tap" and the teacher "Ann Lee"; a closed class carries 'X'
    // and an open one '\0', and the picker shows the 'X' as "*".
    return BuildClassRecord(n, {day, time, "Tap", "Ann Lee", "1", "45", ""}, enrolled, closed ? 'X' : '\0');
  }

  // The texts printed, one job at a time.
  std::vector<PrintedText> Job(int job) const {
    // Keeps the recorded texts whose job index matches, in the order they were printed.
    std::vector<PrintedText> texts;
    for (const PrintedText& t : printer.texts)
      if (t.job == job) texts.push_back(t);
    return texts;
  }
  static std::vector<std::string> Texts(const std::vector<PrintedText>& printed) {
    std::vector<std::string> texts;
    for (const PrintedText& t : printed) texts.push_back(t.text);
    return texts;
  }
};

}  // namespace pv::test
