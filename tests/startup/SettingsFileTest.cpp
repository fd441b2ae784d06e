/*
 * Tests reading and writing the settings file PVWSTUD.INI with GetIni and WriteIni. The file is a
 * run of bracketed header lines, each followed by its values, ending in an end marker. GetIni
 * fills session.settings, keeps the header lines as read, and works out the data folder from the
 * program folder, year and location. It rewrites the file when it converts an older layout or
 * older values. GetIni also checks the data folder and ends the program with an error box when the
 * older student file holds records alone.
 */
#include "startup/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// The lines of a settings file in the current layout, with header lines the
// program does not write itself, a school name with a comma, and an unused year.
std::vector<std::string> CurrentLayout(const fs::path& programFolder) {
  std::vector<std::string> lines = {
      "[ School Name ]", "TN=Smith, Jones and Co",
      "[City]", "City=Lake=Side",
      "[State]", "State=OR",
      "[Allocate]", "App=1",
      "[Zip]", "ZipCode=97035",
      "[Receipt]", "Receipt=0",
      "[AddStud2Fam]", "AddStud2Fam=1",
      "[FamilyShare/TuitionHelp]", "FamShare/Tuition=21",
      "[ClassList]", "ClassList=1",
      "[AddStud2Class]", "AddStud2Class=0",
      "[Pictures]", "PicturePath=/srv/pictures",
      "[PleaseReturn]", "PleaseReturn=1",
      "[ProgPath]", "ProgPath=" + programFolder.string(),
      "[FY]", "FY=2008-09",
      "[NS]", "NS=2",
      "[Studios]", "Studio1=Main Street", "Studio2=Annex", "Studio3=NA", "Studio4=NA", "Studio5=NA",
      "[CS]", "CS=2",
      "[Years]",
  };
  // There are twenty year entries: "0000-00", then two real years, and "NA" for every unused slot.
  for (int i = 1; i <= 20; ++i) {
    std::string year = i == 1 ? "0000-00" : i == 2 ? "2007-08" : i == 3 ? "2008-09" : "NA";
    lines.push_back("Year" + std::to_string(i) + "=" + year);
  }
  // Group 19 ([Check_Web_Date]) and group 20 ([CommPort]) come next, then [Config13] to
  // [Config20]. Values keep their surrounding spaces, and Config14 holds -5.
  for (std::string line : {"[Check_Web_Date]", "Jun 15 2009", "[CommPort]", " 3 "}) lines.push_back(line);
  for (int n = 13; n <= 20; ++n) {
    lines.push_back("[Config" + std::to_string(n) + "]");
    lines.push_back(n == 14 ? "-5 " : " 0 ");
  }
  lines.push_back(kSettingsEndMarker);
  return lines;
}

// The lines of the previous layout: groups 1 to 18, then the end marker.
std::vector<std::string> PreviousLayout(const fs::path& programFolder) {
  std::vector<std::string> lines = CurrentLayout(programFolder);
  auto group19 = std::find(lines.begin(), lines.end(), "[Check_Web_Date]");
  // Erasing from [Check_Web_Date] up to, but not including, the last line leaves groups 1 to 18
  // followed by the end marker.
  lines.erase(group19, lines.end() - 1);
  return lines;
}

std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Replaces the line that starts with `start`.
void Set(std::vector<std::string>& lines, const std::string& start, const std::string& line) {
  // rfind(start, 0) == 0 tests for a prefix. ASSERT_NE returns from this helper only, but the
  // failure still fails the test.
  auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  ASSERT_NE(found, lines.end()) << start;
  *found = line;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    session.settingsPath = folder / "PVWSTUD.INI";
    // The data folder is created up front so that GetIni's check of the student files has a folder
    // to look in.
    fs::create_directories(dataFolder());
  }

  fs::path programFolder() const { return folder / "prog"; }
  // FY=2008-09 and CS=2 select this folder.
  fs::path dataFolder() const { return programFolder() / "2008-09" / "STUDIO2"; }
  void writeSettings(const std::string& bytes) { WriteBytes(session.settingsPath, bytes); }
  std::string settingsBytes() const { return ReadBytes(session.settingsPath); }

  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;  // 12 December 2026
  Session session{dialogs, clock};
};

TEST_F(SettingsFileTest, CurrentLayoutReadsAndWritesBackByteForByte) {
  const std::string file = Join(CurrentLayout(programFolder()));
  writeSettings(file);

  GetIni(session);

  const Settings& s = session.settings;
  EXPECT_EQ(s.headerLines[0], "[ School Name ]");
  EXPECT_EQ(s.schoolName, "Smith, Jones and Co");  // a comma does not end the value
  EXPECT_EQ(s.defaultCity, "Lake=Side");           // only the first "=" separates
  EXPECT_EQ(s.allocatePayments, 1);
  EXPECT_EQ(s.familyShareTuitionHelp, 21);
  EXPECT_EQ(s.locationCount, 2);
  EXPECT_EQ(s.locationNames[2], "NA");
  EXPECT_EQ(s.locationNumber, 2);
  EXPECT_EQ(s.yearNames[2], "2008-09");
  EXPECT_EQ(s.yearNames[3], "");  // "NA" is an unused entry
  EXPECT_EQ(s.checkWebDate, "Jun 15 2009");
  EXPECT_EQ(s.dialerPort, 3);
  EXPECT_EQ(s.reservedSettings[1], -5);
  EXPECT_EQ(session.dataFolder, dataFolder());
  // A file already in the current layout is left untouched. WriteIni from the held settings then
  // reproduces it byte for byte, header lines included.
  EXPECT_EQ(settingsBytes(), file) << "nothing to convert: not rewritten";
  EXPECT_TRUE(dialogs.shown.empty());

  fs::remove(session.settingsPath);
  WriteIni(session);
  EXPECT_EQ(settingsBytes(), file);
}

TEST_F(SettingsFileTest, LineFeedOnlyFileIsReadAlikeAndWrittenWithCrLf) {
  const std::vector<std::string> lines = CurrentLayout(programFolder());
  writeSettings(Join(lines, "\n"));

  GetIni(session);
  WriteIni(session);

  // A file with LF endings alone is parsed the same way, and WriteIni writes it back with CR LF.
  EXPECT_EQ(settingsBytes(), Join(lines));
}

TEST_F(SettingsFileTest, WriteIniWritesTheValuesHeld) {
  writeSettings(Join(CurrentLayout(programFolder())));
  GetIni(session);

  // A cleared year name is written back as NA. Changing the location updates CS= and moves the
  // data folder to STUDIO1.
  session.settings.yearNames[1].clear();
  session.settings.locationNumber = 1;
  session.settings.classListOrder = 0;
  // The header held for group 20 is ignored on writing; [CommPort] is written in that place
  // whatever was held.
  session.settings.headerLines[19] = "[Config12]";
  WriteIni(session);

  std::vector<std::string> expected = CurrentLayout(programFolder());
  Set(expected, "Year2=", "Year2=NA");
  Set(expected, "CS=", "CS=1");
  Set(expected, "ClassList=", "ClassList=0");
  EXPECT_EQ(settingsBytes(), Join(expected)) << "group 20's header is always [CommPort]";
  EXPECT_EQ(session.dataFolder, programFolder() / "2008-09" / "STUDIO1");
}

TEST_F(SettingsFileTest, FamilyShareCodesOfTheOldMeaningAreConverted) {
  struct Case {
    const char* value;
    double held;
    const char* written;
  };
  // The old codes 0 and 1 are held as 21 and 11, and the file is rewritten with the new values.
  // Codes 20 and 10 are kept as they are, and the file stays unchanged.
  for (const Case& c : {Case{"0", 21, "FamShare/Tuition=21"}, Case{"1", 11, "FamShare/Tuition=11"},
                        Case{"20", 20, nullptr}, Case{"10", 10, nullptr}}) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> lines = CurrentLayout(programFolder());
    Set(lines, "FamShare/Tuition=", std::string("FamShare/Tuition=") + c.value);
    writeSettings(Join(lines));
    session.settings = {};

    GetIni(session);

    EXPECT_EQ(session.settings.familyShareTuitionHelp, c.held);
    if (c.written) Set(lines, "FamShare/Tuition=", c.written);
    EXPECT_EQ(settingsBytes(), Join(lines));
  }
}

TEST_F(SettingsFileTest, PreviousLayoutIsRewrittenAndStampedAtTheNextStart) {
  std::vector<std::string> lines = PreviousLayout(programFolder());
  // Renamed headers in a previous-layout file are replaced by the program's own names when the
  // file is rewritten.
  Set(lines, "[FamilyShare", "[Family share]");
  Set(lines, "[PleaseReturn", "[Return]");
  Set(lines, "FamShare/Tuition=", "FamShare/Tuition=1");
  writeSettings(Join(lines));
  // Refused at the next start; not looked at in the run that converts the layout.
  WriteBytes(dataFolder() / kOldStudentFile.name, std::string(530, 'x'));

  GetIni(session);

  std::vector<std::string> expected = PreviousLayout(programFolder());
  Set(expected, "FamShare/Tuition=", "FamShare/Tuition=1");
  // The end marker is removed so the new groups can go before it. The first start adds
  // [Check_Web_Date] and [Config12] to [Config20], each with " 0 ", and leaves FamShare at 1.
  expected.pop_back();
  expected.insert(expected.end(), {"[Check_Web_Date]", " 0 "});
  for (int n = 12; n <= 20; ++n) expected.insert(expected.end(), {"[Config" + std::to_string(n) + "]", " 0 "});
  expected.push_back(kSettingsEndMarker);
  EXPECT_EQ(settingsBytes(), Join(expected));
  EXPECT_EQ(session.dataFolder, dataFolder());
  EXPECT_TRUE(dialogs.shown.empty());

  fs::remove(dataFolder() / kOldStudentFile.name);
  session.settings = {};
  // The second start now converts FamShare 1 to 11. It stamps the zero check date with the clock's
  // date and writes [CommPort] in place of [Config12].
  GetIni(session);

  EXPECT_EQ(session.settings.familyShareTuitionHelp, 11);
  EXPECT_EQ(session.settings.checkWebDate, "Dec 12 2026");
  Set(expected, "FamShare/Tuition=", "FamShare/Tuition=11");
  // Set changes the first " 0 " line, which is the check-date value.
  Set(expected, " 0 ", "Dec 12 2026");
  Set(expected, "[Config12]", "[CommPort]");
  EXPECT_EQ(settingsBytes(), Join(expected));
}

TEST_F(SettingsFileTest, MissingEmptyOrShortFileKeepsWhatWasReadAndIsNotRewritten) {
  // A file that would be converted, were it read to its end.
  std::vector<std::string> full = CurrentLayout(programFolder());
  // Read to its end, this file would be converted, since it has old code 0 and a zero check date.
  Set(full, "FamShare/Tuition=", "FamShare/Tuition=0");
  Set(full, "Jun 15 2009", " 0 ");
  const auto fy = std::find(full.begin(), full.end(), "FY=2008-09");
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    std::string schoolName;
    std::string yearName;
    int locationNumber;
  };
  // A missing or empty file leaves everything at its reset value. A file cut after FY= keeps the
  // school and year but has no location yet. A file without the end marker also has location 2,
  // but none of these is converted or rewritten.
  const Case cases[] = {
      {"missing", std::nullopt, "", "", 0},
      {"empty", "", "", "", 0},
      {"cut after the year", Join(std::vector<std::string>(full.begin(), fy + 1)), "Smith, Jones and Co",
       "2008-09", 0},
      {"no end marker", Join(std::vector<std::string>(full.begin(), full.end() - 1)), "Smith, Jones and Co",
       "2008-09", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(session.settingsPath);
    if (c.bytes) writeSettings(*c.bytes);
    session.settings = {};

    GetIni(session);

    EXPECT_EQ(session.settings.schoolName, c.schoolName);
    EXPECT_EQ(session.settings.yearName, c.yearName);
    EXPECT_EQ(session.settings.locationNumber, c.locationNumber);
    EXPECT_EQ(session.settings.familyShareTuitionHelp, 0) << "not converted";
    // Even from a partial read, the data folder follows whatever settings were read.
    EXPECT_EQ(session.dataFolder, ComputeDataFolder(session.settings));
    EXPECT_EQ(fs::exists(session.settingsPath), c.bytes.has_value());
    if (c.bytes) {
      EXPECT_EQ(settingsBytes(), *c.bytes);
    }
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFileTest, OnlyThePreviousStudentFileInTheDataFolderEndsTheProgram) {
  writeSettings(Join(CurrentLayout(programFolder())));
  WriteBytes(dataFolder() / kOldStudentFile.name, std::string(530, 'x'));
  // The session holds the student file open and locked when GetIni runs.
  session.studentFile.open(dataFolder() / kStudentsFile.name, kStudentsFile.recordLength);
  session.studentFile.lock(dialogs);
  dialogs.expect("Non Compatible Data files");

  // The older student file holds records, so GetIni shows the error box naming the year and
  // location, then throws ProgramEnd.
  EXPECT_THROW(GetIni(session), ProgramEnd);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBox& box = dialogs.shown[0];
  EXPECT_EQ(box.icon, Icon::Error);
  EXPECT_EQ(box.buttons, Buttons::Ok);
  EXPECT_EQ(box.lines, (std::vector<std::string>{
                           "2008-09, Location 2 data files are not compatible with Version 8.  You need to run "
                           "the NON-network Version 8 to set the data file compatibility.",
                           "",
                           "Pavolistra will now close so that you can run the NON-network Version 8 in "
                           "2008-09, Location 2.",
                       }));
  EXPECT_FALSE(session.studentFile.isOpen()) << "the held student file is let go before the check";
}

TEST_F(SettingsFileTest, DataFilesThatFitLetTheProgramStart) {
  struct Case {
    const char* name;
    std::size_t oldBytes, newBytes;
  };
  // When both student files are missing or empty, or both hold records, GetIni returns normally.
  for (const Case& c : {Case{"both empty", 0, 0}, Case{"both hold records", 530, 600}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataFolder());
    fs::create_directories(dataFolder());
    if (c.oldBytes) WriteBytes(dataFolder() / kOldStudentFile.name, std::string(c.oldBytes, 'x'));
    if (c.newBytes) WriteBytes(dataFolder() / kStudentsFile.name, std::string(c.newBytes, 'x'));
    writeSettings(Join(CurrentLayout(programFolder())));

    EXPECT_NO_THROW(GetIni(session));
    EXPECT_EQ(fs::exists(dataFolder() / kOldStudentFile.name), c.oldBytes > 0) << "only counted: never created";
    EXPECT_EQ(fs::exists(dataFolder() / kStudentsFile.name), c.newBytes > 0);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFileTest, MissingDataFolderEndsTheCheckQuietly) {
  writeSettings(Join(CurrentLayout(programFolder())));
  // With the program folder gone, GetIni still sets the data folder, shows nothing and creates no
  // folder.
  fs::remove_all(programFolder());

  EXPECT_NO_THROW(GetIni(session));

  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(session.dataFolder, dataFolder());
  EXPECT_FALSE(fs::exists(dataFolder()));
}

TEST_F(SettingsFileTest, NewInstallationSettingsSurviveTheirFirstStart) {
  session.settings = NewInstallationSettings(programFolder().string());
  // This is the folder for year 0000-00 at location 1, which the new installation settings point
  // to.
  fs::create_directories(programFolder() / "0000-00" / "STUDIO1");
  WriteIni(session);
  const std::string written = settingsBytes();
  EXPECT_EQ(session.dataFolder, programFolder() / "0000-00" / "STUDIO1");
  // New settings write Year2 as NA, a zero check date and CommPort 1.
  EXPECT_NE(written.find("\r\nYear1=0000-00\r\nYear2=NA\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\n[Check_Web_Date]\r\n 0 \r\n[CommPort]\r\n 1 \r\n[Config13]\r\n 0 \r\n"),
            std::string::npos);

  session.settings = {};
  // On their first read, the zero check date is stamped with the clock's date. The picture path
  // comes back as the program folder's Pictures folder.
  GetIni(session);

  const Settings expected = NewInstallationSettings(programFolder().string());
  EXPECT_EQ(session.settings.headerLines, expected.headerLines);
  EXPECT_EQ(session.settings.schoolName, expected.schoolName);
  EXPECT_EQ(session.settings.yearNames, expected.yearNames);
  EXPECT_EQ(session.settings.locationNames, expected.locationNames);
  EXPECT_EQ(session.settings.picturePath, programFolder().string() + "/Pictures");
  EXPECT_EQ(session.settings.checkWebDate, "Dec 12 2026");
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace pv::test
