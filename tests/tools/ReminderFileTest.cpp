/*
 * Reminders are 70-byte records: a day number stored as an 8-byte little-endian double, then 62
 * bytes of blank-padded text. The first tests cover parsing a typed date, the record's byte layout
 * and the rule for when a reminder is due. The fixture then works on the shared reminder file in a
 * temporary program folder, with a clock fixed at 14 March 2026. Load, count, step, save and
 * delete each re-read the file and take its lock. They must release the lock before returning, and
 * they tolerate records another workstation added, deleted or moved since the window last read
 * them.
 */
#include "tools/ReminderFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

// This turns a civil year, month and day into the DayNumber the records store.
DayNumber Day(int y, int m, int d) { return DayFromCivil({y, m, d}); }

// This returns the full 70-byte encoded record for a date and text.
std::string Reminder(DayNumber date, const std::string& text) { return EncodeReminder({date, text}); }

TEST(ReminderDate, IsADateOfTenCharactersOrMoreOrNothing) {
  const DayNumber today = Day(2026, 3, 14);
  // Both accepted texts are exactly ten characters long.
  EXPECT_EQ(ReadReminderDate("06/01/2026", today), Day(2026, 6, 1));
  EXPECT_EQ(ReadReminderDate("Jun 1 2026", today), Day(2026, 6, 1));
  // A valid but short date such as "6/1/2026" is refused, as are impossible days and a year like
  // 0209. Each refusal is nullopt, never a fallback to today.
  for (const char* typed : {"", "3/4", "6/1/2026", "not a date", "31/02/20x6", "02/31/2026", "06/15/0209"})
    EXPECT_EQ(ReadReminderDate(typed, today), std::nullopt) << typed << ": never today";
}

TEST(ReminderRecord, HoldsTheDayNumberAtZeroAndTheBlankPaddedMessageAtEight) {
  const std::string bytes = Reminder(Day(2009, 3, 14), "Order recital costumes");
  ASSERT_EQ(bytes.size(), 70u);
  // 14 March 2009 is day 39886, stored as a little-endian IEEE double.
  const auto day = std::bit_cast<std::uint64_t>(39886.0);
  // Byte i of the record must be bits 8i to 8i+7 of the double's bit pattern, lowest byte first.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(static_cast<unsigned char>(bytes[i]), (day >> (8 * i)) & 0xFF) << "byte " << i;
  // The 22-character text is followed by 40 blanks to fill 62 bytes, so 8 + 62 gives the record's
  // 70.
  EXPECT_EQ(bytes.substr(8), "Order recital costumes" + std::string(40, ' '));
  EXPECT_EQ(DecodeReminder(bytes), (ReminderRecord{Day(2009, 3, 14), "Order recital costumes"}));

  const std::string longText(70, 'x');
  EXPECT_EQ(Reminder(Day(2009, 3, 14), longText).substr(8), std::string(62, 'x')) << "cut to 62";
  // A last record cut short by a crash reads as far as it goes.
  EXPECT_EQ(DecodeReminder(bytes.substr(0, 21)).reminderText, "Order recital");
}

// A reminder is due when its month and day match today's, in a past or future year. A 29 February
// reminder is due only on a 29 February; it is not moved to 28 February or 1 March in other years.
TEST(ReminderRecord, IsDueOnTheMonthAndDayOfItsDateInAnyYear) {
  struct Case {
    DayNumber date, today;
    bool due;
  } cases[] = {
      {Day(2009, 3, 14), Day(2026, 3, 14), true},  {Day(2031, 3, 14), Day(2026, 3, 14), true},
      {Day(2009, 3, 14), Day(2026, 3, 15), false}, {Day(2009, 3, 14), Day(2026, 4, 14), false},
      {Day(2008, 2, 29), Day(2028, 2, 29), true},  {Day(2008, 2, 29), Day(2027, 2, 28), false},
      {Day(2008, 2, 29), Day(2027, 3, 1), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsReminderDue(c.date, c.today), c.due) << FormatMmmDdYyyy(c.date) << " on " << FormatMmmDdYyyy(c.today);
}

struct ReminderFile : ::testing::Test {
  ScriptedDialogs dialogs;
  // The fixed clock is set to 14 March 2026, 09:00:00, so reminders dated 14 March are due.
  FixedClock clock{{{2026, 3, 14}, 9, 0, 0}};
  Session session{dialogs, clock};
  TempFolder folder;

  void SetUp() override { session.settings.programFolder = folder.path().string(); }
  std::filesystem::path File() const { return folder / kReminderFile.name; }
  // This replaces the whole file with the given records laid end to end.
  void Write(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    WriteBytes(File(), bytes);
  }
  // Another process must be able to lock the file, which shows this one has let go.
  void ExpectReleased() { EXPECT_TRUE(OtherProcessCanLock(File())) << "the lock is released before returning"; }

  // lessons (10 January) and taxes (15 April) are not due on 14 March; recital and costumes are.
  // taxes is left out of the first write so it can stand for records the file does not hold.
  const std::string lessons = Reminder(Day(2025, 1, 10), "Order lesson books");
  const std::string recital = Reminder(Day(2024, 3, 14), "Recital fees due");
  const std::string costumes = Reminder(Day(2019, 3, 14), "Costume fittings");
  const std::string taxes = Reminder(Day(2020, 4, 15), "Taxes");
};

// An empty file has count 0; a missing program folder instead gives nullopt.
TEST_F(ReminderFile, AMissingFileIsCreatedEmptyAndShowsNothing) {
  const ShownReminder shown = LoadReminders(session);
  EXPECT_EQ(shown.number, 0);
  EXPECT_EQ(shown.count, 0);
  EXPECT_FALSE(shown.due);
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(StepReminder(session, 0, Step::Next), std::nullopt);
  EXPECT_EQ(StepReminder(session, 0, Step::Previous), std::nullopt);
  EXPECT_EQ(CountReminders(session), 0);
}

TEST_F(ReminderFile, OpensOnTheFirstDueReminderElseOnTheFirst) {
  Write({lessons, recital, costumes});
  ShownReminder shown = LoadReminders(session);
  // Reminders are numbered from 1. recital and costumes are both due, so the lower number, 2, is
  // shown first.
  EXPECT_EQ(shown.number, 2) << "two are due: the lower number";
  EXPECT_TRUE(shown.due);
  EXPECT_EQ(shown.count, 3);
  EXPECT_EQ(shown.record, (ReminderRecord{Day(2024, 3, 14), "Recital fees due"}));
  ExpectReleased();

  clock.time.date = {2026, 3, 15};
  // On 15 March nothing is due, so the first reminder is shown with due false.
  shown = LoadReminders(session);
  EXPECT_EQ(shown.number, 1);
  EXPECT_FALSE(shown.due);
  EXPECT_EQ(shown.record.reminderText, "Order lesson books");
}

TEST_F(ReminderFile, SteppingWrapsRoundAtBothEnds) {
  Write({lessons, recital, costumes});
  struct Case {
    std::int64_t from;
    Step step;
    std::int64_t to;
  } cases[] = {
      {2, Step::Next, 3}, {3, Step::Next, 1}, {1, Step::Previous, 3}, {3, Step::Previous, 2},
      // The file has shrunk since the window read it: stay within it.
      {5, Step::Next, 1}, {5, Step::Previous, 3},
  };
  for (const Case& c : cases) {
    const std::optional<ShownReminder> shown = StepReminder(session, c.from, c.step);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->number, c.to) << "from " << c.from;
    // Record n starts at byte (n-1)*70; for example, record 3 starts at 140.
    EXPECT_EQ(shown->record, DecodeReminder(ReadBytes(File()).substr((c.to - 1) * 70, 70)));
  }
  ExpectReleased();
}

TEST_F(ReminderFile, DeletingTheSecondOfThreeMovesTheThirdDown) {
  Write({lessons, recital, costumes});
  // The deleted record's expected content is passed with its number. This lets the deletion check
  // it removes the record that was shown.
  EXPECT_TRUE(DeleteReminder(session, 2, DecodeReminder(recital)));
  EXPECT_EQ(ReadBytes(File()), lessons + costumes);
  EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(File())));
  EXPECT_FALSE(dialogs.busyPointer);
  ExpectReleased();

  // Gone already: another workstation deleted it first.
  EXPECT_TRUE(DeleteReminder(session, 3, DecodeReminder(taxes)));
  EXPECT_EQ(ReadBytes(File()), lessons + costumes);
}

TEST_F(ReminderFile, ReminderMovedByAnotherWorkstationsDeleteIsFoundByItsContent) {
  // Shown as number 3; another workstation then deleted reminder 1.
  Write({recital, costumes});
  // Number 3 no longer exists, so the record is found by its content at position 2 and deleted
  // there.
  EXPECT_TRUE(DeleteReminder(session, 3, DecodeReminder(costumes)));
  EXPECT_EQ(ReadBytes(File()), recital);

  Write({recital, costumes});
  std::optional<SavedReminder> saved =
      SaveReminder(session, 1, {Day(2026, 3, 14), "Costume fittings, room 2"}, DecodeReminder(lessons));
  ASSERT_TRUE(saved);
  // The previous content passed in (lessons) is in neither position, so the changed reminder is
  // kept as a new record at the end.
  EXPECT_EQ(saved->number, 3) << "the changed reminder is gone: kept as a new one, the others untouched";
  EXPECT_EQ(ReadBytes(File()), recital + costumes + Reminder(Day(2026, 3, 14), "Costume fittings, room 2"));
  // The costumes content is now found at position 2, and the save reports that number rather than
  // the 3 passed in.
  saved = SaveReminder(session, 3, {Day(2019, 3, 14), "Costume fittings"}, DecodeReminder(costumes));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->number, 2);
}

TEST_F(ReminderFile, ANewReminderIsAppendedAfterWhatTheFileHoldsAtSaveTime) {
  Write({lessons, recital});
  ASSERT_EQ(CountReminders(session), 2);  // the window shows 3
  // Another workstation adds one before this one saves.
  WriteBytes(File(), lessons + recital + taxes);
  // Number 0 means a new reminder. It goes after the four records the file holds at save time, and
  // its text is stored without its leading and trailing blanks.
  const std::optional<SavedReminder> saved =
      SaveReminder(session, 0, {Day(2026, 6, 1), "   Book the theatre for June  "});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->number, 4);
  EXPECT_EQ(saved->count, 4);
  EXPECT_EQ(ReadBytes(File()), lessons + recital + taxes + Reminder(Day(2026, 6, 1), "Book the theatre for June"));
  ExpectReleased();
}

TEST_F(ReminderFile, AChangedReminderIsRewrittenInPlaceOrAppendedWhenTheFileShrank) {
  Write({lessons, recital, costumes});
  std::optional<SavedReminder> saved =
      SaveReminder(session, 2, {Day(2024, 3, 21), "Recital fees due next week"}, DecodeReminder(recital));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->number, 2);
  EXPECT_EQ(saved->count, 3);
  // The changed record replaces position 2 in place; the records on either side keep their bytes.
  EXPECT_EQ(ReadBytes(File()), lessons + Reminder(Day(2024, 3, 21), "Recital fees due next week") + costumes);

  // Another workstation deleted two reminders meanwhile: no gap of empty records.
  Write({lessons});
  saved = SaveReminder(session, 3, {Day(2019, 3, 14), "Costume fittings"}, DecodeReminder(costumes));
  ASSERT_TRUE(saved);
  // Number 3 is beyond the one-record file and the old content is not found, so the record is
  // appended as number 2.
  EXPECT_EQ(saved->number, 2);
  EXPECT_EQ(ReadBytes(File()), lessons + costumes);
}

TEST_F(ReminderFile, AnotherWorkstationsLockIsWaitedForThroughTheFileSharingBox) {
  Write({lessons, recital});
  // LockHolder holds the file's lock from another process.
  LockHolder other(File());
  ASSERT_TRUE(other.locked());
  dialogs.expect("Pavolistra Network File Sharing Message");
  // The first sharing box is simply answered. The second box's answer releases the other lock,
  // after which the save goes ahead; each box beeps once.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  const std::optional<SavedReminder> saved = SaveReminder(session, 0, {Day(2026, 6, 1), "Theatre"});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->number, 3);
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_TRUE(dialogs.done());
  ExpectReleased();
}

// With the program folder missing, every operation returns its empty result without a box or busy
// pointer, and the folder is not created.
TEST_F(ReminderFile, AMissingProgramFolderEndsEachOperationQuietly) {
  session.settings.programFolder = (folder / "gone").string();
  EXPECT_EQ(LoadReminders(session).number, 0);
  EXPECT_EQ(CountReminders(session), std::nullopt);
  EXPECT_EQ(StepReminder(session, 1, Step::Next), std::nullopt);
  EXPECT_EQ(SaveReminder(session, 0, {Day(2026, 6, 1), "Theatre"}), std::nullopt);
  EXPECT_FALSE(DeleteReminder(session, 1, {}));
  EXPECT_FALSE(dialogs.busyPointer);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

}  // namespace
}  // namespace pv::test
