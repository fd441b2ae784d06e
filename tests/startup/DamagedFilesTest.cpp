// Start-up over damaged files, a data folder that cannot be written and a
// settings file that names no usable program folder: the user is told what and
// why, the run keeps read access, and not one byte of the school's files (nor
// of the settings file) changes.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <random>

#include "LoadingWindows.h"
#include "ScriptedDialogs.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "classes/ClassFile.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "startup/AccessCheck.h"
#include "startup/DataFileCheck.h"
#include "startup/FirstRun.h"
#include "startup/PasswordFile.h"
#include "startup/SettingsFile.h"
#include "startup/Startup.h"
#include "tools/Codes.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;



// Makes every open that could write fail, as on a read-only share, until the end.
struct ReadOnlyShare {
  ReadOnlyShare() { IoFaults::RefuseWrites(EROFS); }
  ~ReadOnlyShare() { IoFaults::Disarm(); }
};

constexpr const char* kLevel2Password = "tutu";

struct DamagedFiles : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  Session session{dialogs, clock};
  TempFolder folder;

  // The Practice Year with a Level 2 password, started once (so that its first
  // start's conversions are behind it).
  DamagedFiles() {
    session.settingsPath = folder / "config" / "PVWSTUD.INI";
    // The first start runs in a separate Session with its own dialogs, so the boxes of the first
    // start never reach the fixture's `dialogs`.
    InstallIfMissing(session, folder / "pv");
    ScriptedDialogs person;
    Session first(person, clock);
    first.settingsPath = session.settingsPath;
    LoadingWindows windows;
    Main(first, windows);
    PasswordNumbers numbers{};
    WritePassword(first, AccessLevel::Level2, kLevel2Password, numbers);
    // Closed so that later starts and snapshots see the file on disk with no handle left open on
    // it.
    first.familyFile.close();
    // Cleared so that each test reads the settings afresh from the file.
    session.settings = Settings{};
  }
  fs::path ProgramFolder() const { return folder / "pv"; }
  // Practice Year "0000-00", studio folder STUDIO1.
  fs::path DataFolder() const { return ProgramFolder() / "0000-00" / "STUDIO1"; }
  fs::path Students() const { return DataFolder() / kStudentsFile.name; }

  // The right Level 2 password, typed after start-up.
  CheckResult TypeLevel2Password() {
    // Reads the password file as it is now, so the result reflects the access that this start was
    // given.
    AccessCheck check(session, ReadPasswordFile(session));
    return check.checkEntry(kLevel2Password);
  }
};

TEST_F(DamagedFiles, AStudentFileThatIsNotWholeRecordsIsNamedAndNeverWritten) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    std::int64_t count;  // as read: nearest whole number, halves to even
  };
  // Worked counts: 72000 + 350 = 72350 bytes, and 72350 / 600 = 120.58, which rounds to 121; 72000
  // - 100 = 71900 bytes, and 71900 / 600 = 119.83, which rounds to 120.
  const Case cases[] = {
      {"350 bytes appended", [](const std::string& b) { return b + std::string(350, '\x7f'); }, 121},
      {"100 bytes cut off", [](const std::string& b) { return b.substr(0, b.size() - 100); }, 120},
  };
  const std::string whole = ReadBytes(Students());
  // 120 students of 600 bytes each.
  ASSERT_EQ(whole.size(), 120u * 600u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh person and session for each case, so the boxes of one case are not counted in the
    // next.
    ScriptedDialogs person;
    Session started(person, clock);
    started.settingsPath = session.settingsPath;
    const std::string damaged = c.damage(whole);
    WriteBytes(Students(), damaged);
    const auto before = Snapshot(folder.path());
    person.expect("Pavolistra File Problem");
    LoadingWindows windows;

    Main(started, windows);
    started.familyFile.close();

    ASSERT_EQ(person.shown.size(), 1u) << person.shown.back().title;
    EXPECT_EQ(person.shown[0].lines[2], Students().string());
    EXPECT_EQ(person.shown[0].lines[4], "It is " + std::to_string(damaged.size()) +
                                            " bytes long, which is not a whole number of its 600-byte records.");
    EXPECT_TRUE(windows.mainWindowShown) << "the program goes on";
    EXPECT_EQ(started.studentCount, c.count);
    EXPECT_EQ(started.accessMode, AccessMode::ReadOnly);

    AccessCheck check(started, ReadPasswordFile(started));
    // While read access is held, even the right Level 2 password yields only Level 1.
    EXPECT_EQ(check.checkEntry(kLevel2Password), CheckResult::Level1) << "the password does not lift read access";
    EXPECT_EQ(started.accessMode, AccessMode::ReadOnly);
    EXPECT_EQ(Snapshot(folder.path()), before) << "every file byte for byte as before";
  }
}

TEST_F(DamagedFiles, EveryRecordFileOfBothFoldersIsChecked) {
  std::vector<fs::path> files;
  for (const FileName& f : DataFolderRecordFiles()) files.push_back(DataFolder() / f.name);
  for (const FileName& f : ProgramFolderRecordFiles()) files.push_back(ProgramFolder() / f.name);
  // Thirteen record files in the data folder and the program folder together.
  EXPECT_EQ(files.size(), 13u);
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::string kept = fs::exists(path) ? ReadBytes(path) : std::string();
    // One extra byte leaves the length short of a whole number of records.
    WriteBytes(path, kept + "x");
    ScriptedDialogs person;
    Session started(person, clock);
    // Only the folders CheckDataFiles needs are set; Main is not run.
    started.settings.programFolder = ProgramFolder().string();
    started.dataFolder = DataFolder();
    person.expect("Pavolistra File Problem");
    EXPECT_FALSE(CheckDataFiles(started));
    ASSERT_EQ(person.shown.size(), 1u);
    EXPECT_EQ(person.shown[0].lines[2], path.string());
    // A failed check leaves the run holding read access.
    EXPECT_TRUE(started.readAccessHeld);
    WriteBytes(path, kept);
  }
  session.settings.programFolder = ProgramFolder().string();
  session.dataFolder = DataFolder();
  EXPECT_TRUE(CheckDataFiles(session)) << "all mended";
  EXPECT_TRUE(dialogs.shown.empty());
  // The fixture's session met no damage, so it holds no read access.
  EXPECT_FALSE(session.readAccessHeld);
}

TEST_F(DamagedFiles, AReadOnlyDataFolderGivesReadAccessAndTheRightPasswordStillWorks) {
  const auto before = Snapshot(folder.path());
  {
    // Writes are refused only inside this block; the share is disarmed before the final snapshot
    // is compared.
    ReadOnlyShare share;
    dialogs.expect("Pavolistra File Problem");  // the data folder
    dialogs.expect("Pavolistra File Problem");  // the program folder, on the same share
    LoadingWindows windows;
    Main(session, windows);
    EXPECT_TRUE(windows.mainWindowShown);
    EXPECT_EQ(session.studentCount, 120) << "the students are read";
    EXPECT_EQ(session.familyCount, 40);
    // The right password yields Level 1 here rather than TryAgain, so no wrong-password box joins
    // the two expected ones.
    EXPECT_EQ(TypeLevel2Password(), CheckResult::Level1) << "no \"incorrect PassWord key\"";
    // Closed inside the block, while writes are still refused.
    session.familyFile.close();
  }
  ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.shown.back().title;
  EXPECT_EQ(dialogs.shown[0].lines,
            (std::vector<std::string>{
                "Pavolistra cannot write in the following folder:", "", DataFolder().string(), "",
                "The computer says: Read-only file system.", "",
                "Pavolistra gives read access only: you can look at your records, but not change them.",
                "Make sure that the folder may be written to and that its disk has room,",
                "then start Pavolistra again."}));
  EXPECT_EQ(dialogs.shown[1].lines[2], ProgramFolder().string());
  EXPECT_EQ(session.accessMode, AccessMode::ReadOnly);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

// Files only read open for reading: on a read-only share each reads as ever,
// with no box, and a missing one is not made.
TEST_F(DamagedFiles, FilesOnlyReadAreOpenedForReading) {
  session.settings.programFolder = ProgramFolder().string();
  session.dataFolder = DataFolder();
  fs::remove(ProgramFolder() / kReminderFile.name);
  const CodeTable codes = LoadCodeTable(session, "test");
  ReadOnlyShare share;
  GetIni(session);
  EXPECT_EQ(session.settings.yearName, kPracticeYear);
  EXPECT_TRUE(HasPassword(ReadPasswordFile(session), AccessLevel::Level2));
  EXPECT_EQ(LoadCodeTable(session, "test"), codes);
  EXPECT_FALSE(ReminderDueToday(session));
  // The title of the first box is streamed only when the expectation fails, that is, only when a
  // box was shown.
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().title;
  EXPECT_FALSE(fs::exists(ProgramFolder() / kReminderFile.name));
}

// A settings file that names no usable program folder: the box names the
// settings file and its ProgPath= line, and the file is left as it was.
TEST_F(DamagedFiles, SettingsThatNameNoUsableProgramFolderAreNamedAndNotRewritten) {
  // A fixed seed makes the noise identical on every run.
  std::mt19937 random(18);
  std::string noise(16384, '\0');
  // Keeps the low byte of each draw, so every byte value from 0 to 255, control bytes included,
  // can occur.
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  std::string missing = ReadBytes(session.settingsPath);
  const std::string folderLine = "ProgPath=" + ProgramFolder().string();
  // Only the ProgPath= line changes; it now names a folder that does not exist, and the rest of
  // the file stays valid.
  missing.replace(missing.find(folderLine), folderLine.size(), "ProgPath=/nowhere/pv");
  struct Case {
    const char* name;
    std::string bytes;
    std::string line;  // the ProgPath= line as the box shows it (empty: not checked)
  };
  const Case cases[] = {
      {"random bytes", noise, ""},
      {"a folder that is not there", missing, "ProgPath=/nowhere/pv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(session.settingsPath, c.bytes);
    ScriptedDialogs person;
    Session started(person, clock);
    started.settingsPath = session.settingsPath;
    person.expect("Pavolistra Settings Problem");
    LoadingWindows windows;
    // A settings problem stops the start-up by throwing ProgramEnd after its box is shown.
    EXPECT_THROW(Main(started, windows), ProgramEnd);
    ASSERT_EQ(person.shown.size(), 1u);
    const std::vector<std::string>& lines = person.shown[0].lines;
    EXPECT_EQ(lines[2], session.settingsPath.string());
    // rfind(..., 0) == 0 checks that the line starts with "ProgPath=".
    EXPECT_EQ(lines[6].rfind("ProgPath=", 0), 0u) << lines[6];
    if (!c.line.empty()) EXPECT_EQ(lines[6], c.line);
    // Control bytes from a damaged file must not reach the box text.
    for (const std::string& line : lines)
      for (char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << "no control bytes shown";
    EXPECT_EQ(lines[8], "To mend it, edit that line in the settings file,");
    EXPECT_EQ(ReadBytes(session.settingsPath), c.bytes) << "not rewritten";
  }
}

TEST_F(DamagedFiles, AValueThatIsNotTextIsNeverWrittenBack) {
  GetIni(session);
  const std::string before = ReadBytes(session.settingsPath);
  // Two control bytes put into the school name before WriteIni is called.
  session.settings.schoolName = "Lane\x01\x02 School";
  dialogs.expect("Pavolistra Settings Problem");
  WriteIni(session);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // Each control byte is shown as '?' in the box.
  EXPECT_EQ(dialogs.shown[0].lines[6], "TN=Lane?? School");
  EXPECT_EQ(ReadBytes(session.settingsPath), before);
}

}  // namespace
}  // namespace pv::test
