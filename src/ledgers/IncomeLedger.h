#pragma once
// The school's income as TRANS.DAT records it, read for the income ledgers,
// the audits, the income analysis and the spreadsheet. These readers never
// write a data file; TRANS.DAT is locked only while one of them reads it.
//
// A voided payment is the record whose CategoryNumber is 0 (its memo may say
// "Void", but so may a real payment's): it is listed in the grid and counts in
// no printed ledger, audit, analysis or total. A category outside 1 to 30 (only
// a damaged record holds one) is listed and summed nowhere.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/IncomeCategories.h"
#include "billing/TransactionFile.h"
#include "billing/TransactionRecord.h"
#include "records/Money.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kLedgerCategories = 30;        // 1 to 20 student income, 21 to 30 non-student
inline constexpr int kLedgerMethods = 7;            // PaymentMethod 0 to 6
inline constexpr std::int64_t kWholeLedgerShown = 600;  // above: shown a sixth at a time
inline constexpr int kDisplayRanges = 6;

// Category labels 1 to 30 (entry 0 empty): the 12-character lines of
// MONTHS.DAT as stored, then each NSIC.DAT name after its number (21 to 30)
// and a blank.
using LedgerCategoryLabels = std::array<std::string, kLedgerCategories + 1>;
LedgerCategoryLabels MakeLedgerCategoryLabels(const IncomeCategoryTable& categories,
                                              const NonStudentCategoryTable& nonStudent);
// Both files read; an unreadable file leaves its labels unused ("---------").
LedgerCategoryLabels LoadLedgerCategoryLabels(Session& session, std::string_view location);
// The label of a category, empty outside 1 to 30.
const std::string& CategoryLabel(const LedgerCategoryLabels& labels, int category);
// A label containing `mark` ("--" in lists, "----" in summaries) is a category not in use.
bool CategoryInUse(std::string_view label, std::string_view mark = "--");
// The last 9 characters of a label, as the printouts show it.
std::string LastNine(std::string_view label);

bool InLedgerCategories(int category);  // 1 to 30

// A range of transaction numbers, both ends included.
struct TransactionRange {
  std::int64_t from = 0;
  std::int64_t to = 0;
  friend bool operator==(const TransactionRange&, const TransactionRange&) = default;
};
// The parts of the master ledger's display: the whole file up to 600
// transactions; above that, six parts of a = count / 6 (nearest whole number),
// the sixth ending at the last transaction.
std::vector<TransactionRange> DisplayRanges(std::int64_t count);

// "S-00101", "F-00007" or "NonStud".
std::string AccountLabel(std::int16_t accountCode);
// The method in seven characters: "Visa   ", "MstrCrd", "Dscover", "Check  ",
// "Cash   ", "Auto CC", "AmEx   "; seven blanks for an unknown number.
std::string LedgerMethodName(std::int16_t method);
std::string IsoDate(DayNumber day);      // "yyyy-mm-dd"
std::string SlashedDate(DayNumber day);  // "mm/dd/yyyy"
// `AllocatedAmount` less `TaxIncluded`.
Money NetAmount(const TransactionRecord& record);
// "#,##0.00"; a "-" before a negative amount.
std::string GroupedMoney(Money amount);
std::string RightAligned(std::string text, std::size_t width);
// Cut or padded with blanks to `width`.
std::string Padded(std::string_view text, std::size_t width);

// The grid's columns: "No.", "Date", "Stud/Fam", "Category", "Amount", "Tax",
// "Method", "Total Paid", "Reference", "Memo".
inline constexpr int kLedgerGridColumns = 10;
const char* LedgerGridHeading(int column);
std::string LedgerGridText(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                           int column);

// One transaction as the clipboard and the Inc<n>.txt file take it: Date,
// account, category, Amount, Tax, method, Total Paid, Reference and Memo,
// separated by tabs, the line ended by CR LF (one spreadsheet row per line).
std::string LedgerExportLine(const TransactionRecord& record, const LedgerCategoryLabels& labels);
std::string LedgerExportText(const std::vector<TransactionRecord>& records, const LedgerCategoryLabels& labels);

// TRANS.DAT counted under its lock (the transaction count set); false when
// the routine `location` stopped.
bool CountIncome(Session& session, std::string_view location);

// Where a report takes its transactions from, in order of their numbers: it
// calls `visit` for each transaction of a range (clamped to what there is) and
// returns false when it stopped on a failure. A school's TRANS.DAT is read a
// part at a time, never held whole.
using TransactionVisitor = std::function<void(std::int64_t number, const TransactionRecord& record)>;
using TransactionSource = std::function<bool(TransactionRange range, const TransactionVisitor& visit)>;
inline constexpr TransactionRange kEveryTransaction{1, INT64_MAX};
// Within a caller's file routine, the lock held: the records of `range`.
void ScanTransactions(const RecordFile& trans, TransactionRange range, const TransactionVisitor& visit);
// TRANS.DAT opened and locked for each pass, as the file routine `location`;
// it sets the transaction count.
TransactionSource TransFileSource(Session& session, std::string_view location);
// A TRANS.DAT the caller holds locked (the apportionment window's).
TransactionSource HeldTransSource(Session& session, const RecordFile& trans, std::string_view location);
// Records in memory; `records[i]` is transaction i + 1.
TransactionSource RecordsSource(const std::vector<TransactionRecord>& records);
// The transactions of `range` that `keep` takes.
std::vector<NumberedTransaction> CollectTransactions(const TransactionSource& source, TransactionRange range,
                                                     const std::function<bool(std::int64_t, const TransactionRecord&)>& keep);

// A name "Inc<n>.txt" in the data folder with n drawn from 1 to 9000 by
// `draw`, drawn again while a file of that name exists (an earlier export is
// never overwritten); nullopt when every draw of many finds a file.
std::optional<std::filesystem::path> ChooseIncomeFile(const std::filesystem::path& dataFolder,
                                                      const std::function<int()>& draw);
// Writes the export, crash-safe, refusing a file that appeared meanwhile
// (false, nothing written over it).
bool WriteIncomeFile(Session& session, const std::filesystem::path& path, std::string_view text);

// The income of a set of transactions: net amount and tax per category 1 to
// 30, AllocatedAmount per method. Voided records and categories outside 1 to
// 30 add nothing.
struct IncomeSums {
  std::array<Money, kLedgerCategories + 1> amount{};
  std::array<Money, kLedgerCategories + 1> tax{};
  std::array<Money, kLedgerMethods> method{};
  void add(const TransactionRecord& record);
  Money totalAmount() const;
  Money totalTax() const;
  Money totalIncome() const;  // the seven method totals
};

// Audits.
enum class AuditKind { Daily, Monthly, Special };
struct AuditRequest {
  AuditKind kind = AuditKind::Daily;
  std::string date;         // Daily: "mm/dd/yyyy" as typed
  std::string month;        // Monthly: "01" to "12"
  std::int64_t from = 1;    // Special: the first transaction
};
// The answers checked; `refusal` gets the sentence of the data-entry problem
// message for a wrong one. Daily: 10 characters; Monthly: two characters
// worth 1 to 12; Special: a number from 1 to the count.
std::optional<AuditRequest> DailyAudit(std::string_view answer, std::string& refusal);
std::optional<AuditRequest> MonthlyAudit(std::string_view answer, std::string& refusal);
std::optional<AuditRequest> SpecialAudit(std::string_view answer, std::int64_t count, std::string& refusal);
bool InAudit(const AuditRequest& request, std::int64_t number, const TransactionRecord& record);
// The transactions of the audit, voided ones included (the grid shows them).
std::vector<NumberedTransaction> SelectAudit(const TransactionSource& source, const AuditRequest& request);
// "Daily Audit - 01/03/2001", "Monthly Audit - Month 09",
// "Special Audit -- from Transaction No. 12".
std::string AuditPrintTitle(const AuditRequest& request);
// The grid's title: "Daily Audit", "Monthly Audit Month 09", "Special Audit from Trans 12".
std::string AuditGridTitle(const AuditRequest& request);

// The records of one category, by transaction number.
std::vector<NumberedTransaction> SelectCategory(const TransactionSource& source, int category);
// One export line per transaction; empty when the source stopped.
std::string LedgerExportText(const TransactionSource& source, const LedgerCategoryLabels& labels);

// Print lines. The master ledger's line: No., date "mmm-dd", account,
// category, Amount, Tax, method, Reference, Memo, running total.
inline constexpr const char* kMasterLedgerHeading =
    "       No.  Date    S/F No.  Category     Amount    Tax   Method   Reference         Memo               Total";
inline constexpr const char* kCategoryLedgerHeading =
    "No.  Date  Stud/Fam  Category     Amount  Method  Reference         Memo               Total";
inline constexpr const char* kAuditHeading =
    "No.  Date  Stud/Fam  Name . . .  Category     Amount  Method  Reference         Memo               Total";
std::string MasterLedgerLine(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                             Money runningTotal);
std::string CategoryLedgerLine(std::int64_t number, const TransactionRecord& record,
                               const LedgerCategoryLabels& labels, Money runningTotal);
// `name`: the account's name, cut or padded to 10.
std::string AuditLine(std::int64_t number, const TransactionRecord& record, const LedgerCategoryLabels& labels,
                      std::string_view name, Money runningTotal);
// "Analysis and Summary of ..." and what follows it, line by line.
std::vector<std::string> AuditSummaryLines(const IncomeSums& sums, const LedgerCategoryLabels& labels,
                                           std::string_view title, int location);

// The first 10 characters of the account's name: StudentName or FamilyName,
// 10 blanks for non-student income, "UnKnown..." when the number is not found.
class AccountNames {
 public:
  AccountNames(const std::vector<std::pair<std::int16_t, std::string>>& students,
               const std::vector<std::pair<std::int16_t, std::string>>& families);
  std::string of(std::int16_t accountCode) const;

 private:
  std::vector<std::string> students_;  // by student number
  std::vector<std::string> families_;  // by family number
};
// STUDENTS.DAT and FAMILY.DAT read for the names (file routine "PrintAudit frmAuditLedgers").
AccountNames ReadAccountNames(Session& session);

// Income by category and calendar month (1 to 12) over every transaction.
struct IncomeByMonth {
  // [category][month]; category 0 and month 0 hold the totals.
  std::array<std::array<Money, 13>, kLedgerCategories + 1> amount{};
  std::array<std::array<Money, 13>, kLedgerCategories + 1> tax{};
  void add(const TransactionRecord& record);
};
IncomeByMonth SpreadAnalysis(const TransactionSource& source);
// September first, August last.
inline constexpr std::array<int, 12> kSchoolYearMonths{9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8};
std::string MonthName(int month);  // "January" ... "December"

std::vector<std::string> IncomeAnalysisLines(const IncomeByMonth& income, const LedgerCategoryLabels& labels);
inline constexpr const char* kSpreadsheetHeading =
    "CAT       "
    "      SEPT       OCT       NOV       DEC       JAN       FEB     MARCH     APRIL       MAY      JUNE      JULY       AUG     TOTAL";
std::vector<std::string> SpreadsheetLines(const IncomeByMonth& income, const LedgerCategoryLabels& labels);

// Tuition potential: StudentTuition of the students in no family and not
// temporarily deleted; FamilyTuition of the families not temporarily deleted.
struct TuitionPotential {
  Money students;
  Money families;
};
TuitionPotential ReadTuitionPotential(Session& session);
std::vector<std::string> TuitionPotentialLines(const TuitionPotential& potential);

}  // namespace pv
