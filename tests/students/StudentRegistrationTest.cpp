// Students entering and leaving STUDENTS.DAT: registration with the shared
// number counter, transfer, and the two deletes, with the side files they keep.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "TempFolder.h"
#include "billing/LedgerFile.h"
#include "dataset/FolderCheck.h"
#include "dataset/NewDataFolder.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"
#include "records/StudentLookup.h"
#include "students/LastNumbers.h"
#include "students/StudentDeletion.h"
#include "students/StudentRegistration.h"

namespace pv::test {
namespace {

// The person at another workstation: Ok to every box (the file-in-use box
// retries), and nothing else asked.
class PatientDialogs : public Dialogs {
 public:
  Answer show(const MessageBox&) override { return Answer::Ok; }
  // The forked runs name each student directly, so no input box is expected. Answering with
  // nothing returns at once rather than waiting.
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

// Lets the folder check's report be compared as one string, where empty means it listed no
// problem.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

struct StudentRegistration : RecordDisplayFixture {
  // The students file lives in the year's data folder. The number counters and the registration
  // dates sit in the base folder, outside any one year's folder.
  std::filesystem::path Students() const { return session.dataFolder / kStudentsFile.name; }
  std::filesystem::path Numbers() const { return folder / kLastNumbersFile.name; }
  std::filesystem::path Dates() const { return folder / kStudentRegistrationFile.name; }
  StudentRecord Student(std::int16_t number, const std::string& name) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    return s;
  }
  // The counter file holds two CRLF-ended lines: the student counter, then the family counter that
  // NumberKind::Family advances. Opening and closing the student file sets studentCount. Copying
  // it to knownStudentCount means the network check starts seeing no change.
  void Start(const std::vector<StudentRecord>& students, const char* lastNumbers = "0\r\n0\r\n") {
    WriteStudents(Students(), students);
    WriteBytes(Numbers(), lastNumbers);
    WriteMissingDataFolderFiles(session);
    OpenStudent(session);
    session.studentFile.close();
    LoadStudentTables(session);
    session.knownStudentCount = session.studentCount;
  }
  std::vector<std::int16_t> NumbersOnDisk() {
    std::vector<std::int16_t> numbers;
    const std::string bytes = ReadBytes(Students());
    // Only whole records are read, so a trailing partial record is left out.
    for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength)
      numbers.push_back(DecodeStudentRecord(bytes.substr(at, kStudentRecordLength)).StudentNumber);
    return numbers;
  }
  std::vector<std::int16_t> DatesOnFile() {
    std::vector<std::int16_t> numbers;
    std::error_code ec;
    // A missing registration dates file reads as no entries.
    if (!std::filesystem::exists(Dates(), ec)) return numbers;
    const std::string bytes = ReadBytes(Dates());
    for (std::size_t at = 0; at + kRegistrationRecordLength <= bytes.size(); at += kRegistrationRecordLength)
      numbers.push_back(DecodeRegistrationRecord(bytes.substr(at, kRegistrationRecordLength)).number);
    return numbers;
  }
};

// With the counter at 0 the new student becomes number 1 and is stored with exactly the
// NewStudentRecord defaults. Only the student line of the counter is rewritten; the family line
// stays 0.
TEST_F(StudentRegistration, TheFirstStudentTakesNumberOneAndTheCounterIsRewritten) {
  Start({});
  dialogs.expectInput("Whitcombe, Rosalind");
  EXPECT_EQ(RegisterNewStudent(session), 1);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "Register New Student No. 1");
  EXPECT_EQ(ReadBytes(Numbers()), "1\r\n0\r\n");
  const StudentRecord s = StudentOnDisk(Students(), 1);
  EXPECT_EQ(s, [&] { return Student(1, "Whitcombe, Rosalind"); }());
  EXPECT_EQ(DatesOnFile(), std::vector<std::int16_t>{1});
  // The lookup table and the known count are updated in step with the file.
  EXPECT_EQ(session.studentTables.StudentNumberTable.back(), 1);
  EXPECT_EQ(session.knownStudentCount, 1);
  EXPECT_EQ(Joined(CheckDataFolder(session.dataFolder)), "");
}

TEST_F(StudentRegistration, ANumberAboveTheCounterIsWarnedOfAndCancelLeavesAllAsItWas) {
  // The file already holds student 50, above the counter of 12, so the next number 13 is flagged
  // as possibly wrong. The warning defaults to Cancel and beeps twice. Cancelling writes no
  // counter, record or date.
  Start({Student(50, "Berg, Tom")}, "12\r\n3\r\n");
  dialogs.expect("  IMPORTANT WARNING!", Answer::Cancel);
  EXPECT_EQ(RegisterNewStudent(session), 0);
  EXPECT_TRUE(dialogs.done());
  EXPECT_NE(dialogs.shown.at(0).text().find("(13) may not be correct"), std::string::npos);
  EXPECT_EQ(dialogs.shown.at(0).defaultButton, Answer::Cancel);
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_EQ(ReadBytes(Numbers()), "12\r\n3\r\n");
  EXPECT_EQ(NumbersOnDisk(), std::vector<std::int16_t>{50});
  EXPECT_TRUE(DatesOnFile().empty());
}

// The Practice Year draws from 0000-00.DAT, makes no number check, and keeps
// StRD.dat as it was: the real years may hold the same numbers.
TEST_F(StudentRegistration, ThePracticeYearUsesItsOwnCounterAndNoRegistrationDates) {
  session.settings.yearName = kPracticeYear;
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  WriteBytes(folder / kPracticeNumbersFile.name, "7\r\n2\r\n");
  Start({Student(50, "Berg, Tom")}, "100\r\n100\r\n");
  dialogs.expectInput("Lane, Ada");
  // RegisterNewStudent returns the record position, here 2, while the student takes number 8 from
  // the practice counter. No warning appears even though 50 is already on file.
  EXPECT_EQ(RegisterNewStudent(session), 2);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(folder / kPracticeNumbersFile.name), "8\r\n2\r\n");
  EXPECT_EQ(ReadBytes(Numbers()), "100\r\n100\r\n");
  EXPECT_EQ(NumbersOnDisk(), (std::vector<std::int16_t>{50, 8}));
  EXPECT_TRUE(DatesOnFile().empty());
}

TEST_F(StudentRegistration, ANameThatIsNotLastCommaBlankFirstIsRefusedAndNothingWritten) {
  const struct {
    const char* name;
    const char* firstLine;
  } cases[] = {
      {" Lane, Ada", "You can't have a space before the last name."},
      {"Lane Ada", "You must have a comma and space"},
      {"Lane,Ada", "You must have a comma and space"},
  };
  // Each refusal comes before a number is taken, so the counter file stays at 0.
  Start({});
  for (const auto& c : cases) {
    dialogs.expectInput(c.name);
    dialogs.expect("Data Entry Problem");
    EXPECT_EQ(RegisterNewStudent(session), 0) << c.name;
    EXPECT_NE(dialogs.shown.back().text().find(c.firstLine), std::string::npos) << c.name;
  }
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Numbers()), "0\r\n0\r\n");
  EXPECT_TRUE(NumbersOnDisk().empty());
}

// A 16-bit number: a family's payments carry minus its number, so nothing
// above 32000 is issued, and the counter is left as it stood.
TEST_F(StudentRegistration, NoNumberAbove32000IsIssued) {
  // A counter at 32000 would give 32001, which is refused. The family counter on the second line
  // still advances from 5 to 6, and only that line changes.
  Start({}, "32000\r\n5\r\n");
  dialogs.expectInput("Lane, Ada");
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(RegisterNewStudent(session), 0);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Numbers()), "32000\r\n5\r\n");
  EXPECT_TRUE(NumbersOnDisk().empty());
  EXPECT_EQ(TakeNextNumber(session, Numbers(), NumberKind::Family), 6);
  EXPECT_EQ(ReadBytes(Numbers()), "32000\r\n6\r\n");
}

TEST_F(StudentRegistration, ReadOnlyAccessRegistersNothing) {
  Start({});
  session.accessMode = AccessMode::ReadOnly;
  // Read-only access is refused before any input box is shown.
  dialogs.expect("Access Problem");
  EXPECT_EQ(RegisterNewStudent(session), 0);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Numbers()), "0\r\n0\r\n");
}

// Two workstations registering at the same moment: each number is issued
// once and each student is kept.
TEST_F(StudentRegistration, TwoProcessesRegisteringAtOnceKeepEveryStudent) {
  // Each child builds its own Session on the same data folder, registers 20 students through
  // NewStudent and reports success by exit status; _exit skips exit handlers in the child. The
  // parent then expects 40 records numbered 1 to 40 with no gap or repeat, the counter at 40, one
  // date entry each and a clean folder check.
  Start({});
  std::vector<pid_t> children;
  for (int w = 0; w < 2; ++w) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PatientDialogs patient;
      FixedClock childClock;
      Session other(patient, childClock);
      other.settings = session.settings;
      other.dataFolder = session.dataFolder;
      int registered = 0;
      for (int i = 0; i < 20; ++i)
        if (NewStudent(other, "Workstation" + std::to_string(w) + ", Student " + std::to_string(i)) > 0)
          ++registered;
      other.studentFile.close();
      _exit(registered == 20 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::int16_t> numbers = NumbersOnDisk();
  ASSERT_EQ(numbers.size(), 40u);
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < 40; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(ReadBytes(Numbers()), "40\r\n0\r\n");
  EXPECT_EQ(DatesOnFile().size(), 40u);
  EXPECT_EQ(Joined(CheckDataFolder(session.dataFolder)), "");
}

// Five students numbered 11 to 15, each with a registration date, plus a ledger file for student
// 13. Deleting record 3 can then be seen to remove its date entry and its ledger.
struct PermanentDelete : StudentRegistration {
  void SetUp() override {
    Start({Student(11, "Able, Ann"), Student(12, "Berg, Tom"), Student(13, "Cole, \"Kit\" Jo"),
           Student(14, "Dunn, Eve"), Student(15, "Eads, Max")},
          "15\r\n0\r\n");
    std::string dates;
    for (std::int16_t n = 11; n <= 15; ++n) {
      RegistrationRecord entry;
      entry.number = n;
      entry.registrationDate = clock.today();
      dates += EncodeRegistrationRecord(entry);
    }
    WriteBytes(Dates(), dates);
    WriteBytes(LedgerPath(session, AccountKind::Student, 13), std::string(34, '\0'));
  }
  // The file of friends sits in its own folder under the base folder. The deleted-students list is
  // a text file in the year's data folder.
  std::filesystem::path Friends() const { return folder / kFriendsFolder / kFriendsFile.name; }
  std::filesystem::path Deleted() const { return session.dataFolder / kDeletedStudentsFile.name; }
};

// Yes at the options box keeps the student in the file of friends; the No case below keeps none.
TEST_F(PermanentDelete, RecordThreeOfFiveGoesAndTheLaterOnesMoveUpKeepingTheirNumbers) {
  const StudentRecord third = StudentOnDisk(Students(), 3);
  dialogs.expect("Delete A Student - Options", Answer::Yes);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Done");
  EXPECT_TRUE(PermanentlyDeleteStudent(session, 3, third));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(NumbersOnDisk(), (std::vector<std::int16_t>{11, 12, 14, 15}));
  EXPECT_EQ(StudentOnDisk(Students(), 3).StudentName, "Dunn, Eve");
  // The double quote of the name is kept as a single quote in the text file.
  EXPECT_EQ(ReadBytes(Deleted()), "\"Cole, 'Kit' Jo, No. 13, 12-12-2026\"\r\n");
  EXPECT_EQ(DatesOnFile(), (std::vector<std::int16_t>{11, 12, 14, 15}));
  EXPECT_FALSE(std::filesystem::exists(LedgerPath(session, AccountKind::Student, 13)));
  const std::string friends = ReadBytes(Friends());
  ASSERT_EQ(friends.size(), kStudentRecordLength);
  const StudentRecord kept = DecodeStudentRecord(friends);
  EXPECT_EQ(kept.StudentName, third.StudentName);
  // The friends copy carries codes ZZZZ and a deletion note. It also holds the deletion day number
  // as whole money units in StudentTuition, and its measurements are cleared.
  EXPECT_EQ(kept.Codes, "ZZZZ");
  EXPECT_EQ(kept.Miscellaneous, "Deleted Dec 12 2026");
  EXPECT_EQ(kept.StudentTuition, Money{static_cast<std::int64_t>(clock.today()) * 10000});
  EXPECT_EQ(kept.Bust, "");
  // The table keeps a leading 0 entry followed by the numbers in file order, so record n's number
  // is at index n.
  EXPECT_EQ(session.studentCount, 4);
  EXPECT_EQ(session.knownStudentCount, 4);
  EXPECT_EQ(session.studentTables.StudentNumberTable, (std::vector<std::int16_t>{0, 11, 12, 14, 15}));
  EXPECT_EQ(Joined(CheckDataFolder(session.dataFolder)), "");
}

TEST_F(PermanentDelete, NoAnswerKeepsNoFriendAndThePracticeYearKeepsTheRegistrationDates) {
  // Switches to the practice year with a copy of the same students. The registration dates in the
  // base folder must stay untouched, and No leaves no friends file.
  session.settings.yearName = kPracticeYear;
  const std::filesystem::path practice = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(practice);
  std::filesystem::copy_file(Students(), practice / kStudentsFile.name);
  session.dataFolder = practice;
  const std::string dates = ReadBytes(Dates());
  dialogs.expect("Delete A Student - Options", Answer::No);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Done");
  EXPECT_TRUE(PermanentlyDeleteStudent(session, 2, StudentOnDisk(Students(), 2)));
  EXPECT_EQ(NumbersOnDisk(), (std::vector<std::int16_t>{11, 13, 14, 15}));
  EXPECT_EQ(ReadBytes(Dates()), dates);
  EXPECT_FALSE(std::filesystem::exists(Friends()));
}

// Four refusals in turn: Cancel at the options box, Cancel at the warning, a credit card status of
// 1, and read-only access. None of them touches the file or the deleted list.
TEST_F(PermanentDelete, CancelOrReadOnlyOrACreditCardLeavesTheStudent) {
  const std::string before = ReadBytes(Students());
  StudentRecord third = StudentOnDisk(Students(), 3);
  dialogs.expect("Delete A Student - Options", Answer::Cancel);
  EXPECT_FALSE(PermanentlyDeleteStudent(session, 3, third));
  dialogs.expect("Delete A Student - Options", Answer::Yes);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Cancel);
  EXPECT_FALSE(PermanentlyDeleteStudent(session, 3, third));
  third.CreditCardStatus = "1";
  dialogs.expect("Delete Student - Problem");
  EXPECT_FALSE(PermanentlyDeleteStudent(session, 3, third));
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_FALSE(PermanentlyDeleteStudent(session, 3, StudentOnDisk(Students(), 3)));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Students()), before);
  EXPECT_EQ(ReadBytes(Deleted()), "");
}

// What the disabled menu commands would refuse is refused on the record as it
// stands under the lock (the hidden access, or another workstation's change).
TEST_F(PermanentDelete, AStudentWithClassesOrAFamilyOnDiskIsNotRemoved) {
  // The changed record is written straight to disk while the caller still passes the same number
  // and position. The refusal therefore has to come from rereading record 3.
  for (const bool family : {false, true}) {
    StudentRecord third = StudentOnDisk(Students(), 3);
    if (family) third.FamilyNumber = 4; else { third.classSlots[0] = 1; third.classSlots[1] = 1; }
    std::string bytes = ReadBytes(Students());
    bytes.replace(2 * kStudentRecordLength, kStudentRecordLength, EncodeStudentRecord(third));
    WriteBytes(Students(), bytes);
    dialogs.expect("Data Entry Problem");
    EXPECT_FALSE(RemoveStudent(session, 13, 3, true));
    EXPECT_EQ(ReadBytes(Students()), bytes);
  }
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Deleted()), "");
  EXPECT_FALSE(std::filesystem::exists(Friends()));
}

// The student the user chose to keep is never lost: when the copy to the file
// of friends fails, nothing is deleted.
TEST_F(PermanentDelete, ACopyToTheFileOfFriendsThatFailsStopsTheDelete) {
  const std::string before = ReadBytes(Students());
  // A plain file where the friends folder belongs makes creating that folder fail.
  WriteBytes(folder / kFriendsFolder, "a file where the folder should be");
  dialogs.expect("Pavolistra File Problem");
  EXPECT_FALSE(RemoveStudent(session, 13, 3, true));
  EXPECT_EQ(ReadBytes(Students()), before);
  EXPECT_EQ(ReadBytes(Deleted()), "");
  EXPECT_TRUE(std::filesystem::exists(LedgerPath(session, AccountKind::Student, 13)));
  EXPECT_EQ(DatesOnFile().size(), 5u);
}

TEST_F(PermanentDelete, TheFolderOfFriendsIsMadeWhenMissingAndFoundByNumberWhenRecordsMoved) {
  // Student 14 sits at record 4, yet it is removed by number and copied into the newly made
  // friends folder.
  EXPECT_TRUE(RemoveStudent(session, 14, 2, true));  // record 2 holds another student now
  EXPECT_EQ(NumbersOnDisk(), (std::vector<std::int16_t>{11, 12, 13, 15}));
  EXPECT_EQ(DecodeStudentRecord(ReadBytes(Friends())).StudentNumber, 14);
}

// A second real process killed at every moment of the delete: STUDENTS.DAT is
// always the old file or the new one, whole.
TEST_F(PermanentDelete, KilledAtAnyMomentTheFileIsTheOldOrTheNewWhole) {
  // 3000 records make a 1,800,000-byte file, so the rewrite lasts long enough for a kill to land
  // during it.
  std::vector<StudentRecord> many;
  for (int n = 1; n <= 3000; ++n) many.push_back(Student(static_cast<std::int16_t>(n), "Many, No " + std::to_string(n)));
  WriteStudents(Students(), many);
  const std::string old = ReadBytes(Students());
  std::string removed = old;
  removed.erase(2 * kStudentRecordLength, kStudentRecordLength);
  int sawOld = 0;
  int sawNew = 0;
  // Delays step by 1500 microseconds up to 60000, and the loop stops early once each outcome has
  // been seen three times.
  for (int delay = 0; delay <= 60000 && (sawOld < 3 || sawNew < 3); delay += 1500) {
    WriteBytes(Students(), old);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PatientDialogs patient;
      FixedClock childClock;
      Session other(patient, childClock);
      other.settings = session.settings;
      other.dataFolder = session.dataFolder;
      RemoveStudent(other, 3, 3, false);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    // SIGKILL gives the child no chance to clean up, so any temporary file it was writing stays
    // behind.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string now = ReadBytes(Students());
    ASSERT_TRUE(now == old || now == removed) << "after " << delay << " microseconds: " << now.size() << " bytes";
    (now == old ? sawOld : sawNew)++;
  }
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  // A temporary file left by a killed delete is simply overwritten by the next.
  WriteBytes(Students(), old);
  // Reopening refreshes the count after the file was put back to its old contents.
  OpenStudent(session);
  session.studentFile.close();
  EXPECT_TRUE(RemoveStudent(session, 3, 3, false));
  EXPECT_EQ(ReadBytes(Students()), removed);
}

// Another workstation deletes a student and registers one: the count is as it
// was, but the records moved, and this workstation's tables follow before its
// next command.
TEST_F(PermanentDelete, TablesAreBuiltAgainWhenAnotherWorkstationReplacedTheFile) {
  // A second Session stands for another workstation. It deletes student 12 and registers Zorn as
  // 16, so the count stays 5 even though the records moved.
  ScriptedDialogs otherPerson;
  FixedClock otherClock;
  Session other(otherPerson, otherClock);
  other.settings = session.settings;
  other.dataFolder = session.dataFolder;
  LoadStudentTables(other);
  ASSERT_TRUE(RemoveStudent(other, 12, 2, false));
  ASSERT_GT(NewStudent(other, "Zorn, Una"), 0);
  other.studentFile.close();
  ASSERT_EQ(session.knownStudentCount, 5);
  // The count matches, yet the tables are rebuilt to follow the replaced file, and no box is
  // shown.
  CheckNetworkCounts(session);
  EXPECT_TRUE(dialogs.shown.empty()) << "the count did not change: nothing to announce";
  EXPECT_EQ(session.studentTables.StudentNumberTable, (std::vector<std::int16_t>{0, 11, 13, 14, 15, 16}));
}

TEST_F(PermanentDelete, TheHiddenCodeDiffersFromStudentToStudent) {
  std::set<std::string> codes;
  // Students 1 to 200 must give 200 distinct codes.
  for (std::int16_t n = 1; n <= 200; ++n) codes.insert(HiddenDeleteCode(n));
  EXPECT_EQ(codes.size(), 200u);
}

struct TemporaryDelete : StudentRegistration {};

TEST_F(TemporaryDelete, MarksTheStudentWithTAndRefusesOneWithAClass) {
  StudentRecord withClass = Student(2, "Berg, Tom");
  withClass.classSlots[0] = 1;
  withClass.classSlots[1] = 1;
  Start({Student(1, "Able, Ann"), withClass}, "2\r\n0\r\n");
  std::int64_t r = 2;
  dialogs.expect("Data Entry Problem");
  // A student with a class is refused before any confirmation box appears.
  EXPECT_FALSE(TemporarilyDeleteStudent(session, r, withClass));
  r = 1;
  dialogs.expect("Temporarily Delete", Answer::Cancel);
  EXPECT_FALSE(TemporarilyDeleteStudent(session, r, StudentOnDisk(Students(), 1)));
  EXPECT_EQ(StudentOnDisk(Students(), 1).Codes, "%");
  dialogs.expect("Temporarily Delete", Answer::Ok);
  EXPECT_TRUE(TemporarilyDeleteStudent(session, r, StudentOnDisk(Students(), 1)));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(StudentOnDisk(Students(), 1).Codes, "t");
  // The confirmation text tells the user how to undo a temporary delete.
  EXPECT_NE(dialogs.shown.at(1).text().find("erase the \" t \" code."), std::string::npos);
}

struct Transfer : StudentRegistration {
  // The source year's data folder for studio 2 of 2007-08.
  std::filesystem::path Other() { return OtherDataFolder(session, "2007-08", 2); }
  void SetUp() override {
    // The year names and the studio count decide what a transfer may name. The practice year is
    // refused, and studio 3 is out of range with two studios.
    session.settings.yearNames[0] = "0000-00";
    session.settings.yearNames[1] = "2007-08";
    session.settings.yearNames[2] = "2008-09";
    session.settings.locationCount = 2;
    std::filesystem::create_directories(Other());
    // Kim carries tuition, a family, one class, a balance owed in category 2 and weekly minutes,
    // all of which the transfer must drop.
    StudentRecord kim = Student(77, "Park, Kim");
    kim.StudentTuition = Money{500000};
    kim.FamilyNumber = 3;
    kim.classSlots[0] = 1;
    kim.classSlots[1] = 4;
    kim.CategoryBalance[2] = Money{10000};
    kim.CategoryStatus[2] = '+';
    kim.weeklyMinutes = 60;
    kim.Address = "4 Elm St";
    kim.Bust = "30";
    WriteStudents(Other() / kStudentsFile.name, {Student(76, "Other, One"), kim});
    Start({Student(5, "Able, Ann")}, "100\r\n0\r\n");
  }
  // The three inputs answer student number, year and studio, and Yes confirms the box announcing
  // the search.
  void Ask(const std::string& number, const std::string& year, const std::string& studio) {
    dialogs.expectInput(number);
    dialogs.expectInput(year);
    dialogs.expectInput(studio);
    dialogs.expect("Transfer A Student", Answer::Yes);
  }
};

TEST_F(Transfer, TheStudentArrivesWithNoClassesNoFamilyAndABlankLedger) {
  Ask("77", "2007-08", "2");
  // A second Yes confirms the named student in a box that defaults to No, and a last box reports
  // the result.
  dialogs.expect("Transfer A Student", Answer::Yes);
  dialogs.expect("Transfer A Student");
  EXPECT_EQ(TransferStudent(session), 2);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.shown.at(0).lines, (std::vector<std::string>{"About to look for Student 77", "in 2007-08, Studio2."}));
  EXPECT_EQ(dialogs.shown.at(1).lines.at(0), "Transfer Park, Kim                     ");
  EXPECT_EQ(dialogs.shown.at(1).defaultButton, Answer::No);
  EXPECT_EQ(dialogs.shown.at(2).lines.at(0), "Park, Kim has");
  const StudentRecord kim = StudentOnDisk(Students(), 2);
  // Number, address and measurements carry over. Money, family, classes and minutes start fresh,
  // and category 2 returns to V. The counter is untouched because the number comes with the
  // student.
  EXPECT_EQ(kim.StudentNumber, 77);
  EXPECT_EQ(kim.Address, "4 Elm St");
  EXPECT_EQ(kim.Bust, "30");
  EXPECT_EQ(kim.StudentTuition, Money{});
  EXPECT_EQ(kim.FamilyNumber, 0);
  EXPECT_EQ(ClassCount(kim), 0);
  EXPECT_EQ(kim.weeklyMinutes, 0);
  EXPECT_EQ(kim.CategoryBalance[2], Money{});
  EXPECT_EQ(kim.CategoryStatus[2], 'V');
  EXPECT_EQ(ReadBytes(Numbers()), "100\r\n0\r\n");
  EXPECT_EQ(Joined(CheckDataFolder(session.dataFolder)), "");
}

// Each case stops at the first bad answer. Numbers 0 and 32001 are out of range, and 5 is already
// registered here. A malformed year and the practice year are refused, 2005-06 is not among the
// year names, and studio 3 exceeds the two studios.
TEST_F(Transfer, RefusalsAndANumberNotFound) {
  const struct {
    std::vector<const char*> answers;
    const char* problem;
  } cases[] = {
      {{"0"}, "No such student number."},
      {{"32001"}, "No such student number."},
      {{"5"}, "Student 5 is already registered."},
      {{"77", "2007-8"}, "That is not a valid year for a transfer."},
      {{"77", "0000-00"}, "That is not a valid year for a transfer."},
      {{"77", "2005-06"}, "Can't find such a year."},
      {{"77", "2007-08", "3"}, "That is not a valid Studio Number."},
  };
  for (const auto& c : cases) {
    for (const char* answer : c.answers) dialogs.expectInput(answer);
    dialogs.expect("Data Entry Problem");
    EXPECT_EQ(TransferStudent(session), 0) << c.problem;
    EXPECT_NE(dialogs.shown.back().text().find(c.problem), std::string::npos) << c.problem;
  }
  // Student 78 is absent from the source file, so the search ends in a problem box and nothing is
  // added.
  Ask("78", "2007-08", "2");
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(TransferStudent(session), 0);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(NumbersOnDisk(), std::vector<std::int16_t>{5});
}

}  // namespace
}  // namespace pv::test
