// The Main Window's desk commands, driven through the scripted person: the
// posting date prompt, the alarm's question, the system clock, the last numbers
// used, the year and Location choices, and the two sweeps of the student file.
#include "startup/MainCommands.h"

#include <gtest/gtest.h>

#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "startup/ActiveYear.h"
#include "startup/FirstRun.h"
#include "startup/MainWindowText.h"
#include "startup/SettingsFile.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// Converts a civil date to the DayNumber that Session keeps.
DayNumber Day(int y, int m, int d) { return DayFromCivil({y, m, d}); }

struct MainCommands : ::testing::Test {
  ScriptedDialogs dialogs;
  // Fixed at 2026-12-12 9:30, the "today" used by the posting date and system clock cases.
  FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  Session session{dialogs, clock};
  RecordingHelp help;
  TempFolder folder;

  MainCommands() {
    session.help = &help;
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2008-09";
    session.settings.locationNumber = 1;
  }
  std::string LastLine() const { return dialogs.shown.empty() ? "" : dialogs.shown.back().lines.at(5); }
};

TEST_F(MainCommands, PostingDatePromptAnswers) {
  struct Case {
    std::optional<std::string> answer;
    DayNumber date;
    const char* problem;  // the data entry problem shown, or null
    bool help;
  } cases[] = {
      {"help", Day(2026, 12, 12), nullptr, true},
      {"Hx", Day(2026, 12, 12), nullptr, true},
      {"", Day(2026, 12, 12), "You entered an incorrect date format.", false},
      {std::nullopt, Day(2026, 12, 12), "You entered an incorrect date format.", false},
      {"09/01/2008", Day(2008, 9, 1), nullptr, false},
      {"2008-09-01", Day(2008, 9, 1), nullptr, false},
      // A typo keeps the posting date there was.
      {"9/01/2008", Day(2000, 1, 1), "You entered an incorrect date.", false},
      {"13/45/2008", Day(2000, 1, 1), "You entered an incorrect date format.", false},
      {"31/02/20x6", Day(2000, 1, 1), "You entered an incorrect date format.", false},
      {"06/15/0209", Day(2000, 1, 1), "You entered an incorrect date format.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(Cancel)"));
    // Preset to a day that is not today, so a kept date can be told apart from today's date.
    session.postingDate = Day(2000, 1, 1);
    dialogs.shown.clear();
    help.shown.clear();
    dialogs.expectInput(c.answer);
    if (c.problem) dialogs.expect("Data Entry Problem");
    GetPostingDate(session);
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(session.postingDate, c.date);
    ASSERT_EQ(dialogs.inputsShown.back().title, "Enter Ledger Posting Date");
    if (c.problem) {
      EXPECT_EQ(LastLine(), c.problem);
    }
    ASSERT_EQ(help.shown.size(), c.help ? 1u : 0u);
    if (c.help) {
      // The help shown covers topics 1013 to 1040.
      EXPECT_EQ(help.shown[0].first, 1013);
      EXPECT_EQ(help.shown[0].last, 1040);
      EXPECT_EQ(help.shown[0].title, "Income Posting Date");
    }
  }
  EXPECT_EQ(dialogs.inputsShown[0].prompt,
            "Pavolistra will use this date when posting charges and payments to ledgers.\r\n\r\n"
            "You can type Help for details on how to enter a correct date.\r\n\r\n"
            "Or, use Cancel to select today's date.\r\n\r\nEnter the date below:");
}

TEST_F(MainCommands, AlarmTimeAnswers) {
  dialogs.expectInput("15:05");
  // Returns seconds after midnight: 15 * 3600 + 5 * 60 = 54300.
  EXPECT_EQ(AskAlarmTime(session, std::nullopt), 15 * 3600 + 5 * 60);
  dialogs.expectInput("25:00");
  dialogs.expect("Pavolistra Alarm Time Problem");
  EXPECT_EQ(AskAlarmTime(session, 60), std::nullopt);
  EXPECT_EQ(dialogs.shown.back().text(), "The time you entered was not valid.");
  // The current alarm, 60 seconds after midnight, is offered as "12:01:00 AM".
  EXPECT_EQ(dialogs.inputsShown.back().defaultAnswer, "12:01:00 AM");
  dialogs.expectInput(std::nullopt);
  // Cancel returns nullopt with no box.
  EXPECT_EQ(AskAlarmTime(session, 60), std::nullopt);
  EXPECT_TRUE(dialogs.done());

  LocalDateTime now{{2026, 12, 12}, 15, 4, 59};
  // 15:04:59 is one second before 15:05:00, so the alarm is not reached.
  EXPECT_FALSE(AlarmReached(15 * 3600 + 5 * 60, now));
  now.second = 0;
  now.minute = 10;  // set for a time already past: goes off at the next tick
  EXPECT_TRUE(AlarmReached(15 * 3600 + 5 * 60, now));
  // No alarm set means that it is never reached.
  EXPECT_FALSE(AlarmReached(std::nullopt, now));
}

TEST_F(MainCommands, SystemDateAndTimeAreSetThroughTheClock) {
  // Yes to the question, then the date prompt, then the time prompt.
  dialogs.expect("System Date & Time", Answer::Yes);
  dialogs.expectInput("12/24/2026");
  dialogs.expectInput("17:45");
  ChangeSystemDateAndTime(session);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown[0].title, "Change the System DATE");
  // The defaults come from the fixed clock, 2026-12-12 at 9:30.
  EXPECT_EQ(dialogs.inputsShown[0].defaultAnswer, "12-Dec-26");
  EXPECT_EQ(dialogs.inputsShown[1].title, "Change the System TIME");
  EXPECT_EQ(dialogs.inputsShown[1].defaultAnswer, "9:30:00 AM");
  EXPECT_EQ(clock.time.date, (CivilDate{2026, 12, 24}));
  EXPECT_EQ(clock.time.hour, 17);
  EXPECT_EQ(clock.time.minute, 45);
}

TEST_F(MainCommands, SystemDateRefusedByTheComputerIsToldNotHidden) {
  // With the clock refusing changes, only the date prompt is scripted before the error box.
  clock.settable = false;
  dialogs.expect("System Date & Time", Answer::Yes);
  dialogs.expectInput("12/24/2026");
  dialogs.expect("System Date & Time");
  ChangeSystemDateAndTime(session);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().icon, Icon::Error);
  EXPECT_EQ(dialogs.shown.back().lines[0],
            "Your computer did not allow Pavolistra to change its system date and time.");

  clock.settable = true;
  dialogs.expect("System Date & Time", Answer::Yes);
  // A bad date shows a problem box and asks no time.
  dialogs.expectInput("not a date");
  dialogs.expect("Data Entry Problem");
  ChangeSystemDateAndTime(session);
  EXPECT_EQ(LastLine(), "You entered an incorrect date format.");
  dialogs.expect("System Date & Time", Answer::Yes);
  dialogs.expectInput("12/24/2026");
  dialogs.expectInput("7 o'clock");
  dialogs.expect("Data Entry Problem");
  ChangeSystemDateAndTime(session);
  EXPECT_EQ(LastLine(), "You entered an incorrect time format.");
  // No to the question asks nothing more.
  dialogs.expect("System Date & Time", Answer::No);
  ChangeSystemDateAndTime(session);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(MainCommands, SetRegistrationNumbersRewritesLastNums) {
  const auto path = folder / kLastNumbersFile.name;
  // Student number on the first line, family number on the second, each ending in CRLF.
  WriteBytes(path, "120\r\n41\r\n");
  dialogs.expectInput("150");
  // Spaces around the number are accepted.
  dialogs.expectInput(" 60 ");
  dialogs.expect("Ok . . .");
  SetRegistrationNumbers(session);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(path), "150\r\n60\r\n");
  EXPECT_EQ(dialogs.inputsShown[0].title, "Set Student Registration Number");
  EXPECT_EQ(dialogs.inputsShown[0].defaultAnswer, "120");
  EXPECT_EQ(dialogs.inputsShown[0].prompt,
            "Pavolistra is currently using 120 as the highest Student Number you have used.  If this is correct, "
            "click Ok,  else enter a different number.");
  EXPECT_EQ(dialogs.inputsShown[1].prompt,
            "Pavolistra believes that the highest Family Number you have used is 41.  If this is correct, click "
            "Ok,  else enter a different number.");
}

TEST_F(MainCommands, SetRegistrationNumbersRefusesBadAnswersAndLeavesTheFileAlone) {
  const auto path = folder / kLastNumbersFile.name;
  WriteBytes(path, "120\r\n41\r\n");
  struct Case {
    std::optional<std::string> student, family;
  } cases[] = {{"32001", {}}, {"-1", {}}, {"", {}}, {std::nullopt, {}}, {"abc", {}}, {"12abc", {}},
               {"12.7", {}}, {"1e3", {}}, {"100", "32001"}, {"100", "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.student.value_or("(Cancel)"));
    const int beeps = dialogs.beeps;
    dialogs.expectInput(c.student);
    if (c.family) dialogs.expectInput(c.family);
    SetRegistrationNumbers(session);
    EXPECT_TRUE(dialogs.done());
    // A refused student answer gives one beep; an accepted student answer followed by a refused
    // family answer gives two.
    EXPECT_EQ(dialogs.beeps, beeps + (c.family ? 2 : 1));
    EXPECT_EQ(ReadBytes(path), "120\r\n41\r\n");
  }
  // Refusals beep but show no box.
  EXPECT_TRUE(dialogs.shown.empty());

  session.accessMode = AccessMode::ReadOnly;
  // Read-only access refuses the command with an "Access Problem" box.
  dialogs.expect("Access Problem");
  SetRegistrationNumbers(session);
  session.accessMode = AccessMode::ReadWrite;
  session.settings.yearName = kPracticeYear;
  const int beeps = dialogs.beeps;
  SetRegistrationNumbers(session);
  EXPECT_EQ(dialogs.beeps, beeps + 1);
  EXPECT_TRUE(dialogs.done());
  // 12 = 8 cases with one input plus 2 cases with two inputs, so the Practice Year run added no
  // input box.
  EXPECT_EQ(dialogs.inputsShown.size(), 12u) << "the Practice Year asks nothing";
}

struct ActiveYearChoice : MainCommands {
  void Install() {
    session.settingsPath = folder / "config" / "PVWSTUD.INI";
    // Installs the program folder, then reads the new settings file into the session.
    ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
    GetIni(session);
  }
};

TEST_F(ActiveYearChoice, PracticeYearFromLocationThreeSetsLocationOne) {
  Install();
  session.settings.yearNames[1] = "2008-09";
  session.settings.locationNames = {"Main Street", "NA", "Riverside", "NA", "NA"};
  session.settings.yearName = "2008-09";
  session.settings.locationNumber = 3;
  WriteIni(session);

  // Locations named "NA" are left out but the others keep their numbers; "  Abort" comes last.
  EXPECT_EQ(LocationListLines(session), (std::vector<std::string>{"1 Main Street", "3 Riverside", "  Abort"}));
  EXPECT_EQ(YearListLines(session), (std::vector<std::string>{"Abort", "0000-00", "2008-09"}));
  // Choosing the Practice Year from location 3 writes the settings; rereading them shows location
  // 1.
  EXPECT_TRUE(ChooseYear(session, "0000-00"));
  Session reread{dialogs, clock};
  reread.settingsPath = session.settingsPath;
  GetIni(reread);
  EXPECT_EQ(reread.yearName(), "0000-00");
  EXPECT_EQ(reread.locationNumber(), 1);
  EXPECT_EQ(session.dataFolder, ComputeDataFolder(reread.settings));

  dialogs.expect("Data Entry Problem");
  // Returns true, with a box, because the active year is now the Practice Year.
  EXPECT_TRUE(RefuseLocationChangeInPracticeYear(session));
  EXPECT_EQ(dialogs.shown.back().lines[5], "The Practice Year 0000-00\r\nhas only one studio.");
}

TEST_F(ActiveYearChoice, TheActiveLocationOrAbortChangesNothing) {
  Install();
  session.settings.yearName = "2008-09";
  session.settings.locationNames = {"Main Street", "Riverside", "NA", "NA", "NA"};
  session.settings.locationNumber = 2;
  WriteIni(session);
  const std::string before = ReadBytes(session.settingsPath);
  // The write time is checked as well, so "nothing changed" means that the file was not even
  // rewritten with the same bytes.
  const auto written = std::filesystem::last_write_time(session.settingsPath);
  // The location that is already active, or Abort, returns false and writes nothing.
  EXPECT_FALSE(ChooseLocation(session, "2 Riverside"));
  EXPECT_FALSE(ChooseLocation(session, "  Abort"));
  EXPECT_FALSE(ChooseYear(session, "Abort"));
  EXPECT_EQ(std::filesystem::last_write_time(session.settingsPath), written);
  EXPECT_EQ(ReadBytes(session.settingsPath), before);
  EXPECT_FALSE(RefuseLocationChangeInPracticeYear(session));
  EXPECT_TRUE(ChooseLocation(session, "1 Main Street"));
  EXPECT_EQ(session.locationNumber(), 1);
  EXPECT_NE(ReadBytes(session.settingsPath), before);
}

// classSlots[0] holds the class count, and slots 1 to n hold the class numbers 1 to n.
std::string Student(DayNumber birth, const std::string& codes, std::int16_t classes) {
  StudentRecord student;
  student.StudentName = "Dancer, Ann";
  student.BirthDate = birth;
  student.Codes = codes;
  student.classSlots[0] = classes;
  for (int i = 1; i <= classes; ++i) student.classSlots[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
  return EncodeStudentRecord(student);
}

TEST_F(MainCommands, RefreshStoresEveryAgeAndTheLoadClearsClassesOfTemporarilyDeletedStudents) {
  session.dataFolder = folder.path();
  const auto path = folder / kStudentsFile.name;
  // The first student is born 2012-02-29 with code "t"; the second is born 2000-12-13 with code
  // "A".
  WriteBytes(path, Student(Day(2012, 2, 29), "t", 3) + Student(Day(2000, 12, 13), "A", 2));
  session.studentCount = 2;
  RefreshAllAges(session);
  const std::string refreshed = ReadBytes(path);
  // Ages are two characters at offset 165 of each 600-byte record; on 2026-12-12, a birthday on
  // 2000-12-13 is still a day away, so the age is 25, and 2012-02-29 gives 14.
  EXPECT_EQ(refreshed.substr(600 + 165, 2), "25");
  EXPECT_EQ(refreshed.substr(165, 2), "14");
  EXPECT_FALSE(session.StudentFileLocked());
  EXPECT_FALSE(dialogs.progress().visible());

  // Only the first student, the one with code "t", loses its class slots, count included.
  ClearTemporarilyDeletedClasses(session);
  const std::string cleared = ReadBytes(path);
  EXPECT_EQ(DecodeStudentRecord(std::string_view(cleared).substr(0, 600)).classSlots,
            (std::array<std::int16_t, kClassSlots>{}));
  EXPECT_EQ(cleared.substr(600), refreshed.substr(600)) << "other students keep their classes";
  EXPECT_EQ(cleared.size(), 1200u);
}

TEST(MainWindowText, ExitBoxAlternatesItsReminderWithTheMonth) {
  // The reminder alternates between odd and even months, and closeBox swaps the two: months 1 and
  // 2 differ, and closeBox reverses each.
  EXPECT_EQ(ExitBox(false, 1, false).lines[2], "Don't forget about BackingUp!");
  EXPECT_EQ(ExitBox(false, 2, false).lines[2], "Be sure you remember about BackingUp!");
  EXPECT_EQ(ExitBox(false, 1, true).lines[2], "Be sure you remember about BackingUp!");
  EXPECT_EQ(ExitBox(false, 12, true).lines[2], "Don't forget about BackingUp!");
  // With the alarm set and closeBox false, the box text is the alarm warning alone.
  EXPECT_EQ(ExitBox(true, 3, false).text(), "Exiting Pavolistra now will turn OFF your Alarm Time.");
  EXPECT_EQ(ExitBox(true, 3, true).lines[2], "Be sure you remember about BackingUp!");
  for (bool closeBox : {false, true}) {
    EXPECT_EQ(ExitBox(false, 5, closeBox).title, "Exit Pavolistra Student Operations");
    EXPECT_EQ(ExitBox(false, 5, closeBox).buttons, Buttons::OkCancel);
  }
}

TEST(MainWindowText, SchoolBoxNamesTheStudioWhenTheLocationIsTheSchool) {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  session.settings.schoolName = "Ballet Arts";
  session.settings.yearName = "2008-09";
  session.settings.locationNumber = 2;
  session.settings.locationNames = {"Ballet Arts", "Ballet Arts", "NA", "NA", "NA"};
  // A location named like the school is shown as "Studio" and its number.
  EXPECT_EQ(SchoolBoxText(session), "Ballet Arts\nStudio 2 - 2008-09");
  session.settings.locationNames[1] = "Riverside";
  EXPECT_EQ(SchoolBoxText(session), "Ballet Arts\nRiverside - 2008-09");
  // Date, 15 spaces, then the 12-hour time with "p" for afternoon.
  EXPECT_EQ(DateTimeLine({{2009, 6, 15}, 15, 5, 0}), "Monday, June 15, 2009" + std::string(15, ' ') + "3:05p");
}

}  // namespace
}  // namespace pv::test
