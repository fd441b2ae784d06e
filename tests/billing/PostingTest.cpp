// The posting service and what stands on it: a charge moves the balance of
// the record as the file holds it and appends its ledger entry, or writes
// nothing; the balance list; the account ledger read without holding the
// account file; Change Status and Delete All Charges; two processes posting
// to one family at once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "../dataset/SmallSchool.h"
#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/AccountLedger.h"
#include "billing/Balances.h"
#include "billing/Charges.h"
#include "billing/LedgerFile.h"
#include "dataset/FolderCheck.h"
#include "records/MoneyText.h"

namespace pv::test {
namespace {

Money Dollars(double d) { return Money{static_cast<std::int64_t>(d * 10000 + (d < 0 ? -0.5 : 0.5))}; }

// Members are built in declaration order, so dialogs and clock exist before session takes them.
// The destructor body closes the session's two record files before any member, the temporary
// folder among them, is destroyed.
struct PostingTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  SmallSchool school;

  PostingTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.postingDate = DayFromCivil({2024, 11, 4});
  }
  ~PostingTest() override {
    session.studentFile.close();
    session.familyFile.close();
  }
  // Writes the SmallSchool data set before each test; tests that change school call write again to
  // replace the files.
  void SetUp() override { school.write(folder.path()); }

  std::filesystem::path Data(const std::string& name) const { return session.dataFolder / name; }
  // Reads record r, counted from 1, straight from the file's bytes rather than through the
  // session, so the checks see only what was written.
  StudentRecord StudentOnDisk(std::size_t r) const {
    return DecodeStudentRecord(ReadBytes(Data(kStudentsFile.name)).substr((r - 1) * kStudentRecordLength));
  }
  FamilyRecord FamilyOnDisk(std::size_t r) const {
    return DecodeFamilyRecord(ReadBytes(Data(kFamilyFile.name)).substr((r - 1) * kFamilyRecordLength));
  }
  // A leading S means a student and anything else a family; stoi parses from the third character
  // and stops at the dot, so FM7.DAT is family 7.
  std::vector<LedgerEntry> Ledger(const std::string& name) {
    return ReadLedger(session, "test", name[0] == 'S' ? AccountKind::Student : AccountKind::Family,
                      static_cast<std::int16_t>(std::stoi(name.substr(2))));
  }
  void ExpectFolderWhole() { EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{}); }

  // The third field is the record number the caller expects; PostCharge writes a new one back when
  // it finds the account elsewhere.
  AccountRef ann{AccountKind::Student, 101, 1};
  AccountRef baker{AccountKind::Family, 7, 1};
};

TEST_F(PostingTest, AChargeMovesTheBalanceAsTheFileHoldsItAndAppendsItsEntry) {
  // Another workstation's payment lowered Ann's tuition balance after her
  // window read 40.00: the charge adds to what the file holds now.
  StudentRecord other = StudentOnDisk(1);
  other.CategoryBalance[1] = Dollars(15);
  // The changed record goes in front of the file's bytes from 600 on, the other student records
  // unchanged; 600 is the student record length.
  WriteBytes(Data(kStudentsFile.name), EncodeStudentRecord(other) + ReadBytes(Data(kStudentsFile.name)).substr(600));
  const Posted posted = PostCharge(session, "cmdSave_click frmCharge", ann,
                                   {1, Dollars(70), "Oct tuition and more than sixteen", session.postingDate});
  ASSERT_EQ(posted.outcome, PostingOutcome::Posted);
  // The 15.00 held on disk plus the 70.00 charged makes 85.00. A charge reckoned from the window's
  // 40.00 would have left 110.00.
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Dollars(85));
  EXPECT_EQ(StudentOnDisk(1).CategoryStatus[1], '+');
  EXPECT_EQ(posted.money.balance[1], Dollars(85));
  const std::vector<LedgerEntry> entries = Ledger("ST101.DAT");
  ASSERT_EQ(entries.size(), 2u);
  // The description keeps its first 15 characters, and the new entry follows the one the data set
  // already held.
  EXPECT_EQ(entries[1], (LedgerEntry{session.postingDate, 1, Dollars(70), "Oct tuition and"}));
  ExpectFolderWhole();
}

TEST_F(PostingTest, AChargeToACreditBalanceLeavesThePlusStatus) {
  school.families[0].CategoryBalance[3] = Dollars(-20);
  school.families[0].CategoryStatus[3] = '-';
  school.write(folder.path());
  ASSERT_EQ(PostCharge(session, "test", baker, {3, Dollars(10), "Late", session.postingDate}).outcome,
            PostingOutcome::Posted);
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[3], Dollars(-10));
  // -20.00 plus 10.00 is -10.00, still a credit, yet the status written is the plus sign.
  EXPECT_EQ(FamilyOnDisk(1).CategoryStatus[3], '+');
  ExpectFolderWhole();
}

// Read off the cases: the amount must be above zero and at most 8000.00, and the balance after it
// at most 8900.00. So 900.00 plus 8000.00 posts, and 900.01 plus 8000.00 is refused.
TEST_F(PostingTest, TheChargeLimitsAreKeptAgainstTheBalanceReadUnderTheLock) {
  struct Case {
    double balance;
    double amount;
    bool posted;
  } cases[] = {{0, 0.01, true},     {0, 8000, true},     {0, 8000.01, false}, {0, 0, false},
               {0, -5, false},      {900, 8000, true},   {900.01, 8000, false}, {8899.99, 0.01, true},
               {8899.99, 0.02, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.balance << " + " << c.amount);
    // Rewriting the data set each round puts the ledger back to its single entry, so the count
    // checked below belongs to this case alone.
    school.write(folder.path());
    StudentRecord s = StudentOnDisk(1);
    s.CategoryBalance[2] = Dollars(c.balance);
    s.CategoryStatus[2] = c.balance > 0 ? '+' : 'V';
    WriteBytes(Data(kStudentsFile.name), EncodeStudentRecord(s) + ReadBytes(Data(kStudentsFile.name)).substr(600));
    const std::string before = ReadBytes(Data(kStudentsFile.name));
    const Posted posted = PostCharge(session, "test", ann, {2, Dollars(c.amount), "", session.postingDate});
    EXPECT_EQ(posted.outcome, c.posted ? PostingOutcome::Posted : PostingOutcome::Refused);
    EXPECT_EQ(Ledger("ST101.DAT").size(), c.posted ? 2u : 1u);
    // A refused charge must leave the whole student file byte for byte as it was, not just the
    // balance.
    if (c.posted)
      EXPECT_EQ(StudentOnDisk(1).CategoryBalance[2], Dollars(c.balance + c.amount));
    else
      EXPECT_EQ(ReadBytes(Data(kStudentsFile.name)), before);
  }
}

TEST_F(PostingTest, AnAccountWhoseRecordMovedIsFoundByNumberAndAGoneOneGetsNothing) {
  // Ann's record moved to 3 (a permanent delete elsewhere); the charge follows her.
  std::swap(school.students[0], school.students[2]);
  // Ann's ref still says record 1. PostCharge finds student 101 at record 3 and stores 3 back into
  // ann.
  school.write(folder.path());
  ASSERT_EQ(PostCharge(session, "test", ann, {1, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::Posted);
  EXPECT_EQ(ann.recordNum, 3);
  // Her 40.00 plus 5.00. The student now at record 1 has a zero balance in that category.
  EXPECT_EQ(StudentOnDisk(3).CategoryBalance[1], Dollars(45));
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Money());

  // Gone, or no longer an account of its own (joined a family): no entry.
  AccountRef gone{AccountKind::Student, 555, 1};
  EXPECT_EQ(PostCharge(session, "test", gone, {1, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::AccountGone);
  EXPECT_FALSE(std::filesystem::exists(Data("ST555.DAT")));
  AccountRef member{AccountKind::Student, 102, 2};
  // Student 102 is at record 2, yet the charge is refused just as for a number that is not there.
  EXPECT_EQ(PostCharge(session, "test", member, {1, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::AccountGone);
  EXPECT_FALSE(std::filesystem::exists(Data("ST102.DAT")));
  ExpectFolderWhole();
}

TEST_F(PostingTest, AChargeWhoseLedgerCannotBeWrittenPutsTheRecordBack) {
  const std::string students = ReadBytes(Data(kStudentsFile.name));
  // The ledger's place is taken by a folder: the entry cannot be written.
  std::filesystem::remove(Data("ST101.DAT"));
  std::filesystem::create_directory(Data("ST101.DAT"));
  // The failure must be reported in this box; dialogs.done() below checks that it was shown.
  dialogs.expect("Pavolistra File Problem");
  EXPECT_EQ(PostCharge(session, "test", ann, {1, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::Failed);
  // The balance written before the ledger failed has been put back: the file matches its bytes
  // from before the call.
  EXPECT_EQ(ReadBytes(Data(kStudentsFile.name)), students);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(PostingTest, TheBalanceListShowsEachStatusAndTotalsTheBalancesDue) {
  CategoryNameLines names;
  // Each name line is 12 characters: 0, the last digit of the category, then the padded word, so
  // category 10 reads 00.
  for (int c = 1; c <= kLastCategory; ++c) names[static_cast<std::size_t>(c)] = "0" + std::to_string(c % 10) + " CAT      ";
  AccountMoney money;
  money.status.fill('V');
  money.balance[1] = Dollars(40), money.status[1] = '+';
  money.balance[2] = Dollars(-12.5), money.status[2] = '-';
  money.balance[3] = Dollars(30), money.status[3] = 'P';  // left out of the total
  money.balance[4] = Money(), money.status[4] = 'Z';
  money.balance[5] = Dollars(1234.5), money.status[5] = '+';
  // Per the expected lines, plus shows the amount, minus shows it in parentheses, P shows Paid, Z
  // shows $0.00 and V shows - 0 -.
  const BalanceList list = LoadBalances(names, money);
  // The 12-character name line, two blanks, nine characters of amount.
  EXPECT_EQ(list.lines[0], "01 CAT           $40.00");
  EXPECT_EQ(list.lines[1], "02 CAT         ($12.50)");
  EXPECT_EQ(list.lines[2], "03 CAT             Paid");
  EXPECT_EQ(list.lines[3], "04 CAT            $0.00");
  EXPECT_EQ(list.lines[4], "05 CAT        $1,234.50");
  EXPECT_EQ(list.lines[5], "06 CAT            - 0 -");
  // 40.00 less 12.50 plus 1234.50 is 1262.00. The Z line adds zero and the Paid line is left out.
  EXPECT_EQ(list.accountTotal, Dollars(40 - 12.5 + 1234.5));
}

TEST_F(PostingTest, TheLedgerListsChargesThenPaymentsWithTheirTotals) {
  // Charges of 300.00, payments of 350.00: a ledger balance of minus 50.00.
  school.ledgers["FM7.DAT"] = {{DayFromCivil({2024, 9, 3}), 1, Dollars(250), "Sept tuition"},
                               {DayFromCivil({2024, 8, 20}), 2, Dollars(50), "Costume"}};
  // A family-7 payment of 300.00 in category 1; the fields set below fill its method, reference
  // and memo columns.
  TransactionRecord cash = SmallSchool::Payment(FamilyAccountCode(7), 1, 300);
  cash.Reference = "Cash";
  cash.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Cash);
  cash.PaymentMemo = "Fall";
  cash.DocumentTotal = Dollars(325);
  // Only the two payments on family 7's code count, 50.00 plus 300.00 is 350.00. The 30.00 belongs
  // to student 101.
  school.trans = {SmallSchool::Payment(101, 1, 30), SmallSchool::Payment(FamilyAccountCode(7), 2, 50), cash};
  school.write(folder.path());
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, baker, ledger));
  EXPECT_EQ(ledger.totalCharges, Dollars(300));
  EXPECT_EQ(ledger.totalPayments, Dollars(350));
  // Charges less payments, 300.00 minus 350.00, shown in parentheses as a negative.
  EXPECT_EQ(FormatCurrency(ledger.balance()), "($50.00)");
  ASSERT_EQ(ledger.rows.size(), 4u);
  CategoryNameLines names;
  names.fill("");
  names[1] = "01 TUITION  ";
  names[2] = "02 COSTUMES ";
  // Charge rows keep the ledger file's order, so the tuition entry leads though the costume entry
  // is dated earlier. The name column drops the first three characters of the name line.
  EXPECT_EQ(LedgerRowTexts(ledger.rows[0], names),
            (std::vector<std::string>{"1", "2024-09/03", "TUITION  ", "  250.00", "", "", "", "", "Sept tuition"}));
  // Row 3 is the cash payment, the third TRANS.DAT record. The charge column is empty, and paid,
  // document total, method, reference and memo follow.
  EXPECT_EQ(LedgerRowTexts(ledger.rows[3], names),
            (std::vector<std::string>{"\xBB" "3", "2024-10/01", "TUITION  ", "", "  300.00", "  325.00", "Cash      ",
                                      "Cash", "Fall"}));
  // Unlike the rows, the print lines run in date order, so the costume charge comes first and the
  // payment last.
  const std::vector<std::string> lines = LedgerPrintLines(ledger, names);
  ASSERT_EQ(lines.size(), 4u);
  // In date order: the date, two blanks, the name line, then the charge
  // columns or the payment's.
  EXPECT_EQ(lines[0], "2024-08/20  02 COSTUMES " "   " "   50.00" + std::string(43, ' ') + "Costume");
  EXPECT_EQ(lines[1], "2024-09/03  01 TUITION  " "   " "  250.00" + std::string(43, ' ') + "Sept tuition");
  EXPECT_EQ(lines[2], "2024-10/01  01 TUITION  " "-" + std::string(14, ' ') + "  300.00" " " "  325.00" "    Cash  Fall");
}

// With no ledger file and no payments, loading still succeeds and gives an empty ledger, and it
// must not create the file.
TEST_F(PostingTest, ALedgerWithoutAFileIsEmptyAndReadingItMakesNone) {
  school.ledgers.erase("ST101.DAT");
  school.trans.clear();
  school.write(folder.path());
  std::filesystem::remove(Data("ST101.DAT"));
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, ann, ledger));
  EXPECT_TRUE(ledger.empty());
  EXPECT_FALSE(std::filesystem::exists(Data("ST101.DAT")));
}

TEST_F(PostingTest, ALedgerOfMoreThanFiveHundredEntriesShowsThemAll) {
  std::vector<LedgerEntry> many;
  // 620 charges dated across 200 days, plus 530 payments added to the one for student 101 that the
  // data set already holds: 620 plus 531 rows.
  for (int i = 0; i < 620; ++i) many.push_back({DayFromCivil({2024, 9, 1}) + i % 200, 1, Dollars(1), "x"});
  school.ledgers["ST101.DAT"] = many;
  for (int i = 0; i < 530; ++i) school.trans.push_back(SmallSchool::Payment(101, 1, 1));
  school.write(folder.path());
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, ann, ledger));
  EXPECT_EQ(ledger.rows.size(), 620u + 531u);
  EXPECT_EQ(LedgerPrintLines(ledger, CategoryNameLines{}).size(), 1151u);
}

// Another workstation holds FAMILY.DAT (a payment window writing the
// family): the ledger still opens, since it never takes the account file to
// read; a charge waits for the file with the file-in-use box.
TEST_F(PostingTest, TheLedgerReadsWithoutTheAccountFile) {
  // A separate process locks FAMILY.DAT. Waiting for its locked line makes sure the lock is held
  // before the ledger is read.
  ChildProcess holder({PAVOLISTRA_LOCKHOLDER, "hold", Data(kFamilyFile.name).string()});
  ASSERT_EQ(holder.readLine(), "locked");
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, baker, ledger));
  EXPECT_EQ(ledger.rows.size(), 3u);
  EXPECT_TRUE(dialogs.shown.empty());
  // Answering the sharing box closes the holder's input and waits for it to end, which lets the
  // lock go; the charge then goes on to post.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { holder.closeInput(); holder.wait(); });
  EXPECT_EQ(PostCharge(session, "test", baker, {2, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::Posted);
  EXPECT_TRUE(dialogs.done());
}

// TRANS.DAT is read a part at a time: payments on either side of a part's
// edge, and in a short last record, are all found with their numbers.
TEST_F(PostingTest, PaymentsAreFoundAcrossTheWholeOfALargeTransDat) {
  const TransactionRecord other = SmallSchool::Payment(FamilyAccountCode(8), 1, 1);
  // 7001 records for family 8, with Ann's payments at record numbers 1, 3200, 3201, 6400, 6401 and
  // 7001. Each payment's amount is its record number, so the last row's 7001.00 shows that the
  // short final record was read.
  std::vector<TransactionRecord> records(7001, other);
  const std::int64_t ours[] = {1, 3200, 3201, 6400, 6401, 7001};
  for (std::int64_t n : ours) records[static_cast<std::size_t>(n - 1)] = SmallSchool::Payment(101, 1, n);
  std::string bytes;
  for (const TransactionRecord& t : records) bytes += EncodeTransactionRecord(t);
  bytes.resize(bytes.size() - 100);  // the last record short, still counted
  WriteBytes(Data(kTransFile.name), bytes);
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, ann, ledger));
  std::vector<std::int64_t> found;
  for (const LedgerRow& row : ledger.rows)
    if (row.payment) found.push_back(row.number);
  EXPECT_EQ(found, std::vector<std::int64_t>(std::begin(ours), std::end(ours)));
  EXPECT_EQ(ledger.rows.back().paid, SmallSchool::Dollars(7001));
}

TEST_F(PostingTest, ChangeStatusSetsTheLetterAndAZeroBalanceWhateverTheLedgerHolds) {
  ASSERT_EQ(ChangeCategoryStatus(session, ann, 1, 'Z').outcome, PostingOutcome::Posted);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Money());
  EXPECT_EQ(StudentOnDisk(1).CategoryStatus[1], 'Z');
  // The ledger's own balance still holds the 40.00.
  AccountLedger ledger;
  ASSERT_TRUE(LoadAccountLedger(session, ann, ledger));
  // The ledger balance comes from the ledger file and the payments, not from the record, so it
  // keeps the 40.00 that Change Status cleared.
  EXPECT_EQ(ledger.balance(), Dollars(40));
  ExpectFolderWhole();
}

TEST_F(PostingTest, DeleteAllChargesLeavesOnlyThePaymentsAsCredits) {
  school.trans.push_back(SmallSchool::Payment(FamilyAccountCode(7), 2, 75));
  school.write(folder.path());
  // The family's ledger file is removed, and every category balance is rebuilt from payments
  // alone.
  ASSERT_EQ(DeleteAllCharges(session, baker).outcome, PostingOutcome::Posted);
  EXPECT_FALSE(std::filesystem::exists(Data("FM7.DAT")));
  const FamilyRecord f = FamilyOnDisk(1);
  EXPECT_EQ(f.CategoryBalance[2], Dollars(-100));  // 25.00 and 75.00 paid
  EXPECT_EQ(f.CategoryStatus[2], '-');
  for (int c = 1; c <= kLastCategory; ++c) {
    if (c == 2) continue;
    EXPECT_EQ(f.CategoryBalance[static_cast<std::size_t>(c)], Money()) << c;
    EXPECT_EQ(f.CategoryStatus[static_cast<std::size_t>(c)], 'V') << c;
  }
  ExpectFolderWhole();
}

TEST_F(PostingTest, ReadOnlyAccessPostsNothing) {
  // In read-only access both calls return ReadOnly and write nothing; the ledger keeps its single
  // entry.
  session.accessMode = AccessMode::ReadOnly;
  const std::string before = ReadBytes(Data(kStudentsFile.name));
  EXPECT_EQ(PostCharge(session, "test", ann, {1, Dollars(5), "", session.postingDate}).outcome,
            PostingOutcome::ReadOnly);
  EXPECT_EQ(DeleteAllCharges(session, ann).outcome, PostingOutcome::ReadOnly);
  EXPECT_EQ(ReadBytes(Data(kStudentsFile.name)), before);
  EXPECT_EQ(Ledger("ST101.DAT").size(), 1u);
}

// A person who meets the file-in-use box, waits a moment and clicks Ok.
class WaitingWorkstation : public Dialogs {
 public:
  // Sleeps 500 microseconds before answering, so each file-in-use box a child meets costs it a
  // short pause before it tries again.
  Answer show(const MessageBox&) override {
    usleep(500);
    return Answer::Ok;
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

// Two workstations (two processes) post 20 charges each to the Bakers at
// once: every entry is in the ledger, and the balance is their sum.
TEST_F(PostingTest, TwoProcessesPostingToOneFamilyLoseNothing) {
  constexpr int kEach = 20;
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      WaitingWorkstation childDialogs;
      FixedClock childClock;
      // Each child builds its own Session from the parent's settings and data folder, so the two
      // share only the files on disk.
      Session child{childDialogs, childClock};
      child.settings = session.settings;
      child.dataFolder = session.dataFolder;
      AccountRef account{AccountKind::Family, 7, 1};
      int posted = 0;
      for (int i = 0; i < kEach; ++i) {
        // Process 0 charges 100 to 119 cents and process 1 charges 200 to 219, so each amount
        // shows which process posted it and in which round.
        const Money amount = Money::FromCents((p + 1) * 100 + i);
        posted += PostCharge(child, "test", account, {3, amount, "P" + std::to_string(p) + " " + std::to_string(i),
                                                      DayFromCivil({2024, 11, 4})})
                      .outcome == PostingOutcome::Posted;
      }
      child.familyFile.close();
      // _exit skips the destructors and exit handlers that the forked copy of the test process
      // would otherwise run. The exit code is 0 only if all 20 charges posted.
      _exit(posted == kEach ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<LedgerEntry> entries = Ledger("FM7.DAT");
  ASSERT_EQ(entries.size(), 2u + 2 * kEach);
  Money sum;
  std::vector<int> seen(2, 0);
  for (std::size_t i = 2; i < entries.size(); ++i) {
    sum += entries[i].EntryAmount;
    const int p = entries[i].EntryDescription[1] - '0';
    // Each process's entries stand in its own order.
    EXPECT_EQ(entries[i].EntryDescription, "P" + std::to_string(p) + " " + std::to_string(seen[p]++));
  }
  // The balance must equal the sum of the appended entries exactly, so none was lost or counted
  // twice.
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[3], sum);
  // Process 0 posts 20 times 100 cents plus 0 to 19, which is 2190 cents; process 1 posts 20 times
  // 200 plus the same 190, which is 4190; together 6380.
  EXPECT_EQ(sum, Money::FromCents(2 * (100 * kEach) + 100 * kEach + 2 * (kEach * (kEach - 1) / 2)));
  ExpectFolderWhole();
}

}  // namespace
}  // namespace pv::test
