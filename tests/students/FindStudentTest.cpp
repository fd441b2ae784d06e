/*
 * Tests the two student searches: the walk over the display's sorted name list and number table,
 * and the search through every year and location folder on disk. FindSelectTest fills the
 * session's tables directly and records each name-list index the walk passes to the display
 * callback. SearchAllYearsTest writes encoded records into year and STUDIO folders and checks
 * which records are offered, in what order, and that files end unlocked and unchanged. In every
 * test the expected input and boxes are queued in the scripted dialogs first, then the search
 * runs, then the test checks that the whole script was used.
 */
#include "students/FindStudent.h"

#include <gtest/gtest.h>

#include "Processes.h"
#include "ProgramFolderTest.h"
#include "records/FileNames.h"
#include "students/StudentRecord.h"

namespace pv::test {
namespace {

// Builds a students file's bytes by encoding one default new record per pair, changing only name
// and number, and placing the records back to back in list order.
std::string StudentBytes(std::initializer_list<std::pair<std::int16_t, const char*>> students) {
  std::string bytes;
  for (const auto& [number, name] : students) {
    StudentRecord record = NewStudentRecord(name, Settings{}, 0);
    record.StudentNumber = number;
    bytes += EncodeStudentRecord(record);
  }
  return bytes;
}

// The name list and number table as the display builds them, without a file.
struct FindSelectTest : ProgramFolderTest {
  // Name-list positions the walk displayed, in call order; the cases compare against this.
  std::vector<int> shownIndexes;

  FindSelectTest() {
    // Records 1 to 5; the list in alphabetical order.
    session.studentTables.StudentNumberTable = {0, 10, 11, 20, 21, 30};
    // Each pair is a name and its record number, and the walk reports the pair's position in this
    // list, not the record number. The two equal names differ only by record, so a number must
    // pick the right one.
    session.studentTables.nameList = {
        {"Ang, Alan", 1}, {"Lee, Sam", 3}, {"Lee, Sam", 4}, {"Ng, Al", 2}, {"smith, Ida", 5}};
    // Matches the five records above.
    session.studentCount = 5;
  }
  // The typed answer is queued before the call because the scripted dialogs answer boxes in queue
  // order; nullopt plays a cancelled input box.
  void Find(std::optional<std::string> typed) {
    dialogs.expectInput(std::move(typed));
    FindSelectAStudent(session, [&](int i) { shownIndexes.push_back(i); });
  }
};

struct FindCase {
  const char* name;
  std::optional<std::string> typed;
  std::vector<Answer> foundAnswers;  // to each "Found this Student - Ok?" box
  // Name-list indexes the callback must receive, in order.
  std::vector<int> shown;
  std::vector<std::string> otherBoxes;  // titles of the boxes after the walk
};

TEST_F(FindSelectTest, TheWalkShowsWhatWasAskedFor) {
  // Worked traces: "11" is record 2 in the number table, which is list index 3. "S" shows index 4
  // without a confirm box, even though index 1 contains an S, so one letter matches only the first
  // letter of a name. "al" matches index 0 and index 3 regardless of case. The first No moves on
  // and the Yes stops at index 3. The last two cases end with nothing shown and no box.
  const std::vector<FindCase> cases = {
      {"a number shows the item carrying its record, not a name containing it", "11", {}, {3}, {}},
      {"of two students named alike, the one with that number", "21", {}, {2}, {}},
      {"a leading number with text after it", "20 Lee", {}, {1}, {}},
      {"a number nobody has", "99", {}, {}, {"Data Entry Problem"}},
      {"one letter, either case", "S", {}, {4}, {}},
      {"one letter nobody's name begins with", "q", {}, {}, {"Data Entry Problem"}},
      {"text: No goes on, Yes stops", "al", {Answer::No, Answer::Yes}, {0, 3}, {}},
      {"text: No to every one", "LEE", {Answer::No, Answer::No}, {1, 2}, {"Data Entry Problem"}},
      {"text found nowhere", "xyz", {}, {}, {"Data Entry Problem"}},
      {"cancelled", std::nullopt, {}, {}, {}},
      {"empty", "", {}, {}, {}},
      {"a number above 32000", "40000", {}, {}, {}},
      {"a negative number", "-3", {}, {}, {}},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture lives across all cases, so the recorded indexes and boxes are cleared before
    // each case.
    shownIndexes.clear();
    dialogs.shown.clear();
    for (Answer a : c.foundAnswers) dialogs.expect("Found this Student - Ok?", a);
    // Boxes after the walk are queued after the confirm answers, so their order is checked too.
    for (const std::string& title : c.otherBoxes) dialogs.expect(title);
    Find(c.typed);
    EXPECT_EQ(shownIndexes, c.shown);
    EXPECT_TRUE(dialogs.done());
  }
  // Input boxes pile up across the cases, and the first one is enough to check the title.
  ASSERT_FALSE(dialogs.inputsShown.empty());
  EXPECT_EQ(dialogs.inputsShown[0].title, "Find/Display Another Student - Current Year/Studio");
}

TEST_F(FindSelectTest, TheFoundBoxRepeatsTheTextInUpperCase) {
  dialogs.expect("Found this Student - Ok?", Answer::Yes);
  Find("smi");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // The typed "smi" comes back upper-cased inside the confirm text.
  EXPECT_EQ(dialogs.shown[0].text(),
            "IS THIS THE CORRECT STUDENT?\r\n\r\n(If No, Pavolistra will continue the search for SMI).");
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
}

// A program folder with the Practice Year, two years of two Locations each
// (one Location folder missing) and a year whose folder is missing altogether.
struct SearchAllYearsTest : ProgramFolderTest {
  // Path of a students file: year folder, then STUDIO plus the location number, then the students
  // file name.
  std::filesystem::path Students(const std::string& year, int location) const {
    return folder.path() / year / ("STUDIO" + std::to_string(location)) / kStudentsFile.name;
  }
  void Put(const std::string& year, int location, const std::string& bytes) {
    // Only folders that are Put are created, which is how the missing Location folder and the
    // missing year folder are made.
    std::filesystem::create_directories(Students(year, location).parent_path());
    WriteBytes(Students(year, location), bytes);
  }
  SearchAllYearsTest() {
    Settings& s = session.settings;
    s.yearNames = {};
    // Slot 0 holds the Practice Year, which the search must skip.
    s.yearNames[0] = "0000-00";
    s.yearNames[1] = "2025-26";
    s.yearNames[2] = "2026-27";
    s.yearNames[3] = "2027-28";
    // With two locations, the second year has only STUDIO1 and the last year has no folder.
    s.locationCount = 2;
    s.yearName = "2026-27";
    s.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(s);
    // Any nonzero count will do; a count of 0 makes the search return Nothing.
    session.studentCount = 1;
    Put("0000-00", 1, StudentBytes({{1, "Rivera, Practice"}}));
    Put("2025-26", 1, StudentBytes({{10, "Adams, Ann"}, {11, "Rivera, Luis"}}));
    Put("2025-26", 2, StudentBytes({{12, "rivera, rosa"}}));
    Put("2026-27", 1, StudentBytes({{11, "Rivera, Luis"}, {13, "Baker, Bo"}}));
  }
  SearchResult Search(std::optional<std::string> typed) {
    dialogs.expectInput(std::move(typed));
    return SearchAllYears(session);
  }
};

// Years are searched in slot order and locations in ascending order. The first match is in the
// first year's STUDIO1, and after No the lower-case name in STUDIO2 matches too, so the match
// ignores case. The name without "rivera" is never offered.
TEST_F(SearchAllYearsTest, EveryYearAndLocationIsSearchedUntilTheUserSaysYes) {
  dialogs.expect("Found This Student - Ok?", Answer::No);
  dialogs.expect("Found This Student - Ok?", Answer::Yes);
  EXPECT_EQ(Search("RIVERA"), SearchResult::Found);
  EXPECT_TRUE(dialogs.done());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].lines[0], "Found: 11, Rivera, Luis in 2025-26, Studio 1.")
      << "the Practice Year is not searched";
  EXPECT_EQ(dialogs.shown[1].text(),
            "Found: 12, rivera, rosa in 2025-26, Studio 2.\r\n\r\nIs this the one you were looking for?\r\n\r\n"
            "If No, Pavolistra will continue the search.");
  EXPECT_FALSE(dialogs.busyPointer);
  // The other process can take the lock while the answer is awaited, so the file is not held
  // during the question.
  EXPECT_TRUE(OtherProcessCanLock(Students("2025-26", 2))) << "the lock is let go before the question";
}

// Three No answers use up all matches, the last one in the current year's STUDIO1. The search then
// reports completion, and the test checks that absent folders were not created and that the bytes
// were not rewritten.
TEST_F(SearchAllYearsTest, SearchingEverythingReadsOnlyAndCreatesNothing) {
  const std::string before = ReadBytes(Students("2025-26", 1));
  for (int i = 0; i < 3; ++i) dialogs.expect("Found This Student - Ok?", Answer::No);
  dialogs.expect("Search Complete!");
  EXPECT_EQ(Search("rivera"), SearchResult::SearchedAll);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.back().text(), "All years and studios were searched.");
  EXPECT_EQ(dialogs.shown[2].lines[0], "Found: 11, Rivera, Luis in 2026-27, Studio 1.");
  EXPECT_FALSE(std::filesystem::exists(Students("2026-27", 2).parent_path()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "2027-28"));
  EXPECT_EQ(ReadBytes(Students("2025-26", 1)), before);
  EXPECT_FALSE(dialogs.busyPointer);
  for (const char* year : {"2025-26", "2026-27"}) EXPECT_TRUE(OtherProcessCanLock(Students(year, 1)));
}

// The lock held by the other process makes the search show the sharing message. That box's
// callback lets the lock go, so after Ok the blocked file is read and its record is offered.
TEST_F(SearchAllYearsTest, AFileAnotherWorkstationHoldsIsWaitedFor) {
  LockHolder other(Students("2025-26", 2));
  ASSERT_TRUE(other.locked());
  dialogs.expect("Found This Student - Ok?", Answer::No);
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  dialogs.expect("Found This Student - Ok?", Answer::Yes);
  EXPECT_EQ(Search("rivera"), SearchResult::Found);
  EXPECT_TRUE(dialogs.done());
}

// No sharing message is queued, so a wait on this session's own lock would break the script. The
// session still holds its lock afterwards.
TEST_F(SearchAllYearsTest, TheActiveFileHeldByThisWorkstationIsReadThroughItsHold) {
  session.studentFile.open(session.dataFolder / kStudentsFile.name, kStudentRecordLength);
  session.studentFile.lock(dialogs);
  for (int i = 0; i < 2; ++i) dialogs.expect("Found This Student - Ok?", Answer::No);
  dialogs.expect("Found This Student - Ok?", Answer::Yes);
  EXPECT_EQ(Search("rivera"), SearchResult::Found);
  EXPECT_TRUE(dialogs.done());
  EXPECT_TRUE(session.StudentFileLocked());
}

// An empty answer, a cancel and a zero student count each return Nothing without showing any
// message box.
TEST_F(SearchAllYearsTest, NothingIsSearchedWithoutAnAnswerOrWithoutStudents) {
  EXPECT_EQ(Search(""), SearchResult::Nothing);
  EXPECT_EQ(Search(std::nullopt), SearchResult::Nothing);
  session.studentCount = 0;
  EXPECT_EQ(Search("rivera"), SearchResult::Nothing);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace pv::test
