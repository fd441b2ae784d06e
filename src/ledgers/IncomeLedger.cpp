/*
 * Turns transaction records into the income ledger's grid text, tab-separated export lines,
 * fixed-width print lines and summary tables, and reads the student and family files for account
 * names and tuition totals. Records reach every report through a TransactionSource, a function
 * that visits numbered records of a range. The records come from TRANS.DAT locked and read in
 * blocks, from a file the caller already holds, or from a vector in memory. CollectTransactions,
 * SelectAudit, SelectCategory, LedgerExportText and SpreadAnalysis all consume that interface.
 * IncomeSums and IncomeByMonth accumulate net amount and tax per category, and the line builders
 * format those sums into columns that line up under the heading constants.
 */
#include "ledgers/IncomeLedger.h"

#include <algorithm>
#include <cstdio>

#include "families/FamilyRecord.h"
#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MoneyText.h"
#include "records/OsFile.h"
#include "records/TypedNumber.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

// Static storage lets CategoryLabel return a reference for an out-of-range category that stays
// valid after the call returns.
const std::string kNoLabel;

// Zero-pads to at least `width` digits with the "%0*d" format. Digits(7, 5) gives "00007", while a
// wider value is kept whole: Digits(123456, 5) gives "123456".
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// "#0.00" alike: no grouping.
std::string PlainMoney(Money amount) { return FormatMoneyFixed(amount); }

// Indexed through (month + 11) % 12, so month 1 maps to entry 0 ("Jan") and month 12 to entry 11
// ("Dec").
const char* const kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string MonthDay(DayNumber day) {  // "mmm-dd"
  const CivilDate date = CivilFromDay(day);
  return std::string(kMonthAbbreviations[(date.month + 11) % 12]) + "-" + Digits(date.day, 2);
}

std::string ShortSlashedDate(DayNumber day) {  // "MM/DD"
  const CivilDate date = CivilFromDay(day);
  return Digits(date.month, 2) + "/" + Digits(date.day, 2);
}


}  // namespace

// Student categories take their label lines unchanged, so categories[i] becomes category i + 1.
// Non-student names are numbered from kNonStudentCategoryBase + 1 and prefixed with that number
// and a blank, so the third name gets kNonStudentCategoryBase + 3. Entry 0 stays empty.
LedgerCategoryLabels MakeLedgerCategoryLabels(const IncomeCategoryTable& categories,
                                              const NonStudentCategoryTable& nonStudent) {
  LedgerCategoryLabels labels;
  for (std::size_t i = 0; i < categories.size(); ++i) labels[i + 1] = categories[i].line;
  for (std::size_t i = 0; i < nonStudent.size(); ++i) {
    const int number = kNonStudentCategoryBase + 1 + static_cast<int>(i);
    labels[static_cast<std::size_t>(number)] = std::to_string(number) + " " + nonStudent[i].name;
  }
  return labels;
}

// Each table is loaded on its own. A failed load substitutes the matching Unused table, so one
// unreadable file does not blank the other file's labels.
LedgerCategoryLabels LoadLedgerCategoryLabels(Session& session, std::string_view location) {
  const std::optional<IncomeCategoryTable> categories = LoadIncomeCategories(session, location);
  const std::optional<NonStudentCategoryTable> nonStudent = LoadNonStudentCategories(session, location);
  return MakeLedgerCategoryLabels(categories ? *categories : UnusedIncomeCategoryTable(),
                                  nonStudent ? *nonStudent : UnusedNonStudentCategoryTable());
}

const std::string& CategoryLabel(const LedgerCategoryLabels& labels, int category) {
  return InLedgerCategories(category) ? labels[static_cast<std::size_t>(category)] : kNoLabel;
}

// True when `mark` is absent. A label is judged unused only by containing the dash run, so a
// shorter mark rejects more labels.
bool CategoryInUse(std::string_view label, std::string_view mark) { return label.find(mark) == std::string_view::npos; }

// A label of nine characters or fewer is returned whole; a 12-character label loses its first
// three characters.
std::string LastNine(std::string_view label) {
  return std::string(label.size() > 9 ? label.substr(label.size() - 9) : label);
}

bool InLedgerCategories(int category) { return category >= 1 && category <= kLedgerCategories; }

// With 605 transactions, a = 100 with remainder 5, and since 10 > 6, a rounds up to 101, giving
// 1-101, 102-202 … 506-605. With 603, remainder 3 is exactly half and a = 100 is even, so a stays
// 100 and the sixth range is 501-603. With 609, a = 101 is odd and becomes 102, so the sixth range
// is 511-609.
std::vector<TransactionRange> DisplayRanges(std::int64_t count) {
  // A zero or negative count gives no ranges; a count up to kWholeLedgerShown gives one range
  // covering everything.
  if (count < 1) return {};
  if (count <= kWholeLedgerShown) return {{1, count}};
  // count / 6 to the nearest whole number, halves to even.
  std::int64_t a = count / kDisplayRanges;
  const std::int64_t rest = count % kDisplayRanges;
  if (rest * 2 > kDisplayRanges || (rest * 2 == kDisplayRanges && a % 2 == 1)) ++a;
  std::vector<TransactionRange> ranges;
  for (int i = 0; i < kDisplayRanges; ++i)
    ranges.push_back({i * a + 1, i == kDisplayRanges - 1 ? count : (i + 1) * a});
  return ranges;
}

// Positive codes are student numbers, negative codes family numbers, and zero is non-student
// income. The negation is done in int so that -32768 becomes 32768 instead of overflowing
// std::int16_t.
std::string AccountLabel(std::int16_t accountCode) {
  if (accountCode > 0) return "S-" + Digits(accountCode, 5);
  if (accountCode < 0) return "F-" + Digits(-static_cast<int>(accountCode), 5);
  return "NonStud";
}

// Every name is padded to seven characters so the method column lines up in print lines; a number
// outside 0 to kLedgerMethods - 1 gives seven blanks.
std::string LedgerMethodName(std::int16_t method) {
  static const char* const kNames[] = {"Visa   ", "MstrCrd", "Dscover", "Check  ", "Cash   ", "Auto CC", "AmEx   "};
  return method >= 0 && method < kLedgerMethods ? kNames[method] : "       ";
}

// year % 10000 keeps the year within the four digits the format reserves.
std::string IsoDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  return Digits(date.year % 10000, 4) + "-" + Digits(date.month, 2) + "-" + Digits(date.day, 2);
}

std::string SlashedDate(DayNumber day) {
  const CivilDate date = CivilFromDay(day);
  return Digits(date.month, 2) + "/" + Digits(date.day, 2) + "/" + Digits(date.year % 10000, 4);
}

// AllocatedAmount 107.00 with TaxIncluded 7.00 gives a net 100.00, the figure the Amount columns
// and the category sums use.
Money NetAmount(const TransactionRecord& record) { return record.AllocatedAmount - record.TaxIncluded; }

// Adds thousands separators to FormatMoneyFixed's output. The sign is removed first so no comma
// lands beside it, then a comma is inserted every three digits left of the decimal point.
// "-1234567.89" becomes "1234567.89", then "1234,567.89", then "1,234,567.89", and finally
// "-1,234,567.89".
std::string GroupedMoney(Money amount) {
  std::string fixed = FormatMoneyFixed(amount);
  const bool negative = !fixed.empty() && fixed.front() == '-';
  if (negative) fixed.erase(0, 1);
  for (std::size_t at = fixed.find('.'); at > 3; at -= 3) fixed.insert(at - 3, 1, ',');
  if (negative) fixed.insert(0, 1, '-');
  return fixed;
}

// Truncates first and then pads with blanks, so the result is always exactly `width` characters
// long.
std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text.substr(0, width));
  padded.resize(width, ' ');
  return padded;
}

// Never truncates. Text at or beyond `width` comes back unchanged and shifts every later column of
// a print line.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

const char* LedgerGridHeading(int column) {
  static const char* const kHeadings[kLedgerGridColumns] = {"No.",    "Date",       "Stud/Fam",  "Category", "Amount",
                                                            "Tax",    "Method",     "Total Paid", "Reference", "Memo"};
  return column >= 0 && column < kLedgerGridColumns ? kHeadings[column] : "";
}

// Column numbers follow LedgerGridHeading's order. Amount shows the net amount, while Total Paid
// shows DocumentTotal. An unknown column yields an empty string.
std::string LedgerGridText(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                           int column) {
  switch (column) {
    case 0: return RightAligned(std::to_string(number), 5);
    case 1: return IsoDate(record.PostingDate);
    case 2: return AccountLabel(record.AccountCode);
    case 3: return CategoryLabel(labels, record.CategoryNumber);
    case 4: return FormatCurrency(NetAmount(record));
    case 5: return FormatCurrency(record.TaxIncluded);
    case 6: return LedgerMethodName(record.PaymentMethod);
    case 7: return FormatCurrency(record.DocumentTotal);
    case 8: return record.Reference;
    case 9: return record.PaymentMemo;
    default: return {};
  }
}

// The method and reference fields each follow a tab and a blank, so in the exported text both
// begin with a space. The reserve only saves reallocations for typical lines; a longer line still
// grows.
std::string LedgerExportLine(const TransactionRecord& record, const LedgerCategoryLabels& labels) {
  std::string line;
  line.reserve(120);
  line += IsoDate(record.PostingDate);
  line += '\t';
  line += AccountLabel(record.AccountCode);
  line += '\t';
  line += CategoryLabel(labels, record.CategoryNumber);
  line += '\t';
  line += FormatCurrency(NetAmount(record));
  line += '\t';
  line += FormatCurrency(record.TaxIncluded);
  line += "\t ";
  line += LedgerMethodName(record.PaymentMethod);
  line += '\t';
  line += FormatCurrency(record.DocumentTotal);
  line += "\t ";
  line += record.Reference;
  line += '\t';
  line += record.PaymentMemo;
  line += "\r\n";
  return line;
}

// Lines are joined in vector order, with no heading row.
std::string LedgerExportText(const std::vector<TransactionRecord>& records, const LedgerCategoryLabels& labels) {
  std::string text;
  text.reserve(records.size() * 110);
  for (const TransactionRecord& record : records) text += LedgerExportLine(record, labels);
  return text;
}

// Reads at most kRecordsARead records per call into one reused buffer, then decodes each
// fixed-length slice. The buffer is sized for the smaller of one block and the clamped range, so a
// short range allocates little. For example, range 1 to 8000 on a 7000-record file clamps to
// 1-7000 and reads blocks starting at records 1, 3201 and 6401, the last holding 600 records.
void ScanTransactions(const RecordFile& trans, TransactionRange range, const TransactionVisitor& visit) {
  // A megabyte at a time.
  constexpr std::int64_t kRecordsARead = 3200;
  const std::int64_t count = trans.count();
  const std::int64_t first = std::max<std::int64_t>(range.from, 1);
  const std::int64_t last = std::min(range.to, count);
  std::string bytes(static_cast<std::size_t>(std::min(kRecordsARead, std::max<std::int64_t>(last - first + 1, 0))) *
                        kTransactionRecordLength,
                    '\0');
  // When first exceeds last (an empty range, or a file with no records), the loop never runs and
  // nothing is visited.
  for (std::int64_t from = first; from <= last; from += kRecordsARead) {
    const std::int64_t records = std::min(kRecordsARead, last - from + 1);
    const auto length = static_cast<std::size_t>(records) * kTransactionRecordLength;
    // A short last record reads as zero bytes past the end of the file.
    const std::size_t got =
        trans.readInto((from - 1) * static_cast<std::int64_t>(kTransactionRecordLength), bytes.data(), length);
    // Bytes the read did not deliver are zeroed, so no data left from the previous block is
    // decoded as part of this one.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(got, length)),
              bytes.begin() + static_cast<std::ptrdiff_t>(length), '\0');
    for (std::int64_t i = 0; i < records; ++i)
      visit(from + i, DecodeTransactionRecord(std::string_view(bytes).substr(
                          static_cast<std::size_t>(i) * kTransactionRecordLength, kTransactionRecordLength)));
  }
}

// Range {1, 0} is empty, so the file is opened, locked and closed but no record is visited; the
// result is what FileRoutine reports for that pass.
bool CountIncome(Session& session, std::string_view location) {
  return TransFileSource(session, location)({1, 0}, [](std::int64_t, const TransactionRecord&) {});
}

// The session is captured by reference and must outlive the returned source, while location is
// copied. Each call opens and locks the file again, so each pass reads the file as it stands at
// that moment.
TransactionSource TransFileSource(Session& session, std::string_view location) {
  return [&session, location = std::string(location)](TransactionRange range, const TransactionVisitor& visit) {
    return FileRoutine(session, location, [&] {
      RecordFile trans;
      OpenAndLockTrans(session, trans);
      ScanTransactions(trans, range, visit);
      trans.close();
    });
  };
}

// Both session and trans are captured by reference and must outlive the source. An unlocked file
// makes the source return false without visiting anything; otherwise the session's count is
// refreshed from the held file before each scan.
TransactionSource HeldTransSource(Session& session, const RecordFile& trans, std::string_view location) {
  return [&session, &trans, location = std::string(location)](TransactionRange range, const TransactionVisitor& visit) {
    if (!trans.locked()) return false;
    return FileRoutine(session, location, [&] {
      session.transactionCount = trans.count();
      ScanTransactions(trans, range, visit);
    });
  };
}

// The vector is captured by reference and must outlive the source and keep its size during a pass.
// The range is clamped to 1 to size, and the result is always true.
TransactionSource RecordsSource(const std::vector<TransactionRecord>& records) {
  return [&records](TransactionRange range, const TransactionVisitor& visit) {
    const auto count = static_cast<std::int64_t>(records.size());
    for (std::int64_t n = std::max<std::int64_t>(range.from, 1); n <= std::min(range.to, count); ++n)
      visit(n, records[static_cast<std::size_t>(n - 1)]);
    return true;
  };
}

// Keeps copies of the accepted records, each paired with its number, in the order the source
// visits them.
std::vector<NumberedTransaction> CollectTransactions(const TransactionSource& source, TransactionRange range,
                                                     const std::function<bool(std::int64_t, const TransactionRecord&)>& keep) {
  std::vector<NumberedTransaction> kept;
  source(range, [&](std::int64_t number, const TransactionRecord& record) {
    if (keep(number, record)) kept.push_back({number, record});
  });
  return kept;
}

// All or nothing: if the source reports failure, the text built so far is dropped and an empty
// string is returned.
std::string LedgerExportText(const TransactionSource& source, const LedgerCategoryLabels& labels) {
  std::string text;
  if (!source(kEveryTransaction,
              [&](std::int64_t, const TransactionRecord& record) { text += LedgerExportLine(record, labels); }))
    return {};
  return text;
}

// Gives up after 100000 draws. A draw whose existence check reports an error counts as taken, so
// an unreadable folder ends in nullopt rather than a path.
std::optional<std::filesystem::path> ChooseIncomeFile(const std::filesystem::path& dataFolder,
                                                      const std::function<int()>& draw) {
  for (int tries = 0; tries < 100000; ++tries) {
    const std::filesystem::path path = dataFolder / ("Inc" + std::to_string(draw()) + ".txt");
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return path;
  }
  return std::nullopt;
}

// `created` is decided before the routine opens the file, so it is true only for a name that did
// not exist beforehand. The removal at the end can therefore touch only a file this call made.
bool WriteIncomeFile(Session& session, const std::filesystem::path& path, std::string_view text) {
  bool written = false;
  std::error_code error;
  // A file this export creates and then fails to fill is taken away again.
  bool created = !std::filesystem::exists(path, error) && !error;
  FileRoutine(session, "mnuDisplayAndAscii frmAuditLedgers", [&] {
    SharedFile file;
    file.open(path, OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    // Another workstation drew the same name meanwhile: its file stays.
    if (file.size() > 0) {
      created = false;
      return;
    }
    file.replace(text);
    written = true;
  });
  // If the routine stopped before `written` was set and this call created the file, the empty or
  // partly written file is removed.
  if (created && !written) RemoveFileQuietly(path);
  return written;
}

// amount takes the net figure and tax the tax for each category, while method takes the gross
// AllocatedAmount. So totalIncome equals totalAmount plus totalTax exactly when every counted
// record has a method from 0 to 6. For example, a Check for 53.50 with 3.50 tax adds 50.00 to
// amount, 3.50 to tax and 53.50 to method[3].
void IncomeSums::add(const TransactionRecord& record) {
  if (IsVoided(record) || !InLedgerCategories(record.CategoryNumber)) return;
  const auto category = static_cast<std::size_t>(record.CategoryNumber);
  amount[category] += NetAmount(record);
  tax[category] += record.TaxIncluded;
  if (record.PaymentMethod >= 0 && record.PaymentMethod < kLedgerMethods)
    method[static_cast<std::size_t>(record.PaymentMethod)] += record.AllocatedAmount;
}

// Entry 0 is included in the sum but add never touches it, so it contributes only its initial
// value.
Money IncomeSums::totalAmount() const {
  Money total;
  for (Money m : amount) total += m;
  return total;
}

Money IncomeSums::totalTax() const {
  Money total;
  for (Money m : tax) total += m;
  return total;
}

Money IncomeSums::totalIncome() const {
  Money total;
  for (Money m : method) total += m;
  return total;
}

// Only the length is checked, so any ten characters pass; text that is not a "mm/dd/yyyy" date
// then matches no record in InAudit.
std::optional<AuditRequest> DailyAudit(std::string_view answer, std::string& refusal) {
  refusal.clear();
  if (answer.size() != 10) {
    refusal = "That is not a valid date format.";
    return std::nullopt;
  }
  AuditRequest request;
  request.kind = AuditKind::Daily;
  request.date = std::string(answer);
  return request;
}

// Exactly two characters are required, so "9" is refused and "09" accepted; the month is stored
// re-formatted by Digits as two digits.
std::optional<AuditRequest> MonthlyAudit(std::string_view answer, std::string& refusal) {
  refusal.clear();
  const std::optional<std::int64_t> month = answer.size() == 2 ? ReadTypedWhole(answer) : std::nullopt;
  if (!month || *month < 1 || *month > 12) {
    refusal = "That is not a valid month format.\r\nUse 01 thru 12.";
    return std::nullopt;
  }
  AuditRequest request;
  request.kind = AuditKind::Monthly;
  request.month = Digits(static_cast<int>(*month), 2);
  return request;
}

// `count` is the caller's transaction count; a number above it, below 1 or unreadable is refused.
std::optional<AuditRequest> SpecialAudit(std::string_view answer, std::int64_t count, std::string& refusal) {
  refusal.clear();
  const std::optional<std::int64_t> from = ReadTypedWhole(answer);
  if (!from || *from < 1 || *from > count) {
    refusal = "That is not a valid transaction number.";
    return std::nullopt;
  }
  AuditRequest request;
  request.kind = AuditKind::Special;
  request.from = *from;
  return request;
}

// Daily compares the typed text with the record's "mm/dd/yyyy" date; both are ten characters long,
// so find succeeds only on an exact match. Monthly ignores the year, so month "09" takes September
// of every year in the file.
bool InAudit(const AuditRequest& request, std::int64_t number, const TransactionRecord& record) {
  switch (request.kind) {
    case AuditKind::Daily: return SlashedDate(record.PostingDate).find(request.date) != std::string::npos;
    case AuditKind::Monthly: {
      const CivilDate date = CivilFromDay(record.PostingDate);
      return Digits(date.month, 2) == request.month;
    }
    case AuditKind::Special: return number >= request.from;
  }
  return false;
}

std::vector<NumberedTransaction> SelectAudit(const TransactionSource& source, const AuditRequest& request) {
  // A Special audit starts the source at the requested number, so earlier records are never read;
  // the upper end is left to the source's clamping.
  const TransactionRange range{request.kind == AuditKind::Special ? request.from : 1, kEveryTransaction.to};
  return CollectTransactions(source, range, [&](std::int64_t number, const TransactionRecord& record) {
    return InAudit(request, number, record);
  });
}

std::string AuditPrintTitle(const AuditRequest& request) {
  switch (request.kind) {
    case AuditKind::Daily: return "Daily Audit - " + request.date;
    case AuditKind::Monthly: return "Monthly Audit - Month " + request.month;
    case AuditKind::Special: return "Special Audit -- from Transaction No. " + std::to_string(request.from);
  }
  return {};
}

std::string AuditGridTitle(const AuditRequest& request) {
  switch (request.kind) {
    case AuditKind::Daily: return "Daily Audit";
    case AuditKind::Monthly: return "Monthly Audit Month " + request.month;
    case AuditKind::Special: return "Special Audit from Trans " + std::to_string(request.from);
  }
  return {};
}

// An invalid category returns an empty list without calling the source.
std::vector<NumberedTransaction> SelectCategory(const TransactionSource& source, int category) {
  if (!InLedgerCategories(category)) return {};
  return CollectTransactions(source, kEveryTransaction, [&](std::int64_t, const TransactionRecord& record) {
    return record.CategoryNumber == category;
  });
}

// Shows the net amount plus a separate tax column; the tax uses PlainMoney, without grouping, in
// five characters. The running total comes from the caller.
std::string MasterLedgerLine(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                             Money runningTotal) {
  return RightAligned(std::to_string(number), 5) + "  " + MonthDay(record.PostingDate) + "  " +
         AccountLabel(record.AccountCode) + "  " + Padded(LastNine(CategoryLabel(labels, record.CategoryNumber)), 9) +
         "  " + RightAligned(GroupedMoney(NetAmount(record)), 8) + "  " +
         RightAligned(PlainMoney(record.TaxIncluded), 5) + "   " + LedgerMethodName(record.PaymentMethod) + "  " +
         Padded(record.Reference, 16) + "  " + Padded(record.PaymentMemo, 12) + "  " +
         RightAligned(GroupedMoney(runningTotal), 10);
}

// Unlike the master line, the amount here is the gross AllocatedAmount and there is no tax column.
std::string CategoryLedgerLine(std::int64_t number, const TransactionRecord& record,
                               const LedgerCategoryLabels& labels, Money runningTotal) {
  return RightAligned(std::to_string(number), 5) + "  " + MonthDay(record.PostingDate) + "  " +
         AccountLabel(record.AccountCode) + "  " + Padded(LastNine(CategoryLabel(labels, record.CategoryNumber)), 9) +
         "  " + RightAligned(GroupedMoney(record.AllocatedAmount), 8) + "  " + LedgerMethodName(record.PaymentMethod) +
         "  " + Padded(record.Reference, 16) + "  " + Padded(record.PaymentMemo, 12) + "  " +
         RightAligned(GroupedMoney(runningTotal), 10);
}

// The date is "MM/DD" without the year, the name follows the account, and the method is followed
// by a single blank before the reference.
std::string AuditLine(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                      std::string_view name, Money runningTotal) {
  return RightAligned(std::to_string(number), 5) + "  " + ShortSlashedDate(record.PostingDate) + "  " +
         AccountLabel(record.AccountCode) + "  " + Padded(name, 10) + "  " +
         Padded(LastNine(CategoryLabel(labels, record.CategoryNumber)), 9) + "  " +
         RightAligned(GroupedMoney(record.AllocatedAmount), 8) + "  " + LedgerMethodName(record.PaymentMethod) + " " +
         Padded(record.Reference, 16) + "  " + Padded(record.PaymentMemo, 12) + "  " +
         RightAligned(GroupedMoney(runningTotal), 10);
}

// Categories whose label contains "----" are skipped, and each kept row shows net amount, tax and
// their sum. A method line appears only for a nonzero total. Total Income is the method sum, so it
// can differ from the Totals row when a counted record carries a method outside 0 to 6.
std::vector<std::string> AuditSummaryLines(const IncomeSums& sums, const LedgerCategoryLabels& labels,
                                           std::string_view title, int location) {
  std::vector<std::string> lines;
  lines.push_back("Analysis and Summary of " + std::string(title) + " - Studio " + std::to_string(location));
  lines.emplace_back();
  lines.emplace_back("Category         Amount          Tax          Total");
  lines.emplace_back();
  for (int category = 1; category <= kLedgerCategories; ++category) {
    const std::string& label = CategoryLabel(labels, category);
    if (!CategoryInUse(label, "----")) continue;
    const auto c = static_cast<std::size_t>(category);
    lines.push_back(std::string(5, ' ') + Padded(LastNine(label), 9) +
                    RightAligned(FormatCurrency(sums.amount[c]), 9) + std::string(7, ' ') +
                    RightAligned(FormatCurrency(sums.tax[c]), 6) + std::string(6, ' ') +
                    RightAligned(FormatCurrency(sums.amount[c] + sums.tax[c]), 9));
  }
  lines.emplace_back();
  lines.push_back("Totals        " + RightAligned(FormatCurrency(sums.totalAmount()), 9) + std::string(7, ' ') +
                  RightAligned(FormatCurrency(sums.totalTax()), 6) + std::string(6, ' ') +
                  RightAligned(FormatCurrency(sums.totalAmount() + sums.totalTax()), 9));
  lines.emplace_back();
  static const char* const kMethodLines[kLedgerMethods] = {
      "Total Visa Charges         ", "Total MasterCard Charges   ", "Total Discover Charges     ",
      "Total Check Receipts       ", "Total Cash Receipts        ", "Total Auto CCard Charges   ",
      "Total Amer Exp Charges     "};
  for (int m = 0; m < kLedgerMethods; ++m)
    if (sums.method[static_cast<std::size_t>(m)] != Money())
      lines.push_back(kMethodLines[m] + FormatCurrency(sums.method[static_cast<std::size_t>(m)]));
  lines.push_back("Total Income              " + FormatCurrency(sums.totalIncome()));
  return lines;
}

// Each table has 32768 slots indexed by number, covering every positive std::int16_t. Non-positive
// numbers are ignored, and a repeated number keeps the later name. Stored names are padded to 10
// characters, so a stored entry is never empty, which lets `of` treat an empty slot as missing.
AccountNames::AccountNames(const std::vector<std::pair<std::int16_t, std::string>>& students,
                           const std::vector<std::pair<std::int16_t, std::string>>& families) {
  const auto fill = [](std::vector<std::string>& table, const std::vector<std::pair<std::int16_t, std::string>>& names) {
    table.assign(32768, {});
    for (const auto& [number, name] : names)
      if (number > 0) table[static_cast<std::size_t>(number)] = Padded(name, 10);
  };
  fill(students_, students);
  fill(families_, families);
}

// Zero gives 10 blanks, and negative codes look up the family table by magnitude. A code of -32768
// maps to index 32768, beyond the table, and yields "UnKnown...".
std::string AccountNames::of(std::int16_t accountCode) const {
  if (accountCode == 0) return std::string(10, ' ');
  const std::vector<std::string>& table = accountCode > 0 ? students_ : families_;
  const auto number = static_cast<std::size_t>(accountCode > 0 ? accountCode : -static_cast<int>(accountCode));
  if (number >= table.size() || table[number].empty()) return "UnKnown...";
  return table[number];
}

AccountNames ReadAccountNames(Session& session) {
  std::vector<std::pair<std::int16_t, std::string>> students;
  std::vector<std::pair<std::int16_t, std::string>> families;
  // The inner block releases the student hold before the family hold is taken, so the two files
  // are never held at once. Trailing bytes shorter than one record are ignored in both files.
  FileRoutine(session, "PrintAudit frmAuditLedgers", [&] {
    {
      StudentFileHold hold(session);
      const std::string bytes = session.studentFile.readAll();
      for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength) {
        const StudentRecord s = DecodeStudentRecord(std::string_view(bytes).substr(at, kStudentRecordLength));
        students.emplace_back(s.StudentNumber, s.StudentName);
      }
    }
    FamilyFileHold hold(session);
    const std::string bytes = session.familyFile.readAll();
    for (std::size_t at = 0; at + kFamilyRecordLength <= bytes.size(); at += kFamilyRecordLength) {
      const FamilyRecord f = DecodeFamilyRecord(std::string_view(bytes).substr(at, kFamilyRecordLength));
      families.emplace_back(f.FamilyNumber, f.FamilyName);
    }
  });
  return AccountNames(students, families);
}

// Each record adds to four cells: its category and month, its category total (month 0), the
// all-category month total (category 0), and the grand total at [0][0]. For example, category 5 in
// September with a net 100.00 adds 100.00 to amount[5][9], amount[5][0], amount[0][9] and
// amount[0][0].
void IncomeByMonth::add(const TransactionRecord& record) {
  if (IsVoided(record) || !InLedgerCategories(record.CategoryNumber)) return;
  const auto category = static_cast<std::size_t>(record.CategoryNumber);
  const auto month = static_cast<std::size_t>(CivilFromDay(record.PostingDate).month);
  // A decoded month outside 1 to 12 is dropped here, since it would index past the 13-entry rows.
  if (month < 1 || month > 12) return;
  const Money net = NetAmount(record);
  for (std::size_t c : {category, std::size_t{0}})
    for (std::size_t m : {month, std::size_t{0}}) {
      amount[c][m] += net;
      tax[c][m] += record.TaxIncluded;
    }
}

IncomeByMonth SpreadAnalysis(const TransactionSource& source) {
  IncomeByMonth income;
  source(kEveryTransaction, [&](std::int64_t, const TransactionRecord& record) { income.add(record); });
  return income;
}

// Any month outside 1 to 12 gives an empty name rather than indexing the table.
std::string MonthName(int month) {
  static const char* const kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

namespace {

// Widths 9, 16, 13 and 14 put the right edges of the three figures at characters 25, 38 and 52.
std::string AnalysisLine(std::string_view label, Money amount, Money tax) {
  // Columns end where the heading's AMOUNT, TAX and TOTAL end.
  return Padded(label, 9) + RightAligned(GroupedMoney(amount), 16) + RightAligned(GroupedMoney(tax), 13) +
         RightAligned(GroupedMoney(amount + tax), 14);
}

}  // namespace

// Monthly rows come from category 0 in September-to-August order. The TOTAL row's 14-character
// prefix plus width 11 puts its amount's right edge at 25, the same as AnalysisLine. Category rows
// use each category's month-0 total and skip labels containing "--".
std::vector<std::string> IncomeAnalysisLines(const IncomeByMonth& income, const LedgerCategoryLabels& labels) {
  std::vector<std::string> lines;
  lines.emplace_back("Income Analysis by Month");
  lines.emplace_back("                   AMOUNT          TAX         TOTAL");
  for (int month : kSchoolYearMonths) {
    const auto m = static_cast<std::size_t>(month);
    lines.push_back(AnalysisLine(MonthName(month), income.amount[0][m], income.tax[0][m]));
  }
  lines.push_back("  TOTAL       " + RightAligned(GroupedMoney(income.amount[0][0]), 11) +
                  RightAligned(GroupedMoney(income.tax[0][0]), 13) +
                  RightAligned(GroupedMoney(income.amount[0][0] + income.tax[0][0]), 14));
  lines.emplace_back();
  lines.emplace_back("Income Analysis by Category");
  lines.emplace_back("                   AMOUNT          TAX         TOTAL");
  for (int category = 1; category <= kLedgerCategories; ++category) {
    const std::string& label = CategoryLabel(labels, category);
    if (!CategoryInUse(label)) continue;
    const auto c = static_cast<std::size_t>(category);
    lines.push_back(AnalysisLine(LastNine(label), income.amount[c][0], income.tax[c][0]));
  }
  return lines;
}

namespace {

// The label takes 10 characters, each month two blanks plus 8, and the total one blank plus 9.
// That gives ten-character columns matching kSpreadsheetHeading.
std::string SpreadsheetRow(std::string_view label, const std::array<Money, 13>& values) {
  std::string line = Padded(label, 10);
  for (int month : kSchoolYearMonths)
    line += "  " + RightAligned(GroupedMoney(values[static_cast<std::size_t>(month)]), 8);
  line += " " + RightAligned(GroupedMoney(values[0]), 9);
  return line;
}

}  // namespace

// Category rows show net amounts only, and the separator is a dash run exactly as long as the
// heading. The final TOTALS row adds amount and tax month by month, with the grand total from
// entry 0.
std::vector<std::string> SpreadsheetLines(const IncomeByMonth& income, const LedgerCategoryLabels& labels) {
  std::vector<std::string> lines;
  for (int category = 1; category <= kLedgerCategories; ++category) {
    const std::string& label = CategoryLabel(labels, category);
    if (!CategoryInUse(label)) continue;
    lines.push_back(SpreadsheetRow(LastNine(label), income.amount[static_cast<std::size_t>(category)]));
  }
  lines.push_back(std::string(std::string_view(kSpreadsheetHeading).size(), '-'));
  std::array<Money, 13> totals{};
  for (std::size_t m = 0; m < totals.size(); ++m) totals[m] = income.amount[0][m] + income.tax[0][m];
  lines.emplace_back("S U B  T O T A L S");
  lines.push_back(SpreadsheetRow("", income.amount[0]));
  lines.emplace_back("SALES TAX COLLECTED");
  lines.push_back(SpreadsheetRow("", income.tax[0]));
  lines.emplace_back("T O T A L S");
  lines.push_back(SpreadsheetRow("", totals));
  return lines;
}

// A student counts only when FamilyNumber is 0, so students belonging to a family add nothing
// here; the family file's FamilyTuition is summed instead. The two holds are taken one after the
// other, as in ReadAccountNames.
TuitionPotential ReadTuitionPotential(Session& session) {
  TuitionPotential potential;
  FileRoutine(session, "mnuTuitionPotential frmAuditLedgers", [&] {
    {
      StudentFileHold hold(session);
      const std::string bytes = session.studentFile.readAll();
      for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength) {
        const StudentRecord s = DecodeStudentRecord(std::string_view(bytes).substr(at, kStudentRecordLength));
        if (s.FamilyNumber == 0 && !IsTemporarilyDeleted(s)) potential.students += s.StudentTuition;
      }
    }
    FamilyFileHold hold(session);
    const std::string bytes = session.familyFile.readAll();
    for (std::size_t at = 0; at + kFamilyRecordLength <= bytes.size(); at += kFamilyRecordLength) {
      const FamilyRecord f = DecodeFamilyRecord(std::string_view(bytes).substr(at, kFamilyRecordLength));
      if (!IsFamilyTemporarilyDeleted(f)) potential.families += f.FamilyTuition;
    }
  });
  return potential;
}

// Each amount is right-aligned in 11 characters after its sentence, and the third figure is the
// sum of the first two.
std::vector<std::string> TuitionPotentialLines(const TuitionPotential& potential) {
  return {"The total tuition in your active student registration records is:" +
              RightAligned(FormatCurrency(potential.students), 11),
          "",
          "The total tuition in your family registration records is:" +
              RightAligned(FormatCurrency(potential.families), 11),
          "",
          "The total tuition in all of your registration records is:" +
              RightAligned(FormatCurrency(potential.students + potential.families), 11),
          "",
          "(Above totals do NOT include temporarily deleted students/families.)"};
}

}  // namespace pv
