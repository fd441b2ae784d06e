/*
 * Answers the income-category questions of the query window. AskAnalysedCategory turns a typed
 * number into the category's number and name, which AccountList, StatisticsOnly and
 * ClassPaymentAnalysis then take. Each of these reads the student and family files, and the class
 * report also reads the transaction and class files. An account is judged by the status character
 * its record holds at the category's index.
 */
#include "reports/CategoryAnalysis.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "billing/IncomeCategories.h"
#include "billing/TransactionFile.h"
#include "classes/ClassFile.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"
#include "receivables/ReceivableAccounts.h"
#include "reports/MasterLists.h"
#include "reports/QuerySearches.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

// Indexed by the kind of list: 0 paid, 1 never posted, 2 zero balance and 3 credit balance, as in
// AccountListTitle.
constexpr std::array<char, 4> kSought{'P', 'V', 'Z', '-'};
constexpr int kListedSlots = 15;

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// "Jan-05".
std::string MonthDay(DayNumber day) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const CivilDate date = CivilFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%s-%02d", kMonths[(date.month - 1) % 12], date.day);
  return text;
}

bool TakesClass(const StudentRecord& s, int classNumber) {
  // A student whose slot 0 is below 1 is in no class, whatever slots 1 to 15 hold.
  if (s.classSlots[0] < 1) return false;
  for (int slot = 1; slot <= kListedSlots; ++slot)
    if (s.classSlots[static_cast<std::size_t>(slot)] == classNumber) return true;
  return false;
}

}  // namespace

InputBox CategoryAnalysisBox() {
  return {"Enter the number of the income category for which you want an analysis.", "? ? Analize What Category ? ?"};
}

std::optional<AnalysedCategory> AskAnalysedCategory(Session& session, const std::string& answer) {
  if (answer.empty()) return std::nullopt;
  // Only the leading number counts, and it is checked against the range before being rounded
  // halves to even. So "12abc" is 12, "2.5" is 2, "3.5" is 4, and "0.6" is refused as below 1.
  const double value = LeadingNumber(answer);
  if (value < 1 || value > kIncomeCategories) return std::nullopt;
  const int number = static_cast<int>(WholeNumber(value));
  const std::optional<IncomeCategoryTable> table = LoadIncomeCategories(session, "General IncomeCategory frmQuery");
  if (!table) return std::nullopt;
  const std::string& line = (*table)[static_cast<std::size_t>(number - 1)].line;
  // A category line containing five dashes is refused with its own message.
  if (line.find("-----") != std::string::npos) {
    MsgBadCategory(session);
    return std::nullopt;
  }
  // The category's name is its table line with the blanks around it removed.
  return AnalysedCategory{number, std::string(TrimBlanks(line))};
}

std::string AccountListTitle(int kind, const std::string& name) {
  switch (kind) {
    case 0: return "ACCOUNTS PAID FOR " + name;
    case 1: return "ACCOUNTS NEVER POSTED FOR " + name;
    case 2: return "ACCOUNTS WITH A ZERO ($0.00) BALANCE FOR " + name;
    default: return "ACCOUNTS WITH A CREDIT BALANCE FOR " + name;
  }
}

std::vector<std::string> AccountList(Session& session, const AnalysedCategory& category, int kind, bool print) {
  constexpr const char* kLocation = "cmdOk2_Click frmQuery";
  const std::string title = AccountListTitle(kind, category.name);
  const char sought = kSought[static_cast<std::size_t>(kind)];
  const auto n = static_cast<std::size_t>(category.number);
  session.dialogs.setBusyPointer(true);
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, kLocation);
  const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(session, kLocation);
  std::vector<std::string> lines;
  // When printing, matches go to a QueryPage and the returned list stays empty; on screen the
  // lines are gathered and returned instead.
  std::optional<QueryPage> page;
  if (print) {
    PrintHeading(session, title);
    SetQueryFont(session);
    page.emplace(QueryPage{session, title, 3, 15, 54});
  } else {
    lines = {title, ""};
  }
  int count = 0;
  for (const StudentRecord& s : students) {
    // Here only students with family number 0 are counted; families are counted through their own
    // records in the next loop.
    if (s.FamilyNumber != 0 || s.CategoryStatus[n] != sought) continue;
    ++count;
    const std::string mark = !s.Codes.empty() && s.Codes[0] == 't' ? "t" : " ";
    if (page)
      page->match(mark + " " + Fit(s.StudentName, 30));
    else
      lines.push_back(mark + " " + Fit(s.StudentName, 25));
  }
  if (page) {
    page->endColumns();
    session.printer->newLine();
    session.printer->newLine();
  } else {
    lines.emplace_back();
  }
  for (const FamilyRecord& f : families) {
    if (f.CategoryStatus[n] != sought) continue;
    ++count;
    if (page)
      page->match(Fit(f.FamilyName, 30) + "  ");
    else
      lines.push_back(Fit(f.FamilyName, 25));
  }
  if (page) {
    page->endColumns();
    session.printer->newLine();
    session.printer->newLine();
    PrintFooter(session);
  } else {
    lines.emplace_back();
    // Students and families are counted together, so three students and two families give "TOTAL =
    // 5".
    lines.push_back("TOTAL = " + std::to_string(count));
  }
  session.dialogs.setBusyPointer(false);
  MsgOperationComplete(session);
  return lines;
}

void StatisticsOnly(Session& session, const AnalysedCategory& category) {
  constexpr const char* kLocation = "cmdOk2_Click frmQuery";
  const auto n = static_cast<std::size_t>(category.number);
  session.dialogs.progress().show(1000);
  session.dialogs.setBusyPointer(true);
  // Order does not matter for counts, so the students are read in file order.
  const std::vector<StudentRecord> students = ReadStudents(session, kLocation);
  const std::vector<FamilyRecord> families = ReadFamiliesInNameOrder(session, kLocation);
  // A status never seen counts 0; statuses other than the five shown are counted but not reported.
  std::unordered_map<char, int> counts;
  for (const StudentRecord& s : students)
    if (s.FamilyNumber == 0) ++counts[s.CategoryStatus[n]];
  for (const FamilyRecord& f : families) ++counts[f.CategoryStatus[n]];
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  session.dialogs.show({"Analysis of " + category.name,
                        {"Accounts Paid = " + std::to_string(counts['P']), "",
                         "Accounts Never Posted = " + std::to_string(counts['V']), "",
                         "Accounts with Zero Balance = " + std::to_string(counts['Z']), "",
                         "Accounts with Credit Balance = " + std::to_string(counts['-']), "",
                         "Accounts with Balance Due = " + std::to_string(counts['+'])}});
}

void ClassPaymentAnalysis(Session& session, const AnalysedCategory& category, bool fontChosen) {
  constexpr const char* kLocation = "General ClassAnalysis frmQuery";
  // The report does not run until a font and size have been chosen.
  if (!fontChosen) {
    MsgDataEntryProblem(session, "Font/Font Size not selected.");
    return;
  }
  std::vector<ClassRecord> classes = ReadAllClasses(session, kLocation);
  const auto count = static_cast<std::int64_t>(classes.size());
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the Number of the class for which you want this income analysis.\r\n\r\n(1 thru Max " +
           std::to_string(count) + ")",
       "Class Analysis"});
  if (!answer || answer->empty()) return;
  // A number below 1 names no class: it is refused like one above the count.
  const int classNumber = WholeValue(*answer);
  // With 12 classes, "3x" reads as 3 and passes, while "13" is refused, and so is a class whose
  // stored number is 0.
  if (classNumber < 1 || classNumber > count ||
      StoredClassNumber(classes[static_cast<std::size_t>(classNumber - 1)]) == 0) {
    MsgDataEntryProblem(session, "No Such Class Number");
    return;
  }
  const ClassRecord& chosen = classes[static_cast<std::size_t>(classNumber - 1)];
  if (session.dialogs.show({"Class Analysis",
                            {"This report is a printout only.  Make sure that your printer is on."},
                            Buttons::OkCancel}) != Answer::Ok)
    return;
  session.dialogs.progress().show(1000);
  session.dialogs.setBusyPointer(true);
  // The title carries the answer as typed, not the number read from it.
  const std::string title = *answer + " " + std::string(TrimBlanks(chosen.Description)) +
                            " - Payments Received for " + category.name;
  // TRANS.DAT is read once: the payments of the category, by account, in
  // transaction order.
  std::unordered_map<std::int16_t, std::vector<const TransactionRecord*>> payments;
  const std::vector<TransactionRecord> records = ReadAllTransactions(session, kLocation);
  for (const TransactionRecord& t : records)
    if (t.CategoryNumber == category.number && t.AccountCode != 0) payments[t.AccountCode].push_back(&t);
  const std::vector<StudentRecord> students = ReadStudentsInNameOrder(session, kLocation);
  PrintHeading(session, title);
  SetQueryFont(session);
  QueryPage page{session, title, 6, 24, 0};
  for (const StudentRecord& s : students) {
    if (!TakesClass(s, classNumber)) continue;
    // A student without a family looks up payments by student number, and a family member by the
    // negative family number. So each member of family 12 lists the payments of account -12.
    const std::int16_t code =
        s.FamilyNumber == 0 ? s.StudentNumber : static_cast<std::int16_t>(-s.FamilyNumber);
    const auto found = payments.find(code);
    if (found == payments.end()) {
      // A student with no payment still gets a line, showing 0.00.
      page.match(Fit(s.StudentName, 30) + "  " + RightAligned("0.00", 8));
      continue;
    }
    // Each payment gets one line, with the amount right-aligned to 8 and the posting date as
    // "Jan-05".
    for (const TransactionRecord* t : found->second)
      page.match(Fit(s.StudentName, 30) + "  " + RightAligned(FormatMoneyGrouped(t->AllocatedAmount), 8) + "  " +
                 MonthDay(t->PostingDate));
  }
  Printer& printer = *session.printer;
  printer.newLine();
  printer.printLine(1, "These students, registered in Class " + *answer + ", have had these payments credited to " +
                           category.name + ".");
  PrintFooter(session);
  session.dialogs.progress().close();
  session.dialogs.setBusyPointer(false);
  MsgOperationComplete(session);
}

}  // namespace pv
