/*
 * Checks `MakeEmptyYear`, which adds a year folder for one location to an installation and lists
 * the year in the settings file. Each test starts from an installation that `InstallIfMissing`
 * wrote, with the settings under config/ and the program folder pv/. Refusals must leave the whole
 * tree unchanged, which `Snapshot` checks, and their messages are matched on key phrases. The
 * other tests check the files a new year starts with, that a folder holding data is kept, how the
 * year and location lists change, and that the program then starts in the new year without
 * changing what was written.
 */
#include "dataset/EmptyYear.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LoadingWindows.h"
#include "ScriptedDialogs.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "classes/ClassFile.h"
#include "dataset/NewDataFolder.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"
#include "records/TextRecords.h"
#include "startup/ActiveYear.h"
#include "startup/FirstRun.h"
#include "startup/SettingsFile.h"
#include "startup/Startup.h"
#include "tools/Codes.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;


// Splits text into the lines a `TextRecordReader` returns, until it reaches the end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  TextRecordReader reader(text);
  while (!reader.atEnd()) lines.push_back(reader.line());
  return lines;
}

// An installation as the program makes it on its first run: the settings file
// in config/, the program folder pv/ with the Practice Year.
struct EmptyYearFixture : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  fs::path settingsPath = folder / "config" / "PVWSTUD.INI";
  fs::path programFolder = folder / "pv";

  EmptyYearFixture() {
    session.settingsPath = settingsPath;
    InstallIfMissing(session, programFolder);
  }
  // The settings as a fresh start of the program reads them.
  Settings ReadSettings() {
    // A separate session, so the settings come from the file alone and not from anything held in
    // `session`.
    Session reader{dialogs, clock};
    reader.settingsPath = settingsPath;
    GetIni(reader);
    return reader.settings;
  }
  // Reads the settings from the file, applies `change`, then writes them back through `session`.
  void ChangeSettings(const std::function<void(Settings&)>& change) {
    session.settings = ReadSettings();
    change(session.settings);
    WriteIni(session);
  }
  fs::path DataFolder(const std::string& year, int location) {
    return programFolder / year / ("STUDIO" + std::to_string(location));
  }
};

using MakingAnEmptyYear = EmptyYearFixture;

TEST_F(MakingAnEmptyYear, RefusesWithoutChangingAnything) {
  // Lists another year and adds a folder that holds students, so each refusal below is tested
  // against a tree with data in it.
  ChangeSettings([](Settings& s) { s.yearNames[1] = "2025-26"; });
  fs::create_directories(DataFolder("2026-27", 2));
  WriteBytes(DataFolder("2026-27", 2) / kStudentsFile.name, std::string(600, ' '));
  // Names with the wrong shape, an empty name, the Practice Year's name and locations outside 1 to
  // 5 are all refused. Each is given with a valid value for the other argument, so only the
  // intended check fails.
  struct Case {
    std::string year;
    int location;
    std::string says;
  } cases[] = {
      {"2027-2028", 1, "not a year name"}, {"2027-29", 1, "not a year name"}, {"27-28", 1, "not a year name"},
      {"2027/28", 1, "not a year name"},   {"abcd-ef", 1, "not a year name"}, {"", 1, "not a year name"},
      {"2099-00", 0, "Locations are 1 to 5"}, {"0000-00", 1, "Practice Year"},
      {"2027-28", 0, "Locations are 1 to 5"}, {"2027-28", 6, "Locations are 1 to 5"},
  };
  const auto before = Snapshot(folder.path());
  for (const Case& c : cases) {
    const EmptyYearResult result = MakeEmptyYear(settingsPath, c.year, c.location);
    EXPECT_FALSE(result.made) << c.year << " " << c.location;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << c.year << ": " << result.message;
    EXPECT_EQ(Snapshot(folder.path()), before) << c.year << " " << c.location;
  }
  // 2099-00 follows 2098-99 and is a good name; only its Location was wrong.
  EXPECT_TRUE(IsYearName("2099-00"));
}

TEST_F(MakingAnEmptyYear, AFolderHoldingStudentsIsLeftAloneButItsYearIsListed) {
  // Another workstation made 2026-27 and has entered students since.
  fs::create_directories(DataFolder("2026-27", 1));
  WriteBytes(DataFolder("2026-27", 1) / kStudentsFile.name, std::string(600, ' '));
  const auto before = Snapshot(DataFolder("2026-27", 1));
  // The existing students file is not touched, yet the call counts as made and the year is added
  // to the settings list.
  const EmptyYearResult result = MakeEmptyYear(settingsPath, "2026-27", 1);
  EXPECT_TRUE(result.made) << result.message;
  EXPECT_NE(result.message.find("left as they are"), std::string::npos) << result.message;
  EXPECT_EQ(Snapshot(DataFolder("2026-27", 1)), before);
  const Settings settings = ReadSettings();
  EXPECT_NE(std::find(settings.yearNames.begin(), settings.yearNames.end(), "2026-27"), settings.yearNames.end());
}

TEST_F(MakingAnEmptyYear, RefusesAFullListAndAMissingSettingsFile) {
  // 0000-00, then 2001-02 to 2019-20.
  ChangeSettings([](Settings& s) {
    for (int i = 1; i < 20; ++i)
      s.yearNames[static_cast<std::size_t>(i)] = std::to_string(2000 + i) + "-" + std::to_string(101 + i).substr(1);
  });
  const auto before = Snapshot(folder.path());
  EmptyYearResult result = MakeEmptyYear(settingsPath, "2027-28", 1);
  EXPECT_FALSE(result.made);
  EXPECT_NE(result.message.find("at most 20 years"), std::string::npos) << result.message;
  EXPECT_EQ(Snapshot(folder.path()), before);
  // A year the full list already holds is still made.
  EXPECT_TRUE(MakeEmptyYear(settingsPath, "2005-06", 1).made);

  // A settings path that does not exist must be refused, not created.
  result = MakeEmptyYear(folder / "elsewhere" / "PVWSTUD.INI", "2027-28", 1);
  EXPECT_FALSE(result.made);
  EXPECT_NE(result.message.find("no settings file"), std::string::npos) << result.message;
}

TEST_F(MakingAnEmptyYear, WritesTheFilesANewYearStartsWithAndListsTheYear) {
  const EmptyYearResult result = MakeEmptyYear(settingsPath, "2027-28", 1);
  ASSERT_TRUE(result.made) << result.message;
  const fs::path data = DataFolder("2027-28", 1);
  EXPECT_NE(result.message.find(data.string()), std::string::npos);

  // The months file has 60 lines: 20 quoted placeholder labels numbered 01 to 20, then further
  // values ending in "V".
  const std::vector<std::string> months = Lines(ReadBytes(data / kMonthsFile.name));
  ASSERT_EQ(months.size(), 60u);
  EXPECT_EQ(months[0], "\"01 ---------\"");
  EXPECT_EQ(months[19], "\"20 ---------\"");
  EXPECT_EQ(months[20], "0");
  EXPECT_EQ(months[59], "\"V\"");
  const std::vector<std::string> nsic = Lines(ReadBytes(data / kNonStudentCategoriesFile.name));
  // 20 lines: 10 placeholder labels, then values starting with 0.
  ASSERT_EQ(nsic.size(), 20u);
  EXPECT_EQ(nsic[9], "\"---------\"");
  EXPECT_EQ(nsic[10], "0");
  std::string zeros;
  // Both tuition scale files are 14 lines of "0".
  for (int i = 0; i < 14; ++i) zeros += "0\r\n";
  EXPECT_EQ(ReadBytes(data / kTuitionScaleFile.name), zeros);
  EXPECT_EQ(ReadBytes(data / kTuitionScale2File.name), zeros);
  EXPECT_EQ(ParseCodes(ReadBytes(data / kCodesFile.name)), DefaultCodeTable());
  // The record files exist but are empty: a year with no students, families, classes, payments or
  // sheets.
  for (const FileName& file : {kStudentsFile, kFamilyFile, kClassFile, kTransFile, kAttendFile,
                               kDeletedStudentsFile, kDeletedFamiliesFile}) {
    ASSERT_TRUE(fs::exists(data / file.name)) << file.name;
    EXPECT_EQ(fs::file_size(data / file.name), 0u) << file.name;
  }
  EXPECT_EQ(ReadBytes(programFolder / kLastNumbersFile.name), "0\r\n0\r\n");

  const Settings settings = ReadSettings();
  EXPECT_EQ(settings.yearNames[0], "0000-00");
  EXPECT_EQ(settings.yearNames[1], "2027-28");
  // Making a year lists it but does not switch to it.
  EXPECT_EQ(settings.yearName, "0000-00") << "the active year stays";
  EXPECT_EQ(settings.locationNumber, 1);
  session.settings = settings;
  // The year list starts with an "Abort" entry, followed by the years in the order listed.
  EXPECT_EQ(YearListLines(session), (std::vector<std::string>{"Abort", "0000-00", "2027-28"}));

  // Made again: nothing to add, nothing replaced, the year listed once.
  const auto before = Snapshot(folder.path());
  const EmptyYearResult again = MakeEmptyYear(settingsPath, "2027-28", 1);
  EXPECT_TRUE(again.made);
  EXPECT_NE(again.message.find("ready already"), std::string::npos) << again.message;
  EXPECT_EQ(Snapshot(folder.path()), before);
}

TEST_F(MakingAnEmptyYear, CompletesAFolderWithoutStudentsAndKeepsWhatItHolds) {
  const fs::path data = DataFolder("2027-28", 1);
  fs::create_directories(data);
  const std::string classes(160, 'C');
  const std::string months = "\"01 TUITION  \"\r\n";
  WriteBytes(data / kClassFile.name, classes);
  WriteBytes(data / kMonthsFile.name, months);
  WriteBytes(programFolder / kLastNumbersFile.name, "120\r\n40\r\n");

  // Files already in a folder without students are kept byte for byte; only missing ones, such as
  // the non-student categories file, are added.
  ASSERT_TRUE(MakeEmptyYear(settingsPath, "2027-28", 1).made);
  EXPECT_EQ(ReadBytes(data / kClassFile.name), classes);
  EXPECT_EQ(ReadBytes(data / kMonthsFile.name), months);
  // Existing last numbers are not reset to zero.
  EXPECT_EQ(ReadBytes(programFolder / kLastNumbersFile.name), "120\r\n40\r\n");
  EXPECT_TRUE(fs::exists(data / kNonStudentCategoriesFile.name));
}

TEST_F(MakingAnEmptyYear, BringsALocationBeyondTheCountIntoUse) {
  ChangeSettings([](Settings& s) {
    s.locationCount = 2;
    s.locationNames = {"Main Street", "Annex", "NA", "NA", "NA"};
  });
  // Location 4 is beyond the count of 2, so making it raises the count to 4 and gives the unnamed
  // "NA" slot the name "Studio 4".
  const EmptyYearResult result = MakeEmptyYear(settingsPath, "2027-28", 4);
  ASSERT_TRUE(result.made) << result.message;
  // The active Location 1 has no folder in the new year yet: the tool says so.
  EXPECT_NE(result.message.find("active Location 1 has no folder"), std::string::npos) << result.message;
  ASSERT_TRUE(MakeEmptyYear(settingsPath, "2027-28", 2).made);

  session.settings = ReadSettings();
  EXPECT_EQ(session.settings.locationCount, 4);
  EXPECT_EQ(session.settings.locationNames,
            (std::array<std::string, 5>{"Main Street", "Annex", "NA", "Studio 4", "NA"}));
  EXPECT_EQ(session.settings.yearNames[1], "2027-28");
  // Making the same year for a second location does not list it twice.
  EXPECT_EQ(session.settings.yearNames[2], "");
  session.settings.yearName = "2027-28";
  // Locations still named "NA" are left out of the list, which ends with an indented "Abort".
  EXPECT_EQ(LocationListLines(session),
            (std::vector<std::string>{"1 Main Street", "2 Annex", "4 Studio 4", "  Abort"}));
}


TEST_F(MakingAnEmptyYear, TheProgramStartsInTheNewYearAndChangesNothingThere) {
  ASSERT_TRUE(MakeEmptyYear(settingsPath, "2027-28", 1).made);
  const fs::path data = DataFolder("2027-28", 1);
  const auto made = Snapshot(data);

  session.settings = ReadSettings();
  ASSERT_TRUE(ChooseYear(session, "2027-28"));
  // Settings are cleared so that `Main` starts without the values read above.
  session.settings = Settings{};
  LoadingWindows windows;
  Main(session, windows);
  session.studentFile.close();
  session.familyFile.close();

  EXPECT_TRUE(windows.mainWindowShown);
  // The message is built only when the check fails, so `shown[0]` is read only when the list is
  // not empty.
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text();
  EXPECT_EQ(session.dataFolder, data);
  EXPECT_EQ(session.studentCount, 0);
  EXPECT_EQ(session.familyCount, 0);
  // Start-up may add the previous version's student file it looks for; every
  // file the tool wrote is as it was.
  auto after = Snapshot(data);
  // The old-version student file start-up may create is removed from the comparison; every other
  // file must match what `MakeEmptyYear` wrote.
  after.erase(kOldStudentFile.name);
  EXPECT_EQ(after, made);
  EXPECT_EQ(LoadCodeTable(session, "test"), DefaultCodeTable());
}

}  // namespace
}  // namespace pv::test
