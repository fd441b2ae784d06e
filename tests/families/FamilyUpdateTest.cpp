// Saving a family changes only what the window edited, in the record that
// holds the family now; reading it shows its members or finds a damaged slot.
#include "families/FamilyUpdate.h"

#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "families/FamilyShow.h"
#include "records/FileNames.h"
#include "records/StudentLookup.h"

namespace pv::test {
namespace {

// Each test gets its own folder as the session's data folder, scripted dialogs and a fixed clock.
struct FamilyUpdateTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  // session is built from dialogs and clock, which exist by then because members are initialised
  // in declaration order.
  Session session{dialogs, clock};

  FamilyUpdateTest() {
    session.dataFolder = folder.path();
  }
  // The destructor body runs before any member is destroyed, so the family and student files the
  // session may have open are closed while folder still exists.
  ~FamilyUpdateTest() override {
    session.familyFile.close();
    session.studentFile.close();
  }
  std::filesystem::path File() const { return session.dataFolder / kFamilyFile.name; }
  // Fields the window does not edit are given non-default values, so a save that rewrote any of
  // them would show in the byte comparisons; Members puts student 11 in slot 1 and student 12 in
  // slot 3.
  static FamilyRecord Family(std::int16_t number, const std::string& name) {
    FamilyRecord f = NewFamilyRecord(name, number, Settings{});
    f.MailingName = "The Abercrombie-Fitzgerald Family";  // 33 characters, more than the window takes
    f.PrevStatementDate = DayFromCivil({2026, 11, 30});
    f.PrevStatementBalance = Money::FromCents(12050);
    f.CategoryBalance[3] = Money::FromCents(12050);
    f.CategoryStatus[3] = '+';
    f.Members = {0, 11, 0, 12, 0, 0, 0};
    f.FamilyFlags = "1      ";
    return f;
  }
  // Records are encoded back to back and replace the whole file, so the n-th family given becomes
  // record n.
  void Write(const std::vector<FamilyRecord>& families) {
    std::string bytes;
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(File(), bytes);
  }
};

TEST_F(FamilyUpdateTest, OnlyTheEditedFieldsChangeAndTheRestStaysByteForByte) {
  const FamilyRecord before = Family(40, "Lane, Ada");
  Write({before});
  FamilyEdits edits;
  edits.setEntry(0, "12 Elm Street");
  edits.setEntry(kFamilyTuitionEntry, "45.00");
  edits.temporarilyDeleted = '1';
  // record is passed by reference because the save may change it to wherever the family now is.
  std::int64_t record = 1;
  const SavedFamily saved = UpdateCurrentFamily(session, record, 40, edits);
  ASSERT_EQ(saved.outcome, SaveOutcome::Written);
  FamilyRecord expected = before;
  expected.Address = "12 Elm Street";
  expected.FamilyTuition = Money::FromCents(4500);
  // temporarilyDeleted = '1' lands in the second flag character while the first '1' stays.
  expected.FamilyFlags = "11     ";
  // Comparing the hex of the whole file shows exactly which byte differs if anything besides the
  // three edits changed.
  EXPECT_EQ(Hex(ReadBytes(File())), Hex(EncodeFamilyRecord(expected)));
  EXPECT_EQ(saved.record, expected);
  EXPECT_FALSE(session.FamilyFileLocked()) << "the lock taken for the save is let go";
}

TEST_F(FamilyUpdateTest, ATuitionThatIsNoAmountIsNeverTaken) {
  // Each refused text makes setEntry return false and leaves the edits empty, so a save would have
  // nothing to write for it; nothing at all, letters, a slash, a sign or a second dot are all
  // refused.
  for (const char* typed : {"", "abc", "45a", "4/5", "-5", "1.2.3"}) {
    SCOPED_TRACE(typed);
    FamilyEdits edits;
    EXPECT_FALSE(edits.setEntry(kFamilyTuitionEntry, typed));
    EXPECT_TRUE(edits.empty());
  }
}

TEST_F(FamilyUpdateTest, TheFamilyIsFollowedToItsNewRecordAndNothingIsWrittenOnceItIsGone) {
  Write({Family(40, "Lane, Ada"), Family(41, "Berg, Tom")});
  FamilyEdits edits;
  edits.setEntry(5, "555-0101");
  // Another workstation deleted the first family: the second moved up.
  Write({Family(41, "Berg, Tom")});
  // The caller still holds record 2, but family 41 is now record 1: the save finds it by family
  // number, writes there and sets record to 1.
  std::int64_t record = 2;
  EXPECT_EQ(UpdateCurrentFamily(session, record, 41, edits).outcome, SaveOutcome::Written);
  EXPECT_EQ(record, 1);
  // The file holds one record now, so decoding all of it gives family 41.
  EXPECT_EQ(DecodeFamilyRecord(ReadBytes(File())).HomePhone, "555-0101");

  const std::string file = ReadBytes(File());
  // Family 40 is in no record now, so the save reports RecordGone, sets record to 0 and leaves the
  // file byte for byte as it was.
  record = 1;
  EXPECT_EQ(UpdateCurrentFamily(session, record, 40, edits).outcome, SaveOutcome::RecordGone);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(ReadBytes(File()), file);
}

TEST_F(FamilyUpdateTest, ReadOnlyAccessNeverWrites) {
  Write({Family(40, "Lane, Ada")});
  const std::string file = ReadBytes(File());
  session.accessMode = AccessMode::ReadOnly;
  FamilyEdits edits;
  edits.setEntry(0, "12 Elm Street");
  std::int64_t record = 1;
  // In read-only access the save reports Nothing and the file keeps every byte.
  EXPECT_EQ(UpdateCurrentFamily(session, record, 40, edits).outcome, SaveOutcome::Nothing);
  EXPECT_EQ(ReadBytes(File()), file);
}

TEST_F(FamilyUpdateTest, ShowingReadsTheMembersAndNamesTheFirstSlotWhoseStudentIsMissing) {
  // Builds one encoded student whose classes fill classSlots from index 1, leaving index 0, then
  // calls RecountClasses on it.
  auto student = [&](std::int16_t number, std::vector<std::int16_t> classes) {
    StudentRecord s = NewStudentRecord("Lane, Kid", Settings{}, clock.today());
    s.StudentNumber = number;
    for (std::size_t i = 0; i < classes.size(); ++i) s.classSlots[i + 1] = classes[i];
    RecountClasses(s);
    return EncodeStudentRecord(s);
  };
  WriteBytes(session.dataFolder / kStudentsFile.name, student(11, {4, 9}));
  // The tables know only student 11, and student 12 is written afterwards, so finding 12 shows the
  // read also looks in the file.
  LoadStudentTables(session);
  // Added by another workstation after the tables were built: found in the file.
  WriteBytes(session.dataFolder / kStudentsFile.name, student(11, {4, 9}) + student(12, {2}));
  FamilyRecord family = Family(40, "Lane, Ada");
  // Slot 2 holds 13, a student in neither the tables nor the file, so it is the first missing
  // slot; slot 3 still yields student 12.
  family.Members = {0, 11, 13, 12, 0, 0, 0};
  Write({family});

  const std::optional<ShownFamily> shown = ReadShownFamily(session, 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->missingSlot, 2);
  ASSERT_TRUE(shown->members[3]);
  EXPECT_EQ(shown->members[3]->StudentNumber, 12);
  // Classes follow slot order: 11's classes 4 and 9, then 12's class 2; the missing slot adds
  // none.
  EXPECT_EQ(FamilyClassList(*shown), (std::vector<int>{4, 9, 2}));
  EXPECT_FALSE(ReadShownFamily(session, 2)) << "past the end of the file";
}

}  // namespace
}  // namespace pv::test
