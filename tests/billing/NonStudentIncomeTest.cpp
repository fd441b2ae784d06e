// Non-student income on the small school: NSIC.DAT's categories (1 DONATIONS,
// the rest unused), payments allocated over them, and the change or void of
// one transaction. TRANS.DAT holds 1 Ann's payment, 2 the Bakers', 3 a voided
// payment, 4 a donation.
#include "billing/NonStudentIncome.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "MoneyFixture.h"
#include "billing/Payments.h"
#include "records/FileRoutine.h"
#include "records/OsFile.h"

namespace pv::test {
namespace {

// Adds to MoneyFixture a category table for building payment windows and a reader of the
// categories file's raw bytes.
struct NonStudentIncomeTest : MoneyFixture {

  // Starts from the table in which every category is unused and names slots 0 to 2, so only
  // categories 1 to 3 are in use. The table index is one below the category number: table[2] is
  // category 3, TICKETS. Only CONCESSNS (category 2) is taxed, at 70000 millionths, which is 0.07.
  // A save to any of categories 4 to 10 therefore meets an unused category.
  NonStudentCategoryTable Categories() {
    NonStudentCategoryTable table = UnusedNonStudentCategoryTable();
    table[0] = {NonStudentCategoryName("DONATIONS"), {}};
    table[1] = {NonStudentCategoryName("CONCESSNS"), {70000}};
    table[2] = {NonStudentCategoryName("TICKETS"), {}};
    return table;
  }
  // Returns the categories file exactly as it stands on disk, so a refused save can be shown to
  // have left every byte in place.
  std::string Nsic() { return ReadBytes(Data(kNonStudentCategoriesFile.name)); }
};

// NonStudentRecord must give a record with account code 0 and category number 20 plus the chosen
// category, and IsNonStudentIncome must recognise it. For example, category 2 is stored as 22.
TEST(NonStudentRecord, KeepsTheMoneyWholeAndNamesNoAccount) {
  struct Case {
    const char* what;
    int category;
    std::int64_t payment;  // cents
    TaxRate rate;
    std::int16_t method;
    const char* typedReference;
    std::int64_t tax;  // ten-thousandths
    const char* reference;
  };
  // Worked cases. 107.00 at 0.07 splits into 100.00 + 7.00, so the tax is 70000 ten-thousandths.
  // 100.00 at 0.0825 splits into 92.3788 + 7.6212, giving 76212. The card case (method 0) keeps
  // the last four characters behind twelve asterisks. The other cases keep the reference as typed.
  const Case cases[] = {
      {"107.00 at 0.07", 2, 10700, {70000}, 3, "1017", 70000, "1017"},
      {"100.00 at 0.0825", 1, 10000, {82500}, 4, "Cash", 76212, "Cash"},
      {"untaxed", 10, 1, {}, 3, "9", 0, "9"},
      {"a card keeps its last four", 3, 2500, {}, 0, "4111 1111 1111 1234", 0, "************1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same amount goes into both money fields of the entry, so the record's allocated amount
    // must come out equal to the payment whatever the rate.
    const TransactionRecord record = NonStudentRecord(
        {DayFromCivil({2024, 11, 4}), c.typedReference, Money::FromCents(c.payment), "memo", c.method, c.category,
         Money::FromCents(c.payment), c.rate});
    EXPECT_EQ(record.AccountCode, 0);
    EXPECT_EQ(record.CategoryNumber, 20 + c.category);
    EXPECT_TRUE(IsNonStudentIncome(record));
    EXPECT_EQ(record.AllocatedAmount, Money::FromCents(c.payment));
    EXPECT_EQ(record.TaxIncluded, Amount(c.tax));
    EXPECT_EQ(record.Reference, c.reference);
    EXPECT_EQ(record.PaymentMethod, c.method);
  }
}

// A typed category is savable only when all of these hold: its number is 1 to 10, its name is not
// blank, and its rate is a plain decimal in range. An empty rate counts as 0. Among the listed
// rates, 99 passes, while 150, a negative value and a percent sign are refused. The stored name is
// padded or cut to nine characters. Double quotes become single quotes, which keeps the file's
// quoted name lines readable.
TEST(NonStudentCategoryTyped, RefusesWhatIsNotACategoryAndKeepsTheFileReadable) {
  struct Case {
    int number;
    const char* name;
    const char* rate;
    bool savable;
    const char* stored;
  };
  const Case cases[] = {
      {3, "AB", "0", true, "AB       "},
      {3, "AB", "", true, "AB       "},
      {1, "TICKETS", "150", false, ""},
      {1, "TICKETS", "1.5", true, "TICKETS  "},
      {1, "TICKETS", "99", true, "TICKETS  "},
      {1, "TICKETS", "-0.1", false, ""},
      {1, "TICKETS", "7%", false, ""},
      {1, "   ", "0", false, ""},
      {0, "TICKETS", "0", false, ""},
      {11, "TICKETS", "0", false, ""},
      {10, "SAY \"HI\"", "0", true, "SAY 'HI' "},
      {10, "LONGERNAME", "0.07", true, "LONGERNAM"},
  };
  for (const Case& c : cases) {
    const TypedNonStudentCategory typed{c.number, c.name, c.rate};
    EXPECT_EQ(IsSavableNonStudentCategory(typed), c.savable) << c.number << " " << c.name << " " << c.rate;
    // Only savable cases are stored, so the empty stored text of a refused case is never compared.
    if (c.savable) EXPECT_EQ(NonStudentCategoryOf(typed).name, c.stored) << c.name;
  }
  // The typed rate is read as a fraction and kept in millionths. "1.5" becomes 1500000, just as
  // "0.07" becomes 70000.
  EXPECT_EQ(NonStudentCategoryOf({1, "X", "1.5"}).taxRate, TaxRate{1500000});
}

// A category line is the number, the name padded to nine, then the rate as a percent with three
// decimals. For example, 82500 millionths shows as 8.250%. The payment line right-aligns the
// number in three columns. A name holding a double dash counts as unused, like the entries of the
// unused table.
TEST(NonStudentLines, NumberNameAndRateAndTheDashesOfAnUnusedCategory) {
  const NonStudentCategory tickets{NonStudentCategoryName("TICKETS"), {82500}};
  EXPECT_EQ(NonStudentCategoryLine(3, tickets), "3 TICKETS    8.250%");
  EXPECT_EQ(NonStudentPaymentLine(10, tickets), " 10 TICKETS    8.250%");
  EXPECT_TRUE(IsNonStudentCategoryInUse(tickets));
  EXPECT_FALSE(IsNonStudentCategoryInUse(UnusedNonStudentCategoryTable()[4]));
  EXPECT_FALSE(IsNonStudentCategoryInUse({NonStudentCategoryName("A--B"), {}}));
}

// A save reads the file again at the moment of saving and replaces only its own category. A change
// that another workstation made after this one loaded the file therefore survives.
TEST_F(NonStudentIncomeTest, ASaveReplacesOnlyItsCategoryAsTheFileStandsNow) {
  const std::optional<NonStudentCategoryTable> opened = LoadNonStudentCategories(session, "test");
  ASSERT_TRUE(opened);
  // Another workstation names category 5 after this one read the file.
  NonStudentCategoryTable other = *opened;
  // Index 4 is category 5. This write stands for the other workstation.
  other[4] = {NonStudentCategoryName("RENTAL"), {}};
  WriteBytes(Data(kNonStudentCategoriesFile.name), FormatNonStudentCategories(other));

  // Category 3 is index 2. A rate of "0.07" is stored as 70000.
  EXPECT_EQ(SaveNonStudentCategory(session, 3, NonStudentCategoryOf({3, "AB", "0.07"}), "test"), CategorySave::Saved);
  const std::optional<NonStudentCategoryTable> saved = LoadNonStudentCategories(session, "test");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[2].name, "AB       ");
  EXPECT_EQ((*saved)[2].taxRate, TaxRate{70000});
  EXPECT_EQ((*saved)[4].name, "RENTAL   ");
  EXPECT_EQ((*saved)[0].name, "DONATIONS");

  // A file that is not twenty lines is never written.
  WriteBytes(Data(kNonStudentCategoriesFile.name), "\"DONATIONS\"\r\n0\r\n");
  // The file holds only one category's two lines. The save reports NotWritten, and the next check
  // shows every byte kept.
  EXPECT_EQ(SaveNonStudentCategory(session, 3, NonStudentCategoryOf({3, "AB", "0"}), "test"), CategorySave::NotWritten);
  EXPECT_EQ(Nsic(), "\"DONATIONS\"\r\n0\r\n");
}

// A 100.00 check is split over TICKETS (category 3, untaxed) and CONCESSNS (category 2, taxed at
// 0.07). Between the two saves the window lets TRANS.DAT go, so other workstations can append in
// the meantime.
TEST_F(NonStudentIncomeTest, APaymentOverTwoCategoriesReleasesTransAfterEachSave) {
  NonStudentPayment payment(session, Categories());
  ASSERT_TRUE(payment.open());
  EXPECT_TRUE(payment.holdsTrans());
  // Four records are already on file, so the next number shown is 5.
  EXPECT_EQ(payment.nextTransaction(), 5);
  payment.choosePayBy(PayBy::Check);
  payment.setReference("1017");
  EXPECT_TRUE(payment.typeTotal("100"));
  payment.setMemo("spring show");
  payment.typePayment("60");
  EXPECT_EQ(payment.save(3), NonStudentStep::Allocated);
  EXPECT_EQ(payment.caption(), "$40.00 Unallocated Balance - Enter an Additional Payment");
  EXPECT_FALSE(payment.holdsTrans()) << "released so that other workstations' payments go on";
  // The number is read again from the file after the release. With no other writer it is 6.
  EXPECT_EQ(payment.nextTransaction(), 6);

  payment.typePayment("40");
  dialogs.expect("Ok . . .");
  EXPECT_EQ(payment.save(2), NonStudentStep::Recorded);
  // The 40.00 allocation to CONCESSNS splits as 40.00 / 1.07 = 37.38, and the tax is the rest,
  // 2.62.
  EXPECT_EQ(payment.taxLine(), " Amount: $37.38 + Tax: $2.62");
  EXPECT_EQ(payment.caption(), "This Payment Has Been Recorded");
  EXPECT_FALSE(payment.holdsTrans());
  EXPECT_TRUE(dialogs.done());
  // Once the payment is recorded, another save closes the window instead of posting.
  EXPECT_EQ(payment.save(2), NonStudentStep::Close);

  const std::vector<TransactionRecord> records = TransOnDisk();
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[4].CategoryNumber, 23);
  EXPECT_EQ(records[4].PaymentMemo, "spring show");
  EXPECT_EQ(records[5].CategoryNumber, 22);
  // The memo was set before the first save and appears on the first record only.
  EXPECT_EQ(records[5].PaymentMemo, "");
  EXPECT_EQ(records[5].AllocatedAmount, Cents(4000));
  for (const TransactionRecord& r : {records[4], records[5]}) {
    EXPECT_EQ(r.AccountCode, 0);
    EXPECT_EQ(r.DocumentTotal, Cents(10000));
    EXPECT_EQ(r.Reference, "1017");
    EXPECT_EQ(r.PostingDate, session.postingDate);
  }
  ExpectFolderWhole();
}

// Any total above 500.00 raises the "Check Amount?" box, each time such a total is typed. A total
// above 8000.00, or one below a cent, is refused with a beep and the total reset to zero. That
// gives two beeps here.
TEST_F(NonStudentIncomeTest, TheTotalIsConfirmedAbove500AtEveryChangeAndRefusedAbove8000) {
  NonStudentPayment payment(session, Categories());
  ASSERT_TRUE(payment.open());
  EXPECT_TRUE(payment.typeTotal("500.00"));
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.expect("Check Amount?");
  EXPECT_TRUE(payment.typeTotal("500.01"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].lines, (std::vector<std::string>{"Check Amount is $500.01.", "Are you sure?"}));
  dialogs.expect("Check Amount?");
  // 500.012 is still above 500.00, so the box is asked again rather than remembered from the first
  // time.
  EXPECT_TRUE(payment.typeTotal("500.012"));
  EXPECT_FALSE(payment.typeTotal("8000.01"));
  EXPECT_EQ(payment.total(), Money());
  EXPECT_FALSE(payment.typeTotal("0.001"));
  EXPECT_EQ(dialogs.beeps, 2);
  EXPECT_TRUE(dialogs.done());
}

// Each refusal leaves TRANS.DAT unchanged. Where the window needs to, it keeps holding the file so
// that the person can correct the entry and save again.
TEST_F(NonStudentIncomeTest, WhatASaveRefuses) {
  NonStudentPayment payment(session, Categories());
  ASSERT_TRUE(payment.open());
  payment.typeTotal("50");
  payment.typePayment("50");

  // No method: nothing saved, TRANS.DAT kept.
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(payment.save(1), NonStudentStep::Stay);
  EXPECT_TRUE(payment.holdsTrans());

  // An unused category: the help, the payment cleared.
  payment.choosePayBy(PayBy::Cash);
  // Category 5 is unused in Categories(). Choosing it deselects the category and clears the typed
  // payment, which is why the payment is typed again further on.
  EXPECT_EQ(payment.save(5), NonStudentStep::Deselected);
  EXPECT_EQ(payment.payment(), Money());
  // Category 0 means no category is chosen, and the window simply stays. Category 11 is outside 1
  // to 10 and is deselected like an unused one.
  EXPECT_EQ(payment.save(0), NonStudentStep::Stay);
  EXPECT_EQ(payment.save(11), NonStudentStep::Deselected);

  // A check with no reference asks; No goes back to it.
  payment.choosePayBy(PayBy::Check);
  payment.typePayment("50");
  dialogs.expect("Have You Forgotten Something?", Answer::No);
  EXPECT_EQ(payment.save(1), NonStudentStep::BackToReference);
  EXPECT_TRUE(payment.holdsTrans());

  // More than the total asks; No stops.
  payment.setReference("12");
  payment.typePayment("60");
  dialogs.expect("Amount Exceeds TOTAL PAID!", Answer::No);
  EXPECT_EQ(payment.save(1), NonStudentStep::Stay);

  // Esc with the total unallocated warns; Cancel keeps the window.
  dialogs.expect("Warning!", Answer::Cancel);
  EXPECT_FALSE(payment.mayClose());
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(TransOnDisk().size(), 4u);
}

// Numbers outside the file (0, -1, and 5, which is past the four records) are NotFound. Records 1
// to 3 exist but are a student's payment, a family's payment and a void, so none of them counts as
// non-student income.
TEST_F(NonStudentIncomeTest, FindingTheTransactionToChange) {
  struct Case {
    std::int64_t number;
    NonStudentLookup outcome;
  };
  for (const Case& c : {Case{0, NonStudentLookup::NotFound}, Case{-1, NonStudentLookup::NotFound},
                        Case{5, NonStudentLookup::NotFound}, Case{1, NonStudentLookup::NotNonStudent},
                        Case{2, NonStudentLookup::NotNonStudent}, Case{3, NonStudentLookup::NotNonStudent},
                        Case{4, NonStudentLookup::Found}})
    EXPECT_EQ(FindNonStudentTransaction(session, "test", c.number).outcome, c.outcome) << c.number;
  EXPECT_EQ(TypedTransactionNumber("4"), 4);
  // A typed number is rounded half to even: 3.6 becomes 4 and 2.5 becomes 2. Text that is not a
  // number gives nothing.
  EXPECT_EQ(TypedTransactionNumber("3.6"), 4);
  EXPECT_EQ(TypedTransactionNumber("2.5"), 2);
  EXPECT_EQ(TypedTransactionNumber("x"), std::nullopt);
}

// A change rewrites record 4 in place. Category 2 makes it 22, and 107.00 at 0.07 stores 7.00 of
// tax. The posting date is replaced, while the account code stays 0 and the payment method is kept
// from the record as found.
TEST_F(NonStudentIncomeTest, AChangeRewritesInPlaceAndAVoidKeepsDateAndMethod) {
  const FoundNonStudent found = FindNonStudentTransaction(session, "test", 4);
  ASSERT_EQ(found.outcome, NonStudentLookup::Found);
  NonStudentChange change{4, found.record, 2, {70000}, Cents(10700), Cents(10700), "55", "changed",
                          DayFromCivil({2024, 12, 1})};
  EXPECT_EQ(ChangeNonStudentIncome(session, "test", change), NonStudentCorrected::Done);
  TransactionRecord stored = TransOnDisk()[3];
  EXPECT_EQ(stored.CategoryNumber, 22);
  EXPECT_EQ(stored.AllocatedAmount, Cents(10700));
  EXPECT_EQ(stored.TaxIncluded, Cents(700));
  EXPECT_EQ(stored.PostingDate, DayFromCivil({2024, 12, 1}));
  EXPECT_EQ(stored.AccountCode, 0);
  EXPECT_EQ(stored.PaymentMethod, found.record.PaymentMethod);

  // The window still holds the record as it opened it: refused, nothing written.
  EXPECT_EQ(ChangeNonStudentIncome(session, "test", change), NonStudentCorrected::Stale);
  change.opened = stored;
  // -0.01 and 8000.01 are both outside the accepted range.
  for (std::int64_t cents : {-1, 800001}) {
    change.amount = Cents(cents);
    EXPECT_EQ(ChangeNonStudentIncome(session, "test", change), NonStudentCorrected::Refused) << cents;
  }
  change.amount = Amount(1);  // below 0.01
  EXPECT_EQ(ChangeNonStudentIncome(session, "test", change), NonStudentCorrected::Refused);

  // A zero amount turns the change into a void. The void clears the category and both amounts and
  // writes "Void" with the clock's date as reference. It keeps the posting date and the method.
  change.amount = Money();
  EXPECT_EQ(ChangeNonStudentIncome(session, "test", change), NonStudentCorrected::Done);
  const TransactionRecord voided = TransOnDisk()[3];
  EXPECT_EQ(voided.CategoryNumber, 0);
  EXPECT_EQ(voided.AllocatedAmount, Money());
  EXPECT_EQ(voided.DocumentTotal, Money());
  EXPECT_EQ(voided.Reference, "Void 12/12/2026");
  EXPECT_EQ(voided.PaymentMemo, "Void");
  EXPECT_EQ(voided.PostingDate, stored.PostingDate);
  EXPECT_EQ(voided.PaymentMethod, stored.PaymentMethod);
  // After the void the category number is 0, so the record is no longer non-student income and a
  // second void is refused.
  EXPECT_EQ(VoidNonStudentIncome(session, "test", 4, voided, clock.today()), NonStudentCorrected::NotNonStudent);
  // A student's payment is never changed from here, whatever the window holds.
  const TransactionRecord ann = TransOnDisk()[0];
  EXPECT_EQ(VoidNonStudentIncome(session, "test", 1, ann, clock.today()), NonStudentCorrected::NotNonStudent);
  EXPECT_EQ(TransOnDisk()[0], ann);
  ExpectFolderWhole();
}

// A person who meets the file-in-use box, waits a moment and clicks Ok.
class WaitingWorkstation : public Dialogs {
 public:
  // Answers every message box with Ok after a 500-microsecond pause. With no script to run out of,
  // a forked child can meet a locked-file box any number of times.
  Answer show(const MessageBox&) override {
    usleep(500);
    return Answer::Ok;
  }
  // No typed answer is ever given to an input box.
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  UnseenProgress progress_;
};

// Two workstations at once: one records non-student income through the
// payment's own steps, the other takes Ann's payments with TRANS.DAT held as
// the payment window holds it. Every record is there, each number once.
TEST_F(NonStudentIncomeTest, TwoProcessesNonStudentIncomeBesideAStudentPayment) {
  // Each of the two children makes kEach attempts.
  constexpr int kEach = 15;
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    // Each child builds its own Session with the parent's settings, data folder and posting date,
    // so both children write to the same files on disk.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      WaitingWorkstation childDialogs;
      FixedClock childClock;
      Session child{childDialogs, childClock};
      child.settings = session.settings;
      child.dataFolder = session.dataFolder;
      child.postingDate = session.postingDate;
      int posted = 0;
      for (int i = 0; i < kEach; ++i) {
        if (p == 0) {
          NonStudentPayment payment(child, Categories());
          // An attempt whose window cannot open is skipped uncounted. The exit status then shows
          // that fewer than kEach payments were posted.
          if (!payment.open()) continue;
          payment.choosePayBy(PayBy::Cash);
          payment.typeTotal("12.34");
          payment.setMemo("NS " + std::to_string(i));
          payment.typePayment("12.34");
          posted += payment.save(3) == NonStudentStep::Recorded;
        } else {
          RecordFile held;
          // This child takes and locks TRANS.DAT for each payment and closes it afterwards. The
          // non-student child can then get the file between two of these payments.
          if (!FileRoutine(child, "Form Load frmPayment", [&] { OpenAndLockTrans(child, held); })) continue;
          Allocation a{session.postingDate, "Cash", Cents(500), "ST " + std::to_string(i), 4, 4, Cents(500), {}, 0, {}};
          AccountRef ann{AccountKind::Student, 101, 1};
          posted += PostAllocation(child, "cmdSave_Click frmPayment", ann, held, a).posted.outcome ==
                    PostingOutcome::Posted;
          held.close();
        }
      }
      child.studentFile.close();
      child.familyFile.close();
      // _exit skips atexit handlers and the flushing of stdio, so the child ends without running
      // the parent's test-framework exit path. The status is 0 only when every attempt posted.
      _exit(posted == kEach ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<TransactionRecord> records = TransOnDisk();
  // The four original records plus one record per attempt from each child.
  ASSERT_EQ(records.size(), 4u + 2 * kEach);
  std::set<std::string> memos;
  for (std::size_t i = 4; i < records.size(); ++i) {
    const TransactionRecord& r = records[i];
    memos.insert(r.PaymentMemo);
    // An rfind at position 0 tests whether the memo starts with "NS ".
    if (r.PaymentMemo.rfind("NS ", 0) == 0) {
      EXPECT_EQ(r.AccountCode, 0);
      EXPECT_EQ(r.CategoryNumber, 23);
      EXPECT_EQ(r.AllocatedAmount, Cents(1234));
    } else {
      EXPECT_EQ(r.AccountCode, 101);
      EXPECT_EQ(r.CategoryNumber, 4);
    }
  }
  // Every memo carries its child and its attempt number. Thirty distinct memos mean no append
  // overwrote or lost another.
  EXPECT_EQ(memos.size(), 2u * kEach) << "no record lost or written over";
  // Fifteen payments of 5.00 leave Ann's category 4 at a 75.00 credit.
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[4], Money() - Cents(500 * kEach));
  ExpectFolderWhole();
}

}  // namespace
}  // namespace pv::test
