// The payment as the Enter A Payment window takes it, with a scripted person:
// allocations over categories until nothing is unallocated, the questions in
// their order, the charge posted on the way, the equal split, the refusals.
// Small school: Ann Adams (student 101, 40.00 due in TUITION, tuition 70.00),
// the Bakers (family 7); 1 TUITION, 2 COSTUMES (taxed 0.0825), 3 LATE FEE
// (fixed 10), the others not in use.
#include "billing/PaymentEntry.h"

#include "MoneyFixture.h"
#include "RecordingHelp.h"
#include "RecordingPrinter.h"
#include "billing/Receipt.h"
#include "tools/HelpText.h"
#include "billing/BillingHelpTopics.h"

namespace pv::test {
namespace {

// Sets up the payment window over the small school's categories, with help requests recorded
// instead of shown.
struct PaymentEntryTest : MoneyFixture {
  RecordingHelp help;
  IncomeCategoryTable categories = *ParseIncomeCategories(SmallSchool::Months());

  // Points the session's help at the recorder so that tests can see which topic a refusal opened.
  PaymentEntryTest() { session.help = &help; }

  // The class list is what the window offers for the equal split. An empty list means no split is
  // offered.
  std::unique_ptr<PaymentEntry> Open(const AccountRef& account, std::vector<std::int16_t> classes = {}) {
    auto entry = std::make_unique<PaymentEntry>(session, account, categories, std::move(classes));
    EXPECT_TRUE(entry->open());
    return entry;
  }
  // Leaving the reference field runs that field's checks, just as tabbing out of it in the window
  // does.
  static void Check(PaymentEntry& entry, const char* total, const char* reference) {
    entry.choosePayBy(PayBy::Check);
    EXPECT_TRUE(entry.typeTotal(total));
    entry.leaveReference(reference);
  }
  // Closes the entry before reading TRANS.DAT back from disk.
  std::vector<TransactionRecord> Records(std::unique_ptr<PaymentEntry>& entry) {
    entry->close();
    return TransOnDisk();
  }
};

// With askReceipt set, recording the payment asks about a receipt at the end.
TEST_F(PaymentEntryTest, ACheckSplitOverThreeCategories) {
  session.settings.askReceipt = 1;
  auto entry = Open(ann);
  Check(*entry, "100", "1017");
  entry->typePayment("40");
  dialogs.expect("Category Status?", Answer::Yes);  // 40.00 due: paid exactly
  EXPECT_EQ(entry->save(1), PaymentStep::Allocated);
  EXPECT_EQ(entry->caption(), "$60.00 Unallocated Balance - Enter an Additional Payment");
  EXPECT_EQ(entry->nextTransaction(), 6);

  // COSTUMES has nothing due, so choosing it warns first. Answering No goes on to post the payment
  // as a credit.
  entry->typePayment("35");
  dialogs.expect("Posting A Payment -- Warning", Answer::No);  // nothing due: a credit
  EXPECT_EQ(entry->chooseCategory(2), PaymentStep::Chosen);
  EXPECT_EQ(entry->save(2), PaymentStep::Allocated);
  // 35.00 / 1.0825 = 32.33, and the tax is the rest, 2.67.
  EXPECT_EQ(entry->taxLine(), " Amount: $32.33 + Tax: $2.67");

  entry->typePayment("25");
  dialogs.expect("Posting A Payment -- Warning", Answer::No);
  dialogs.expect("Receipt", Answer::No);
  EXPECT_EQ(entry->save(3), PaymentStep::Recorded);
  EXPECT_EQ(entry->caption(), "This Payment Has Been Recorded");
  EXPECT_TRUE(dialogs.done());

  // TUITION's 40.00 was paid exactly and marked kPaid after the Yes. COSTUMES now holds a 35.00
  // credit.
  const StudentRecord s = StudentOnDisk(1);
  EXPECT_EQ(s.CategoryBalance[1], Money());
  EXPECT_EQ(s.CategoryStatus[1], kPaid);
  EXPECT_EQ(s.CategoryBalance[2], Money() - Cents(3500));
  EXPECT_EQ(s.CategoryStatus[3], kCreditBalance);
  const std::vector<TransactionRecord> records = Records(entry);
  ASSERT_EQ(records.size(), 7u);
  for (std::size_t i = 4; i < 7; ++i) {
    EXPECT_EQ(records[i].DocumentTotal, Cents(10000));
    EXPECT_EQ(records[i].Reference, "1017");
    EXPECT_EQ(records[i].PaymentMethod, 3);
    EXPECT_EQ(records[i].PostingDate, session.postingDate);
  }
  EXPECT_EQ(entry->receiptLines(),
            (std::vector<std::string>{"Nov 04 2024  From: Adams, Ann   TOTAL Check #1017  $100.00",
                                      "Tr 5 TUITION       $40.00", "Tr 6 COSTUMES      $35.00",
                                      "Tr 7 LATE FEE      $25.00"}));
  // After the payment is recorded, a save closes the window.
  EXPECT_EQ(entry->save(0), PaymentStep::Close);
  ExpectFolderWhole();
}

// The category's rate is set before each Open, so every fresh entry sees that case's rate. The
// record keeps the whole amount, with tax equal to the amount minus the net. The balance is
// lowered by the whole amount, not by the net.
TEST_F(PaymentEntryTest, TaxedPaymentsKeepTheMoneyWhole) {
  struct Case {
    const char* amount;
    std::int64_t rate;
  };
  // 7999.99 sits just below the 8000.00 limit, and 0.01 is the smallest payment accepted.
  const Case cases[] = {{"100.00", 82500}, {"107.00", 70000}, {"0.01", 82500}, {"7999.99", 100000}};
  for (const Case& c : cases) {
    categories[1].taxRate = TaxRate{c.rate};
    // Balances build up from case to case, so each case reads its starting point first.
    const Money before = StudentOnDisk(1).CategoryBalance[2];
    auto entry = Open(ann);
    entry->choosePayBy(PayBy::Cash);
    ASSERT_TRUE(entry->typeTotal(c.amount));
    entry->typePayment(c.amount);
    dialogs.expect("Posting A Payment -- Warning", Answer::No);
    ASSERT_EQ(entry->save(2), PaymentStep::Recorded) << c.amount;
    const TransactionRecord stored = Records(entry).back();
    EXPECT_EQ(stored.AllocatedAmount, entry->total()) << c.amount;
    EXPECT_EQ(stored.TaxIncluded, entry->total() - SplitTax(entry->total(), TaxRate{c.rate}).net) << c.amount;
    EXPECT_EQ(StudentOnDisk(1).CategoryBalance[2], before - entry->total()) << c.amount;
    EXPECT_EQ(stored.Reference, "Cash");
  }
  ExpectFolderWhole();
}

TEST_F(PaymentEntryTest, TheRefusals) {
  auto entry = Open(ann);
  // Totals out of range are refused as they are typed.
  EXPECT_FALSE(entry->typeTotal("8000.01"));
  EXPECT_FALSE(entry->typeTotal("0.001"));
  EXPECT_FALSE(entry->typeTotal("-5"));
  EXPECT_EQ(entry->total(), Money());
  // 701 is accepted but is above 500.00, so leaving the field asks for confirmation.
  EXPECT_TRUE(entry->typeTotal("701"));
  dialogs.expect("Check Amount?");
  entry->leaveTotal();
  // EFT is refused.
  dialogs.expect("Entry Problem");
  // EFT is refused even with spaces around it.
  EXPECT_FALSE(entry->leaveReference(" eft "));
  // No method chosen.
  entry->typePayment("10");
  dialogs.expect("Data Entry Problem");
  EXPECT_EQ(entry->save(1), PaymentStep::Stay);
  // A check without a reference asks first.
  entry->choosePayBy(PayBy::Check);
  dialogs.expect("Have You Forgotten Something?", Answer::No);
  EXPECT_EQ(entry->save(1), PaymentStep::BackToReference);
  entry->leaveReference("1018");
  // More than the total asks, No by default.
  entry->typePayment("702");
  dialogs.expect("Amount Exceeds TOTAL PAID - You sure?", Answer::No);
  EXPECT_EQ(entry->save(1), PaymentStep::BackToAmount);
  // A payment below 0.01 shows the help.
  entry->typePayment("0.001");
  EXPECT_EQ(entry->save(1), PaymentStep::Stay);
  ASSERT_EQ(help.shown.size(), 1u);
  EXPECT_EQ(help.shown[0].title, kEnteringAPaymentHelp.title);
  // An inactive category shows the help.
  EXPECT_EQ(entry->chooseCategory(9), PaymentStep::Deselected);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(Records(entry).size(), 4u);
  // Nothing was posted, and TUITION still shows its 40.00 due.
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[1], Cents(4000));
  // Leaving with the total unallocated warns; Cancel keeps the window.
  dialogs.expect("Warning!", Answer::Cancel);
  EXPECT_FALSE(entry->mayClose());
  dialogs.expect("Warning!", Answer::Ok);
  EXPECT_TRUE(entry->mayClose());
}

// With allocatePayments set and three classes on the account, a TUITION payment is offered the
// equal split. 100.00 / 3 gives 33.3333 in each of slots 1 to 3.
TEST_F(PaymentEntryTest, TheEqualSplitOfATuitionPaymentOverThreeClasses) {
  session.settings.allocatePayments = 1;
  auto entry = Open(baker, {1, 2, 5});
  Check(*entry, "100", "2002");
  entry->typePayment("100");
  dialogs.expect("Apportion?", Answer::Yes);
  EXPECT_EQ(entry->save(1), PaymentStep::Recorded);
  const TransactionRecord stored = Records(entry).back();
  EXPECT_EQ(stored.ApportionClass[3], 5);
  for (std::size_t slot = 1; slot <= 3; ++slot) EXPECT_EQ(stored.ApportionAmount[slot], Amount(333333));
  EXPECT_EQ(stored.ApportionAmount[4], Money());
  // The Bakers' TUITION goes from 50.00 due to a 50.00 credit.
  EXPECT_EQ(FamilyOnDisk(1).CategoryBalance[1], Money() - Cents(5000));
  EXPECT_TRUE(dialogs.done());
  ExpectFolderWhole();
}

// With no classes to split over, allocatePayments alone raises no box.
TEST_F(PaymentEntryTest, NoClassesNoSplitOffered) {
  session.settings.allocatePayments = 1;
  auto entry = Open(baker);
  Check(*entry, "10", "2003");
  entry->typePayment("10");
  EXPECT_EQ(entry->save(1), PaymentStep::Recorded);  // no "Apportion?" box
  EXPECT_EQ(Records(entry).back().ApportionClass[1], 0);
  ExpectFolderWhole();
}

// LATE FEE has nothing due. Yes to the warning offers its fixed 10.00 charge, and Yes posts it to
// both the record and the ledger. The 10.00 payment then meets a balance due.
TEST_F(PaymentEntryTest, AChargePostedOnTheWayThenPaid) {
  auto entry = Open(ann);
  Check(*entry, "10", "1019");
  entry->typePayment("10");
  dialogs.expect("Posting A Payment -- Warning", Answer::Yes);
  dialogs.expect("Post A Charge?", Answer::Yes);  // LATE FEE: fixed 10.00
  EXPECT_EQ(entry->chooseCategory(3), PaymentStep::Chosen);
  EXPECT_EQ(StudentOnDisk(1).CategoryBalance[3], Cents(1000));
  EXPECT_EQ(Ledger(AccountKind::Student, 101).back().EntryAmount, Cents(1000));
  dialogs.expect("Category Status?", Answer::No);
  EXPECT_EQ(entry->save(3), PaymentStep::Recorded);
  // No to "Category Status?" leaves the category at kZeroBalance rather than kPaid.
  EXPECT_EQ(StudentOnDisk(1).CategoryStatus[3], kZeroBalance);
  EXPECT_TRUE(dialogs.done());
  entry->close();
  ExpectFolderWhole();
}

TEST_F(PaymentEntryTest, LeavingThroughTheChargeOfferWarnsOfTheUnallocatedBalance) {
  auto entry = Open(ann);
  Check(*entry, "10", "1020");
  dialogs.expect("Posting A Payment -- Warning", Answer::Yes);
  dialogs.expect("Post A Charge?", Answer::Cancel);
  // Cancelling the charge offer closes the window. Leaving it then meets the unallocated-balance
  // warning.
  EXPECT_EQ(entry->chooseCategory(3), PaymentStep::Close);
  dialogs.expect("Warning!", Answer::Cancel);
  EXPECT_FALSE(entry->mayClose());
  // COSTUMES asks for the charge: one that is no amount closes too.
  dialogs.expect("Posting A Payment -- Warning", Answer::Yes);
  // COSTUMES has no fixed charge, so the amount is asked for. Text that is no amount closes the
  // window as well.
  dialogs.expectInput("lots");
  EXPECT_EQ(entry->chooseCategory(2), PaymentStep::Close);
  EXPECT_TRUE(dialogs.done());
  // The ledger holds just one entry, so neither path posted a charge.
  EXPECT_EQ(Ledger(AccountKind::Student, 101).size(), 1u);
}

// The 40.00 total equals TUITION's amount due exactly. Reaching the memo offers to apply it there,
// and Yes posts and records the whole payment.
TEST_F(PaymentEntryTest, AnExactMatchIsOfferedWhenTheMemoIsReached) {
  auto entry = Open(ann);
  Check(*entry, "40", "1021");
  dialogs.expect("Apply Payment?", Answer::Yes);
  dialogs.expect("Category Status?", Answer::Yes);
  EXPECT_EQ(entry->memoFocused(), PaymentStep::Recorded);
  ASSERT_GE(dialogs.shown.size(), 1u);
  // The message names the category with a two-digit number.
  EXPECT_EQ(dialogs.shown[0].lines[0], "There is an amount due in Category 01 TUITION of $40.00.");
  EXPECT_EQ(StudentOnDisk(1).CategoryStatus[1], kPaid);
  entry->close();
  ExpectFolderWhole();
}

TEST_F(PaymentEntryTest, ACardPaymentNeedsACardAndKeepsTheLastFourDigits) {
  auto entry = Open(ann);
  entry->choosePayBy(PayBy::Charge);
  ASSERT_TRUE(entry->typeTotal("20"));
  entry->leaveReference("4111 1111 1111 1234");
  entry->typePayment("20");
  dialogs.expect("Data Entry Problem");
  // A charge payment with no card chosen is refused.
  EXPECT_EQ(entry->save(1), PaymentStep::Stay);
  // Card 3 is stored as method 6.
  entry->chooseCard(3);
  EXPECT_EQ(entry->save(1), PaymentStep::Recorded);
  const TransactionRecord stored = Records(entry).back();
  EXPECT_EQ(stored.Reference, "************1234");
  EXPECT_EQ(stored.PaymentMethod, 6);
  ExpectFolderWhole();
}


// Seven allocations are printed three to a line with ",  " after each, the last one included. They
// fill texts[3] to texts[5] as 3, 3 and 1. The header shows the first location name and the school
// year in bold. Every text is in the receipt font.
TEST_F(PaymentEntryTest, TheReceiptPrintsEveryAllocationThreeToALine) {
  RecordingPrinter printer;
  session.printer = &printer;
  session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
  session.print.receiptFont = "Liberation Mono";
  session.print.receiptFontSize = 10;
  session.print.receiptHorizontalAdjustment = -4;  // held at -1
  std::vector<std::string> lines{"Nov 04 2024  From: Adams, Ann   TOTAL Cash  $70.00"};
  for (int i = 1; i <= 7; ++i) lines.push_back(ReceiptAllocationLine(i, "TUITION", Cents(1000)));
  dialogs.expect("Receipt", Answer::No);
  PrintReceipt(session, lines);
  std::vector<std::string> texts;
  for (const PrintedText& t : printer.texts) {
    texts.push_back(t.text);
    EXPECT_EQ(t.font, "Liberation Mono");
  }
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], "Main Street * 2024-25");
  EXPECT_TRUE(printer.texts[0].bold);
  EXPECT_EQ(texts[1], "* * Receipt for Payment * *");
  EXPECT_EQ(texts[2], lines[0]);
  EXPECT_EQ(RecordingPrinter::columnOf(printer.texts[2]), 2);
  EXPECT_EQ(texts[3], lines[1] + ",  " + lines[2] + ",  " + lines[3] + ",  ");
  EXPECT_EQ(texts[5], lines[7] + ",  ");
  EXPECT_EQ(texts[6], "By _________________________________________");
  EXPECT_EQ(RecordingPrinter::columnOf(printer.texts[7]), 67);
  EXPECT_EQ(texts[8].find_first_not_of('-'), std::string::npos);
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_TRUE(dialogs.done());
}


TEST(PaymentHelp, EachTopicHoldsItsText) {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  for (const HelpTopic* topic :
       {&kEnteringAPaymentHelp, &kPostingAnAdjustmentHelp, &kChangingAChargeHelp, &kChangingAPaymentHelp}) {
    SCOPED_TRACE(topic->title);
    const std::vector<std::string> lines = TopicLines(ShippedHelpText(), *topic, session);
    // Each topic is required to give last - first + 3 lines.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(topic->last - topic->first + 3));
    EXPECT_FALSE(lines[1].empty()) << "the topic's first line";
  }
}

}  // namespace
}  // namespace pv::test
