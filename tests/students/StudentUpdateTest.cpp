// Saving the Student Record Display's edits: only the fields it edited reach
// the record, and only the record that still holds the student.
#include <gtest/gtest.h>

#include "StudentFileBytes.h"
#include "ProgramFolderTest.h"
#include "Processes.h"
#include "records/FileNames.h"
#include "students/StudentUpdate.h"

namespace pv::test {
namespace {

// Every test gets a data folder inside the fixture's program folder, and helpers that write a
// whole student file and read back one record by its 1-based record number.
struct StudentUpdateTest : ProgramFolderTest {
  StudentUpdateTest() {
    // create_directories makes the data folder before any test writes the student file into it.
    session.dataFolder = folder / "data";
    std::filesystem::create_directories(session.dataFolder);
  }
  std::filesystem::path File() const { return session.dataFolder / kStudentsFile.name; }
  // Each student starts from NewStudentRecord's defaults for the session settings and the clock's
  // day, so the tests can rebuild the expected record field by field.
  StudentRecord Student(std::int16_t number, const std::string& name) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    return s;
  }
  void Write(const std::vector<StudentRecord>& students) { WriteStudents(File(), students); }
  StudentRecord OnDisk(std::int64_t r) { return StudentOnDisk(File(), r); }
};

// Each case sets one numbered entry from typed text. Exactly that field must then be marked
// changed, and after applying it must hold the converted value. "45.10" becomes Money{451000} at
// ten thousand per unit. An emptied Codes entry stores "%". "--" empties Bust, yet entry 4 keeps
// "--" as its text.
TEST_F(StudentUpdateTest, EntriesAreStoredAsASaveStoresThem) {
  const DayNumber today = clock.today();
  struct Case {
    int entry;
    std::string text;
    std::function<bool(const StudentRecord&)> stored;
  } cases[] = {
      {0, "12 Elm Street", [](const StudentRecord& s) { return s.Address == "12 Elm Street"; }},
      {8, "45.10", [](const StudentRecord& s) { return s.StudentTuition == Money{451000}; }},
      {10, "Jun 15 2009", [](const StudentRecord& s) { return s.BirthDate == DayFromCivil({2009, 6, 15}); }},
      {12, "", [](const StudentRecord& s) { return s.Codes == "%"; }},
      {12, "AB", [](const StudentRecord& s) { return s.Codes == "AB"; }},
      {14, "--", [](const StudentRecord& s) { return s.Bust.empty(); }},
      {22, "32", [](const StudentRecord& s) { return s.MeasureMisc == "32"; }},
      {4, "--", [](const StudentRecord& s) { return s.Guardian == "--"; }},
  };
  for (const Case& c : cases) {
    // One loop runs every case, so the trace labels a failure with its entry number and text.
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.text);
    StudentEdits edits;
    edits.setEntry(c.entry, c.text, today);
    // The cast takes the entry number as the StudentField value, so the two numberings must agree.
    EXPECT_TRUE(edits.has(static_cast<StudentField>(c.entry)));
    // A count of one shows setEntry marks its own field and no other.
    EXPECT_EQ(edits.changed.count(), 1u);
    // A fresh student per case keeps one case's applied value from satisfying the next case's
    // check.
    StudentRecord student = Student(7, "Lane, Ada");
    ApplyStudentEdits(edits, student);
    EXPECT_TRUE(c.stored(student));
  }
}

// Each case is text that is not its field's kind: tuition that is no amount, or a birth date that
// is empty, garbled or a day the month lacks. setEntry returns false and records nothing.
TEST_F(StudentUpdateTest, AnEntryThatIsNotItsKindIsNeverTaken) {
  const struct {
    int entry;
    const char* text;
  } cases[] = {{8, ""}, {8, "abc"}, {8, "45a"}, {8, "4/5"}, {10, ""}, {10, "not a date"}, {10, "02/31/2026"},
               {10, "31/02/20x6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.text);
    StudentEdits edits;
    EXPECT_FALSE(edits.setEntry(c.entry, c.text, clock.today()));
    EXPECT_TRUE(edits.empty());
    StudentRecord student = Student(7, "Lane, Ada");
    // Tuition and birth date get values other than the defaults, so a wrongly applied zero amount
    // or day would show in the comparison.
    student.StudentTuition = Money::FromCents(4510);
    student.BirthDate = DayFromCivil({2009, 6, 15});
    const StudentRecord before = student;
    ApplyStudentEdits(edits, student);
    // Comparing the encoded bytes checks every stored field at once.
    EXPECT_EQ(EncodeStudentRecord(student), EncodeStudentRecord(before));
  }
}

// The save re-reads the record from disk and lays only the edited fields over it. So the balance,
// status, class slots and phone written meanwhile by another workstation survive next to the new
// address and age.
TEST_F(StudentUpdateTest, OnlyTheEditedFieldsChangeWhatAnotherWorkstationWroteMeanwhile) {
  StudentRecord shown = Student(7, "Lane, Ada");
  Write({Student(3, "Berg, Tom"), shown});
  // Another workstation posts a payment and enrols the student.
  StudentRecord meanwhile = shown;
  meanwhile.CategoryBalance[2] = Money{125000};
  meanwhile.CategoryStatus[2] = '+';
  meanwhile.classSlots = {1, 4};
  meanwhile.Phone1 = "555-0101";
  Write({Student(3, "Berg, Tom"), meanwhile});

  StudentEdits edits;
  edits.setEntry(0, "12 Elm Street", clock.today());
  edits.setAge("17");
  // The record number is passed by reference, so the save can report where it found the student.
  std::int64_t recordNum = 2;
  // 7 is the student number that the record must still hold for the save to write there.
  const SavedStudent saved = SaveStudentEdits(session, recordNum, 7, edits);
  EXPECT_EQ(saved.outcome, SaveOutcome::Written);
  StudentRecord expected = meanwhile;
  expected.Address = "12 Elm Street";
  expected.Age = "17";
  EXPECT_EQ(OnDisk(2), expected);
  EXPECT_EQ(saved.record, expected);
  // After writing, the lock is released both in the session and at the file, so a separate process
  // can take it.
  EXPECT_FALSE(session.StudentFileLocked());
  EXPECT_TRUE(OtherProcessCanLock(File()));
}

// Another process deletes student 5, so student 7 moves from record 3 to record 2. The save finds
// the student by number, corrects recordNum to 2 and writes there. The student now at record 1
// keeps its phone.
TEST_F(StudentUpdateTest, AStudentMovedByAnotherWorkstationsDeleteIsFoundByNumber) {
  Write({Student(3, "Berg, Tom"), Student(5, "Cole, Max"), Student(7, "Lane, Ada")});
  {
    ChildProcess other({PAVOLISTRA_LOCKHOLDER, "student-delete", File().string(), "5"});
    ASSERT_EQ(other.wait(), 0);
  }
  StudentEdits edits;
  edits.setEntry(5, "555-0199", clock.today());
  std::int64_t recordNum = 3;  // where the student stood when shown
  EXPECT_EQ(SaveStudentEdits(session, recordNum, 7, edits).outcome, SaveOutcome::Written);
  EXPECT_EQ(recordNum, 2);
  EXPECT_EQ(OnDisk(2).Phone1, "555-0199");
  EXPECT_EQ(OnDisk(2).StudentName, "Lane, Ada");
  EXPECT_EQ(OnDisk(1).Phone1, "--");
  // The size shows the delete removed one of three records and the save added none.
  EXPECT_EQ(ReadBytes(File()).size(), 1200u);
}

TEST_F(StudentUpdateTest, NothingIsWrittenForAStudentGoneOrInReadOnlyAccess) {
  Write({Student(3, "Berg, Tom"), Student(7, "Lane, Ada")});
  const std::string before = ReadBytes(File());
  StudentEdits edits;
  edits.setEntry(0, "12 Elm Street", clock.today());

  // Student 9 is in no record, so the save reports RecordGone and sets the record number to 0.
  std::int64_t gone = 2;
  EXPECT_EQ(SaveStudentEdits(session, gone, 9, edits).outcome, SaveOutcome::RecordGone);
  EXPECT_EQ(gone, 0);

  // Read-only access returns Nothing and leaves every byte of the file as it was.
  session.accessMode = AccessMode::ReadOnly;
  std::int64_t recordNum = 2;
  EXPECT_EQ(SaveStudentEdits(session, recordNum, 7, edits).outcome, SaveOutcome::Nothing);
  EXPECT_EQ(ReadBytes(File()), before);

  session.accessMode = AccessMode::ReadWrite;
  // Under read-write access, edits with nothing changed also return Nothing and write nothing.
  EXPECT_EQ(SaveStudentEdits(session, recordNum, 7, StudentEdits{}).outcome, SaveOutcome::Nothing);
  EXPECT_EQ(ReadBytes(File()), before);
}

// Another process holds the file's lock when the save begins. The save shows the sharing message
// and then writes once the lock is gone.
TEST_F(StudentUpdateTest, ASaveWaitsForAnotherWorkstationsLock) {
  Write({Student(7, "Lane, Ada")});
  LockHolder other(File());
  ASSERT_TRUE(other.locked());
  // The callback runs only when the message is answered, so the lock is freed after the save has
  // found it held.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  StudentEdits edits;
  edits.setEntry(1, "Springfield", clock.today());
  std::int64_t recordNum = 1;
  EXPECT_EQ(SaveStudentEdits(session, recordNum, 7, edits).outcome, SaveOutcome::Written);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(OnDisk(1).City, "Springfield");
}

}  // namespace
}  // namespace pv::test
