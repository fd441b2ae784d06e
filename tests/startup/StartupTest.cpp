/*
 * Checks the start-up sequence against real files in a temporary folder: whole-year age counting,
 * due reminders, the Main pass over a Practice Year, first-run installation and the boxes that end
 * the program. StartupFixture supplies scripted dialogs, a clock fixed at 2026-12-12 09:30 and a
 * Session built over both. Install writes the Practice Year and a settings file, then clears the
 * session's settings and data folder, so Main has to read them back from disk. RecordingWindows
 * stands in for the windows and logs each request, so a test can compare the exact sequence Main
 * asked for. A test that expects a box scripts its title first with dialogs.expect.
 */
#include "startup/Startup.h"

#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"
#include "students/StudentRecord.h"
#include "startup/FirstRun.h"
#include "startup/SettingsFile.h"

namespace pv::test {
namespace {

// Builds a day number from year, month and day, so the cases below read as calendar dates.
DayNumber Day(int y, int m, int d) { return DayFromCivil({y, m, d}); }

// A whole year counts only once the birthday's month and day are reached: 2000-06-15 is 25 on
// 2026-06-14 and 26 on 2026-06-15. A 29 February birthday counts from 1 March in other years, so
// 2012-02-29 is 14 on 2027-02-28 and 15 on 2027-03-01, yet 16 on 2028-02-29 itself. A birth on
// today's date gives 0.
TEST(ComputeAge, CountsWholeYearsUpToToday) {
  struct Case {
    DayNumber birth, today;
    int age;
  } cases[] = {
      {Day(2000, 6, 15), Day(2026, 6, 14), 25},  {Day(2000, 6, 15), Day(2026, 6, 15), 26},
      {Day(2000, 6, 15), Day(2026, 5, 30), 25},  {Day(2000, 6, 15), Day(2026, 7, 1), 26},
      {Day(2012, 2, 29), Day(2027, 2, 28), 14},  {Day(2012, 2, 29), Day(2027, 3, 1), 15},
      {Day(2012, 2, 29), Day(2028, 2, 29), 16},  {Day(2026, 12, 12), Day(2026, 12, 12), 0},
  };
  // The birth date is streamed with each failure, so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(ComputeAge(c.birth, c.today), c.age) << FormatMmmDdYyyy(c.birth);
}

// One 600-byte student record of spaces holding only a birth date at offset 157, with the two
// bytes at 165 set to "--" for start-up to fill in (see the first StartupPass test).
std::string StudentWithBirthDate(DayNumber birth) {
  std::string record(600, ' ');
  std::string date = EncodeDay(birth);
  record.replace(157, 8, date);
  record.replace(165, 2, "--");
  record.replace(267, 52, std::string(52, '\0'));  // no classes
  return record;
}

struct StartupFixture : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  // Built from dialogs and clock, so it is declared after them.
  Session session{dialogs, clock};
  TempFolder folder;

  // A program folder with the Practice Year and a settings file pointing at it.
  void Install() {
    // The settings file lives in a config folder apart from the program folder passed to
    // InstallIfMissing.
    session.settingsPath = folder / "config" / "PVWSTUD.INI";
    ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
    // Clearing what the install left in memory makes Main read the year and the folder from the
    // file it wrote.
    session.settings = Settings{};
    session.dataFolder.clear();
  }
  // The Practice Year's data folder as the install lays it out: year 0000-00, STUDIO1.
  std::filesystem::path PracticeFolder() { return folder / "pv" / "0000-00" / "STUDIO1"; }
  // The Practice Year's folder without its fictional school.
  void EmptyPracticeFolder() {
    std::filesystem::remove_all(PracticeFolder());
    std::filesystem::create_directories(PracticeFolder());
  }
  // Points the session at the Practice Year, Location 1, without installing it, and creates the
  // data folder, so reads there find an empty folder rather than a missing path.
  void UseDataFolder() {
    session.settings.programFolder = (folder / "pv").string();
    session.settings.yearName = kPracticeYear;
    session.settings.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
  }
};

using ReminderCheck = StartupFixture;

TEST_F(ReminderCheck, AReminderIsDueOnItsMonthAndDayInAnyYear) {
  UseDataFolder();
  // The reminder file sits in the program folder, not in the year's data folder.
  const auto path = folder / "pv" / kReminderFile.name;
  EXPECT_FALSE(ReminderDueToday(session)) << "no reminders";
  EXPECT_FALSE(std::filesystem::exists(path)) << "only read: not created";

  // Each reminder record is its encoded day followed by its text, padded with spaces to 70 bytes;
  // the file holds these records back to back.
  auto reminder = [](DayNumber day, std::string text) {
    std::string record = EncodeDay(day) + text;
    record.resize(70, ' ');
    return record;
  };
  // 12-11 and 12-13 fall a day either side of the clock's 12-12, so neither is due and no beep
  // sounds.
  WriteBytes(path, reminder(Day(2026, 12, 11), "yesterday") + reminder(Day(2019, 12, 13), "tomorrow"));
  EXPECT_FALSE(ReminderDueToday(session));
  EXPECT_EQ(dialogs.beeps, 0);

  // 1998-12-12 shares the clock's month and day, so its year is ignored, the reminder is due and
  // exactly one beep sounds.
  WriteBytes(path, reminder(Day(2026, 12, 11), "yesterday") + reminder(Day(1998, 12, 12), "recital fees"));
  EXPECT_TRUE(ReminderDueToday(session));
  EXPECT_EQ(dialogs.beeps, 1);
}

// Records what start-up asked of the windows, in order.
class RecordingWindows : public StartupWindows {
 public:
  void loadStudentDisplay(Session& session) override {
    calls.push_back("student display");
    // The file work of the Student Record Display's load: the class file first
    // (a missing data folder is reported there), then the student tables.
    ReadAllClasses(session, "Form Load frmSRD");
    RebuildStudentTables(session);
    // The progress box is closed at the end of this load; the first StartupPass test checks that
    // it is hidden after Main.
    session.dialogs.progress().close();
  }
  void loadFamilyDisplay(Session& session) override {
    calls.push_back("family display");
    // The file work of the Family Record Display's load: the family tables.
    LoadFamilyTables(session);
  }
  // Only recorded; no reminder text is shown from here.
  void showReminderOverMainWindow(Session&) override { calls.push_back("reminder"); }
  void showMainWindow(Session&) override { calls.push_back("main window"); }
  std::vector<std::string> calls;
};

using StartupPass = StartupFixture;

TEST_F(StartupPass, StartsOnThePracticeYearAndLeavesTheFamilyFileOpen) {
  Install();
  // Removing the fictional school leaves only the two students written below.
  EmptyPracticeFolder();
  // Born 2010-01-01 and 2011-01-01, so on the clock's 2026-12-12 they are 16 and 15.
  WriteBytes(PracticeFolder() / kStudentsFile.name,
             StudentWithBirthDate(Day(2010, 1, 1)) + StudentWithBirthDate(Day(2011, 1, 1)));
  RecordingWindows windows;
  Main(session, windows);

  // With no reminder due, Main loads the student display, then the family display, then shows the
  // main window.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"student display", "family display", "main window"}));
  EXPECT_EQ(session.yearName(), "0000-00");
  EXPECT_EQ(session.dataFolder, PracticeFolder());
  // Both student counts come from the two records; there is no family file, so the known family
  // count stays 0.
  EXPECT_EQ(session.studentCount, 2);
  EXPECT_EQ(session.knownStudentCount, 2);
  EXPECT_EQ(session.knownFamilyCount, 0);
  EXPECT_EQ(session.studentTables.StudentNumberTable.size(), 3u) << "the student tables are built at start";
  // The posting date and the statement due date both start at the clock's day.
  EXPECT_EQ(session.postingDate, Day(2026, 12, 12));
  EXPECT_EQ(session.statementDueDate, Day(2026, 12, 12));
  // Main fills the first record's two bytes at 165, written as "--", with 16, the age ComputeAge
  // gives for 2010-01-01 on 2026-12-12.
  EXPECT_EQ(ReadBytes(PracticeFolder() / kStudentsFile.name).substr(165, 2), "16");
  // After start the family file stays open and unlocked, while the student file is closed.
  EXPECT_TRUE(session.familyFile.isOpen());
  EXPECT_FALSE(session.FamilyFileLocked());
  EXPECT_FALSE(session.studentFile.isOpen());
  EXPECT_FALSE(dialogs.progress().visible());
  // The busy pointer is cleared as well before Main returns.
  EXPECT_FALSE(dialogs.busyPointer);
  EXPECT_FALSE(std::filesystem::exists(PracticeFolder() / kTuitionScaleFile.name))
      << "start-up never creates the tuition scale";
  EXPECT_TRUE(dialogs.shown.empty());
}

// The first run's own school: started on without a single box, and the
// start-up pass finds nothing in it to change.
TEST_F(StartupPass, AFirstRunStartsOnThePracticeSchoolAndChangesNothingInIt) {
  Install();
  // Byte copies taken before Main, so the pass can be shown to change nothing.
  const std::string students = ReadBytes(PracticeFolder() / kStudentsFile.name);
  const std::string families = ReadBytes(PracticeFolder() / kFamilyFile.name);
  RecordingWindows windows;
  Main(session, windows);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"student display", "family display", "main window"}));
  // The installed Practice Year holds 120 students and 40 families.
  EXPECT_EQ(session.studentCount, 120);
  EXPECT_EQ(session.knownFamilyCount, 40);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(students == ReadBytes(PracticeFolder() / kStudentsFile.name));
  EXPECT_TRUE(families == ReadBytes(PracticeFolder() / kFamilyFile.name));
}

// Damaged copies of the Practice Year: start-up derives nothing from what the
// records do not really hold, so STUDENTS.DAT and FAMILY.DAT stay byte for
// byte as they were.
struct DamagedPractice : StartupFixture {
  std::filesystem::path Students() { return PracticeFolder() / kStudentsFile.name; }
  std::filesystem::path Families() { return PracticeFolder() / kFamilyFile.name; }
  // Record position (from 0) of a family member holding exactly one class.
  static std::size_t MemberInOneClass(const std::string& students) {
    // Walks the file in 600-byte steps and decodes each record; a record qualifies when it has a
    // family number, slot 0 is 1 and slot 1 is nonzero.
    for (std::size_t at = 0; at < students.size(); at += 600) {
      const StudentRecord s = DecodeStudentRecord(std::string_view(students).substr(at, 600));
      if (s.FamilyNumber > 0 && s.classSlots[0] == 1 && s.classSlots[1] > 0) return at / 600;
    }
    // ADD_FAILURE marks the test failed but lets it go on, so record 0 is returned to keep the
    // caller running.
    ADD_FAILURE() << "the Practice Year has no family member in one class";
    return 0;
  }
  void StartAndExpectNothingWritten(const std::string& students) {
    // The family file is read before Main so it can be compared afterwards.
    const std::string families = ReadBytes(Families());
    RecordingWindows windows;
    Main(session, windows);
    // Every box the test scripted must have been used.
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(ReadBytes(Students()) == students);
    EXPECT_TRUE(ReadBytes(Families()) == families);
  }
  // A family member in one class gets another class count in slot 0.
  void StartWithSlotZero(std::int16_t slotZero) {
    Install();
    std::string students = ReadBytes(Students());
    // Overwrites only the 16-bit slot 0 of the chosen record, at its record start plus
    // kClassSlotsOffset, then writes the whole file back.
    PutInt16(students, MemberInOneClass(students) * 600 + kClassSlotsOffset, slotZero);
    WriteBytes(Students(), students);
    StartAndExpectNothingWritten(students);
    // With only slot 0 changed, start-up raises no box at all.
    EXPECT_TRUE(dialogs.shown.empty());
  }
};

// Two values unlike the 1 the record held: one large, one negative.
TEST_F(DamagedPractice, ASlotZeroOf99IsNeverMultiplied) { StartWithSlotZero(99); }
TEST_F(DamagedPractice, ASlotZeroOfMinus3IsNeverMultiplied) { StartWithSlotZero(-3); }

TEST_F(DamagedPractice, AnEmptiedClassFileLeavesEveryAmountAsStoredAndNamesTheStudents) {
  Install();
  // An empty class file, so every class a student lists is missing from it.
  WriteBytes(PracticeFolder() / kClassFile.name, "");
  const std::string students = ReadBytes(Students());
  // Counts the students whose slot 1 is nonzero; these are the ones the box must name.
  std::size_t enrolled = 0;
  for (std::size_t at = 0; at < students.size(); at += 600)
    enrolled += DecodeStudentRecord(std::string_view(students).substr(at, 600)).classSlots[1] != 0 ? 1 : 0;
  // More than 15 are needed, so the box has students beyond the first 15 to sum up.
  ASSERT_GT(enrolled, 15u);
  dialogs.expect("Classes Missing From The Class File");
  StartAndExpectNothingWritten(students);
  ASSERT_EQ(dialogs.shown.size(), 1u) << "one box for all the students";
  const std::vector<std::string>& lines = dialogs.shown[0].lines;
  // The box ends its list with a line counting those past the first 15: 20 enrolled would give "
  // ... and 5 more students".
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "    ... and " + std::to_string(enrolled - 15) + " more students"),
            lines.end());
}

TEST_F(StartupPass, ADueReminderIsShownOverTheMainWindowTwice) {
  Install();
  EmptyPracticeFolder();
  // 2001-12-12 shares the clock's month and day, so this reminder is due.
  std::string record = EncodeDay(Day(2001, 12, 12)) + "Order costumes";
  record.resize(70, ' ');
  WriteBytes(folder / "pv" / kReminderFile.name, record);
  RecordingWindows windows;
  Main(session, windows);
  // The due reminder is asked for both before the main window and again after it.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"student display", "family display", "reminder",
                                                     "main window", "reminder"}));
}

TEST_F(StartupPass, AnEmptySettingsFileEndsAtNoYearAndIsNeverRewritten) {
  // An empty file and one with a [School] section but no year both count as having no year.
  for (const std::string& contents : {std::string(), std::string("[School]\r\nTN=Smith, Jones and Co\r\n")}) {
    SCOPED_TRACE(contents.empty() ? "empty" : "short");
    // A fresh script and session each round, so the box count below starts at zero.
    ScriptedDialogs person;
    Session fresh(person, clock);
    fresh.settingsPath = folder / "PVWSTUD.INI";
    WriteBytes(fresh.settingsPath, contents);
    person.expect("Problem");
    RecordingWindows windows;
    // Main throws ProgramEnd after the single "Problem" box.
    EXPECT_THROW(Main(fresh, windows), ProgramEnd);
    ASSERT_EQ(person.shown.size(), 1u);
    EXPECT_EQ(person.shown[0].text(), "There is no FY available.");
    EXPECT_TRUE(windows.calls.empty()) << "nothing is opened in a data folder";
    // The settings file keeps its exact bytes.
    EXPECT_EQ(ReadBytes(fresh.settingsPath), contents);
  }
}

TEST_F(StartupPass, AMissingDataFolderSendsTheSettingsToThePracticeYearAndEnds) {
  Install();
  // A second session reads the installed settings, moves them to year 2031-32, Location 3, and
  // writes them back, so the file names a folder that does not exist.
  Session first(dialogs, clock);
  first.settingsPath = session.settingsPath;
  GetIni(first);
  first.settings.yearName = "2031-32";
  first.settings.locationNumber = 3;
  WriteIni(first);
  // Appending an empty path element adds a trailing separator, matching how the box prints the
  // path.
  const std::string missing = (ComputeDataFolder(first.settings) / "").string();
  EXPECT_EQ(missing.back(), '/');

  dialogs.expect("Path/File Access Error - Help");
  RecordingWindows windows;
  // Main reads those settings, fails at the class file in the student display's load, and ends.
  EXPECT_THROW(Main(session, windows), ProgramEnd);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBox& box = dialogs.shown[0];
  EXPECT_EQ(box.icon, Icon::Error);
  // The class-list loader's version: the two sentences about the folder on one line.
  EXPECT_EQ(box.lines, (std::vector<std::string>{
                           "Pavolistra can not find the following path to your data files:", "", missing, "",
                           "This means that Pavolistra is trying to get into Studio 3 of 2031-32.  Someone may "
                           "have deleted that year and/or studio from your computer, moved it to another "
                           "location, or renamed the year.",
                           "",
                           "Pavolistra will set a new path to the Practice Year (0000-00), then terminate the "
                           "program.  You should then run Pavolistra again.  You will be in the Practice Year.",
                           "",
                           "If this continues to occur, you should look on your computer for the year/studio "
                           "listed in the above path.  Use My Computer to search for that year/studio.  Go to "
                           "your hard drive, then Program Files, then PVW, then look for Studio 3 in the "
                           "2031-32 folder."}));
  // Only the student display's load was reached before the program ended.
  EXPECT_EQ(windows.calls, std::vector<std::string>{"student display"});

  // A new session reading the file shows that the settings were rewritten to the Practice Year,
  // Location 1.
  ScriptedDialogs nextPerson;
  Session next(nextPerson, clock);
  next.settingsPath = session.settingsPath;
  GetIni(next);
  EXPECT_EQ(next.yearName(), "0000-00");
  EXPECT_EQ(next.locationNumber(), 1);
  EXPECT_EQ(next.dataFolder, PracticeFolder()) << "the next start opens the Practice Year";
}

TEST_F(StartupPass, OpenStudentInAMissingFolderShowsTheTenLineBox) {
  Install();
  // Reads the installed Practice Year settings and changes only the year, so the computed data
  // folder does not exist.
  GetIni(session);
  session.settings.yearName = "2031-32";
  session.dataFolder = ComputeDataFolder(session.settings);
  dialogs.expect("Path/File Access Error - Help");
  EXPECT_THROW(OpenStudent(session), ProgramEnd);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // This version of the box spreads its text over ten lines, with "or renamed the year." at index
  // 5.
  EXPECT_EQ(dialogs.shown[0].lines.size(), 10u);
  EXPECT_EQ(dialogs.shown[0].lines[5], "or renamed the year.");
}

TEST_F(StartupPass, ASecondCopyEndsWithTheTerminationBox) {
  dialogs.expect("Termination");
  // EndSecondCopy shows the box and throws ProgramEnd.
  EXPECT_THROW(EndSecondCopy(session), ProgramEnd);
  EXPECT_EQ(dialogs.shown.at(0).text(), "Pavolistra is already running!");
}

TEST_F(StartupPass, AFirstRunInstallsOnceAndLeavesAnExistingSettingsFileAlone) {
  Install();
  EXPECT_TRUE(std::filesystem::is_directory(PracticeFolder()));
  const std::string written = ReadBytes(session.settingsPath);
  // The written settings file uses CRLF line ends and names the Practice Year.
  EXPECT_NE(written.find("FY=0000-00\r\n"), std::string::npos);
  // With a settings file present the install returns false and touches neither the file nor the
  // new folder.
  EXPECT_FALSE(InstallIfMissing(session, folder / "elsewhere"));
  EXPECT_EQ(ReadBytes(session.settingsPath), written);
  EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

// A settings file lost (or a second workstation's first run on the same
// program folder) finds the Practice Year already there: it stays as used.
TEST_F(StartupPass, AFirstRunOverAnInstalledPracticeYearKeepsWhatWasDoneInIt) {
  Install();
  const std::filesystem::path students = PracticeFolder() / kStudentsFile.name;
  std::string used = ReadBytes(students);
  // Cuts the last student record off the end of the file.
  used.resize(used.size() - kStudentsFile.recordLength);  // a student deleted since
  WriteBytes(students, used);
  // Without a settings file the install runs again and returns true, yet the shortened student
  // file is kept as it was.
  std::filesystem::remove(session.settingsPath);
  ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
  EXPECT_TRUE(ReadBytes(students) == used);
}

}  // namespace
}  // namespace pv::test
