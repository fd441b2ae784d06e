// The income ledgers and audits: the Practice Year's audits against sums
// taken straight from the bytes of its TRANS.DAT, the display ranges, the
// clipboard and Inc<n>.txt texts, the audit answers, and the printed audit.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "MoneyFilesTest.h"
#include "RecordingClipboard.h"
#include "RecordingPrinter.h"
#include "dataset/DataSet.h"
#include "ledgers/IncomeLedger.h"
#include "ledgers/IncomePrintouts.h"
#include "records/FileNames.h"
#include "records/MoneyText.h"
#include "records/OsFile.h"

namespace pv::test {
namespace {

// One record read from its bytes by offset, without the record decoder.
struct RawTransaction {
  // The date fields come from the double at the record's start, truncated to a day number and
  // converted to a civil date; the other fields are read by RawTransactions at offsets 34, 36, 44
  // and 64.
  int year, month, day;
  std::int16_t category;
  // Both amounts are kept in ten-thousandths, the unit ExpectSame compares against
  // Money::tenThousandths.
  std::int64_t allocated, tax;
  std::int16_t method;
};

// memcpy copies sizeof(T) bytes out of the string, so an offset that is not aligned for T is still
// read without undefined behaviour; the caller must keep offset + sizeof(T) within the bytes.
template <typename T>
T At(const std::string& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::vector<RawTransaction> RawTransactions(const std::string& bytes) {
  std::vector<RawTransaction> raw;
  // Steps through whole 330-byte records only, so a partial record at the end is ignored. For
  // example, 1000 bytes give records at offsets 0, 330 and 660, and the last 10 bytes are left
  // out.
  for (std::size_t at = 0; at + 330 <= bytes.size(); at += 330) {
    // The cast drops any fraction of the stored double, so a time of day on the posting date does
    // not change the day.
    const CivilDate date = CivilFromDay(static_cast<DayNumber>(At<double>(bytes, at)));
    raw.push_back({date.year, date.month, date.day, At<std::int16_t>(bytes, at + 34), At<std::int64_t>(bytes, at + 36),
                   At<std::int64_t>(bytes, at + 44), At<std::int16_t>(bytes, at + 64)});
  }
  return raw;
}

// net and tax are keyed by category 1..30 and method by payment-method code; income is the total
// allocated amount over every counted record.
struct Sums {
  std::map<int, std::int64_t> net, tax;
  std::map<int, std::int64_t> method;
  std::int64_t income = 0;
};

// The filter receives the record's zero-based index and the record itself. It is not consulted for
// categories outside 1..30, because those records are skipped first.
Sums Expected(const std::vector<RawTransaction>& raw, const std::function<bool(std::size_t, const RawTransaction&)>& in) {
  Sums sums;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const RawTransaction& t = raw[i];
    if (t.category < 1 || t.category > 30 || !in(i, t)) continue;
    // The stored allocation includes tax, so the net is allocated minus tax. The method total and
    // income keep the gross amount.
    sums.net[t.category] += t.allocated - t.tax;
    sums.tax[t.category] += t.tax;
    sums.method[t.method] += t.allocated;
    sums.income += t.allocated;
  }
  return sums;
}

// A category or method missing from a map is expected to be zero. Only categories 1..30 and
// methods 0..6 are compared.
void ExpectSame(const Sums& expected, const IncomeSums& sums, const std::string& what) {
  for (int c = 1; c <= 30; ++c) {
    const auto net = expected.net.count(c) ? expected.net.at(c) : 0;
    const auto tax = expected.tax.count(c) ? expected.tax.at(c) : 0;
    EXPECT_EQ(sums.amount[static_cast<std::size_t>(c)].tenThousandths, net) << what << " category " << c;
    EXPECT_EQ(sums.tax[static_cast<std::size_t>(c)].tenThousandths, tax) << what << " category " << c;
  }
  for (int m = 0; m < 7; ++m)
    EXPECT_EQ(sums.method[static_cast<std::size_t>(m)].tenThousandths,
              expected.method.count(m) ? expected.method.at(m) : 0)
        << what << " method " << m;
  EXPECT_EQ(sums.totalIncome().tenThousandths, expected.income) << what;
}

// Feeds every selected record through IncomeSums::add, so a check covers both the audit's
// selection and its summing.
IncomeSums Summed(const std::vector<NumberedTransaction>& audit) {
  IncomeSums sums;
  for (const NumberedTransaction& t : audit) sums.add(t.record);
  return sums;
}

// Writes the Practice Year data for 12 Dec 2026 and points the session at its STUDIO1 folder.
// Printing goes to the recording printer in Courier New 8.
struct PracticeYearIncome : MoneyFilesTest {
  RecordingPrinter printer;
  PracticeYearIncome() {
    session.printer = &printer;
    session.print.printerFonts = printer.fonts();
    session.print.defaultFont = "Courier New";
    session.print.chosenFont = "Courier New";
    session.print.chosenFontSize = 8;
    session.settings.locationNumber = 1;
    WritePracticeYear(folder.path(), DayFromCivil({2026, 12, 12}));
    session.settings.yearName = "0000-00";
    session.dataFolder = folder.path() / "0000-00" / "STUDIO1";
  }
};

TEST_F(PracticeYearIncome, AuditsAgreeWithTheSumsOfItsTransDat) {
  // A real payment whose memo says "Void" counts; a voided record (category 0)
  // and a damaged one (category 31) do not.
  std::string bytes = ReadBytes(TransPath());
  // The daily, monthly and last-third selections below need a file of more than 20 records.
  ASSERT_GT(bytes.size(), 330u * 20);
  // Every appended record is a copy of the first one decoded, so only the changed fields
  // distinguish them.
  TransactionRecord voidMemo = DecodeTransactionRecord(std::string_view(bytes).substr(0, 330));
  voidMemo.PaymentMemo = "Void later";
  TransactionRecord voided = voidMemo;
  voided.CategoryNumber = 0;
  // The voided copy keeps a nonzero amount so that the check shows category 0 alone keeps it out
  // of every sum.
  voided.AllocatedAmount = Money::FromCents(5000);  // a void that kept its amount still counts nowhere
  TransactionRecord damaged = voidMemo;
  damaged.CategoryNumber = 31;
  // The three copies go at the end of the file, which puts them inside the special audit's last
  // third.
  bytes += EncodeTransactionRecord(voidMemo) + EncodeTransactionRecord(voided) + EncodeTransactionRecord(damaged);
  WriteBytes(TransPath(), bytes);

  const std::vector<RawTransaction> raw = RawTransactions(bytes);
  const std::vector<TransactionRecord> records = ReadAllTransactions(session, "test");
  // The decoder must return exactly as many records as the byte scan, the three appended ones
  // included.
  ASSERT_EQ(records.size(), raw.size());
  const RawTransaction& first = raw[0];

  // The day and month of the first transaction, and the last third of the file.
  char day[16];
  // The date is written mm/dd/yyyy because DailyAudit refuses unpadded forms such as 1/3/2001.
  std::snprintf(day, sizeof day, "%02d/%02d/%04d", first.month, first.day, first.year);
  std::string refusal;
  // Dereferencing assumes the answer is accepted; a refusal would leave the optional empty.
  const AuditRequest daily = *DailyAudit(day, refusal);
  ExpectSame(Expected(raw, [&](std::size_t, const RawTransaction& t) {
               return t.year == first.year && t.month == first.month && t.day == first.day;
             }),
             Summed(SelectAudit(RecordsSource(records), daily)), "daily");
  char month[4];
  std::snprintf(month, sizeof month, "%02d", first.month);
  // The monthly filter compares only the month, because a monthly audit takes that month from
  // every year.
  const AuditRequest monthly = *MonthlyAudit(month, refusal);
  ExpectSame(Expected(raw, [&](std::size_t, const RawTransaction& t) { return t.month == first.month; }),
             Summed(SelectAudit(RecordsSource(records), monthly)), "monthly");
  // Two thirds of the count by integer division; for example, 33 records give 22.
  const std::int64_t from = static_cast<std::int64_t>(raw.size()) * 2 / 3;
  const AuditRequest special = *SpecialAudit(std::to_string(from), static_cast<std::int64_t>(raw.size()), refusal);
  const Sums specialSums = Expected(raw, [&](std::size_t i, const RawTransaction&) {
    // Transaction numbers are one-based, so index i is number i + 1, and number from itself is
    // included.
    return static_cast<std::int64_t>(i) + 1 >= from;
  });
  // The special audit reads TRANS.DAT through TransFileSource rather than the decoded vector, so
  // the file source is checked as well.
  ExpectSame(specialSums, Summed(SelectAudit(TransFileSource(session, "test"), special)), "special");

  // The whole period by category and month, as the analysis and spreadsheet see it.
  const IncomeByMonth income = SpreadAnalysis(TransFileSource(session, "test"));
  std::int64_t all = 0;
  for (int m = 1; m <= 12; ++m) {
    std::int64_t net = 0, tax = 0;
    for (const RawTransaction& t : raw)
      if (t.category >= 1 && t.category <= 30 && t.month == m) {
        net += t.allocated - t.tax;
        tax += t.tax;
      }
    EXPECT_EQ(income.amount[0][static_cast<std::size_t>(m)].tenThousandths, net) << "month " << m;
    EXPECT_EQ(income.tax[0][static_cast<std::size_t>(m)].tenThousandths, tax) << "month " << m;
    all += net + tax;
  }
  // The period total is checked only as net plus tax together.
  EXPECT_EQ((income.amount[0][0] + income.tax[0][0]).tenThousandths, all);

  // The printed special audit: one line per counted transaction and the
  // summary's totals as summed here.
  const LedgerCategoryLabels labels = LoadLedgerCategoryLabels(session, "test");
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(PrintAudit(session, TransFileSource(session, "test"), labels, special, AccountNames({}, {})));
  std::size_t lines = 0;
  std::string totalIncome;
  for (const PrintedText& t : printer.texts) {
    // Non-bold texts longer than 100 characters are taken here to be the transaction lines;
    // headings and summary lines fall outside this rule.
    if (!t.bold && t.text.size() > 100) ++lines;
    // An rfind at position 0 is a prefix test; the last Total Income line printed is the one kept.
    if (t.text.rfind("Total Income", 0) == 0) totalIncome = t.text;
  }
  std::size_t counted = 0;
  // Starts at index from - 1, which is transaction number from. The voided and damaged copies have
  // categories outside 1..30, so they print no line.
  for (std::size_t i = static_cast<std::size_t>(from - 1); i < raw.size(); ++i)
    counted += raw[i].category >= 1 && raw[i].category <= 30;
  EXPECT_EQ(lines, counted);
  // The label is padded to a fixed width and followed by FormatCurrency of the same income sum
  // that Expected computed.
  EXPECT_EQ(totalIncome, "Total Income              " + FormatCurrency(Money{specialSums.income}));
}

TEST(DisplayRanges, ShowsTheWholeLedgerUpTo600AndSixPartsAbove) {
  // No transactions give no ranges, and up to 600 transactions give a single range.
  EXPECT_TRUE(DisplayRanges(0).empty());
  EXPECT_EQ(DisplayRanges(600), (std::vector<TransactionRange>{{1, 600}}));
  EXPECT_EQ(DisplayRanges(1200), (std::vector<TransactionRange>{{1, 200}, {201, 400}, {401, 600}, {601, 800},
                                                                 {801, 1000}, {1001, 1200}}));
  // 601 / 6 is 100 to the nearest; the sixth part takes the rest.
  EXPECT_EQ(DisplayRanges(601).back(), (TransactionRange{501, 601}));
  // 1203 / 6 = 200.5: halves to even.
  EXPECT_EQ(DisplayRanges(1203)[1], (TransactionRange{201, 400}));
  // With a part size of 200, the fifth part ends at 1000 and the sixth runs from 1001 to 1203.
  EXPECT_EQ(DisplayRanges(1203).back(), (TransactionRange{1001, 1203}));
}

TEST(AuditAnswers, AreCheckedBeforeAnyAudit) {
  struct Case {
    AuditKind kind;
    const char* answer;
    // The refusal text expected from the check; an empty one means the answer is accepted.
    const char* refusal;  // empty: taken
  } cases[] = {
      {AuditKind::Daily, "01/03/2001", ""},
      {AuditKind::Daily, "1/3/2001", "That is not a valid date format."},
      {AuditKind::Monthly, "09", ""},
      {AuditKind::Monthly, "9", "That is not a valid month format.\r\nUse 01 thru 12."},
      {AuditKind::Monthly, "13", "That is not a valid month format.\r\nUse 01 thru 12."},
      {AuditKind::Monthly, "00", "That is not a valid month format.\r\nUse 01 thru 12."},
      {AuditKind::Special, "12", ""},
      {AuditKind::Special, "13", "That is not a valid transaction number."},
      {AuditKind::Special, "0", "That is not a valid transaction number."},
      {AuditKind::Special, "x", "That is not a valid transaction number."},
  };
  for (const Case& c : cases) {
    std::string refusal;
    // Each check fills refusal only when it refuses, and refusal starts empty on each pass.
    const bool taken = c.kind == AuditKind::Daily     ? DailyAudit(c.answer, refusal).has_value()
                       : c.kind == AuditKind::Monthly ? MonthlyAudit(c.answer, refusal).has_value()
                                                      : SpecialAudit(c.answer, 12, refusal).has_value();
    EXPECT_EQ(taken, std::string(c.refusal).empty()) << c.answer;
    EXPECT_EQ(refusal, c.refusal) << c.answer;
  }
}

TEST(AuditSelection, TakesTheDayTheMonthOfEveryYearOrTheTransactionsFromANumber) {
  const auto on = [](int y, int m, int d) {
    TransactionRecord t;
    t.PostingDate = DayFromCivil({y, m, d});
    // Category 1 keeps each record inside the counted range of 1..30.
    t.CategoryNumber = 1;
    return t;
  };
  // Records 1 and 2 fall in January 2001, while 3 and 4 fall in September of two different years.
  const std::vector<TransactionRecord> records{on(2001, 1, 3), on(2001, 1, 4), on(2000, 9, 3), on(2001, 9, 30)};
  std::string refusal;
  const auto numbers = [&](const AuditRequest& r) {
    std::vector<std::int64_t> n;
    for (const NumberedTransaction& t : SelectAudit(RecordsSource(records), r)) n.push_back(t.number);
    return n;
  };
  EXPECT_EQ(numbers(*DailyAudit("01/03/2001", refusal)), std::vector<std::int64_t>{1});
  // Both September records are taken, although their years differ.
  EXPECT_EQ(numbers(*MonthlyAudit("09", refusal)), (std::vector<std::int64_t>{3, 4}));
  // A special audit takes every transaction from the given number to the end.
  EXPECT_EQ(numbers(*SpecialAudit("2", 4, refusal)), (std::vector<std::int64_t>{2, 3, 4}));
  EXPECT_EQ(AuditPrintTitle(*MonthlyAudit("09", refusal)), "Monthly Audit - Month 09");
  EXPECT_EQ(AuditPrintTitle(*SpecialAudit("2", 4, refusal)), "Special Audit -- from Transaction No. 2");
}

struct SmallLedger : MoneyFilesTest {
  LedgerCategoryLabels labels;
  std::vector<TransactionRecord> records;
  SmallLedger() {
    IncomeCategoryTable categories = UnusedIncomeCategoryTable();
    // Only the first two income categories and one non-student category get names; the rest stay
    // as UnusedIncomeCategoryTable and UnusedNonStudentCategoryTable make them.
    categories[0] = {CategoryLine("01 ", "TUITION"), {}, "T"};
    categories[1] = {CategoryLine("02 ", "COSTUMES"), {82500}, "V"};
    NonStudentCategoryTable nonStudent = UnusedNonStudentCategoryTable();
    nonStudent[2].name = NonStudentCategoryName("RENT");
    labels = MakeLedgerCategoryLabels(categories, nonStudent);
    TransactionRecord costume = Payment(FamilyAccountCode(7), 2, 10000);
    // The tax of 76213 ten-thousandths shows as $7.62. The allocation of 1000001 shows as $100.00,
    // and the net of 923788 shows as $92.38.
    costume.TaxIncluded = Money{76213};
    costume.AllocatedAmount = Money{1000001};
    costume.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Visa);
    costume.Reference = "4111";
    // The amount passed to Payment is in cents, so 125050 is $1,250.50. The export labels this
    // non-student category 23.
    TransactionRecord rent = Payment(0, NonStudentCategoryNumber(3), 125050, "Cash");
    rent.PaymentMethod = static_cast<std::int16_t>(PaymentMethod::Cash);
    // With the memo blanked, the rent row's last field is empty.
    rent.PaymentMemo = "";
    records = {Payment(101, 1, 3000), costume, rent};
  }
};

TEST_F(SmallLedger, ExportLinesAreTabSeparatedSpreadsheetRowsEndedByCrLf) {
  const std::string expected =
      "2026-10-01\tS-00101\t01 TUITION  \t$30.00\t$0.00\t Check  \t$30.00\t Chk 1001\tFall\r\n"
      "2026-10-01\tF-00007\t02 COSTUMES \t$92.38\t$7.62\t Visa   \t$100.00\t 4111\tFall\r\n"
      "2026-10-01\tNonStud\t23 RENT     \t$1,250.50\t$0.00\t Cash   \t$1,250.50\t Cash\t\r\n";
  // Each row has nine tab-separated fields, ended by CRLF: date, account, category, net, tax,
  // method, allocated amount, reference and memo.
  EXPECT_EQ(LedgerExportText(records, labels), expected);

  // Inc<n>.txt: the same bytes, in a name no earlier export holds.
  WriteBytes(DataFile("Inc17.txt"), "an earlier export");
  // Inc17.txt already exists, so both draws of 17 are passed over before 42 gives a free name.
  std::vector<int> draws{17, 17, 42};
  std::size_t next = 0;
  const std::optional<std::filesystem::path> path = ChooseIncomeFile(session.dataFolder, [&] { return draws[next++]; });
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, DataFile("Inc42.txt"));
  ASSERT_TRUE(WriteIncomeFile(session, *path, LedgerExportText(records, labels)));
  EXPECT_EQ(ReadBytes(*path), expected);
  // A name another workstation filled meanwhile is never written over.
  EXPECT_FALSE(WriteIncomeFile(session, DataFile("Inc17.txt"), expected));
  EXPECT_EQ(ReadBytes(DataFile("Inc17.txt")), "an earlier export");
}

TEST_F(SmallLedger, PrintedLedgerLeavesVoidsOutAndKeepsARunningTotal) {
  RecordingPrinter printer;
  session.printer = &printer;
  session.print.printerFonts = printer.fonts();
  session.print.chosenFont = "Courier New";
  // A size of 12 triggers the Print Problem dialog before Font Selection is offered.
  session.print.chosenFontSize = 12;  // too large for the ledger: said first
  TransactionRecord voided;
  voided.Reference = "Void 10/02/2026";
  voided.PaymentMemo = "Void S-00101";
  // A default record with Void texts is inserted as transaction 2, which moves the costume payment
  // to number 3 and the rent to number 4.
  records.insert(records.begin() + 1, voided);
  dialogs.expect("Print Problem");
  dialogs.expect("Font Selection", Answer::Yes);
  dialogs.expect("Ok . . .");
  ASSERT_TRUE(PrintMasterLedger(session, RecordsSource(records), labels, {1, 4}));
  EXPECT_EQ(session.print.printJobNumber, 32);
  std::vector<std::string> body;
  for (const PrintedText& t : printer.texts)
    if (!t.bold && t.text.size() > 100) body.push_back(t.text);
  // The voided record prints no line, so only three of the four numbered transactions appear.
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0], "    1  Oct-01  S-00101  TUITION       30.00   0.00   Check    Chk 1001          Fall" +
                         std::string(15, ' ') + "30.00");
  EXPECT_EQ(body[1].substr(0, 7), "    3  ");
  // The running total after the rent is 30.00 + 100.00 + 1,250.50 = 1,380.50.
  EXPECT_EQ(body[2].substr(body[2].size() - 10), "  1,380.50");
}

}  // namespace
}  // namespace pv::test
