/*
 * Builds the lines of one statement page, for a student account or a family account. Both builders
 * take the run balance from the account's checked categories. They then add the shared heading,
 * their own middle lines and the shared body, in that order. AddBody also records the date and
 * balance to store as the previous statement. A family page whose member is missing stops before
 * the body, so it carries no new previous-statement date.
 */
#include "receivables/StatementPage.h"

#include <algorithm>

#include "records/MoneyText.h"

namespace pv {

namespace {

std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  // Cuts to `width` or pads with blanks to `width`, so fields line up in fixed columns.
  fitted.resize(width, ' ');
  return fitted;
}

std::string TrimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : TrimmedRight(text.substr(begin));
}

std::string Amount9(Money amount) { return RightAlignedText(FormatCurrency(amount), 9); }

// A line with no y follows the one before it, and it is not centred.
StatementLine Line(std::vector<StatementPiece> pieces, bool bold = false) { return {std::move(pieces), bold, false, {}}; }

// What the account gives the page beyond its balances.
struct Addressee {
  std::string mailingName;
  std::string label;
  std::string address;
  std::string cityLine;
  DayNumber prevDate = 0;
  Money prevBalance;
};

// Lines 1 to 3 of the page, the heading to the balance line.
void AddHeading(StatementPage& page, const StatementRun& run, int left, const Addressee& to,
                const std::optional<std::string>& classLine) {
  // The top adjustment moves every placed line by 90 twips per step.
  const int top = run.topAdjustment * 90;
  const std::string date = FormatMmmDdYyyy(run.statementDate);
  page.lines.push_back({{{4, {}, run.returnAddress[0]}, {0, left * 20 + 5800, "S T A T E M E N T - " + date}},
                        true, false, top + 680});
  page.lines.push_back(Line({{4, {}, run.returnAddress[1]}}, true));
  const int length = static_cast<int>(run.locationName.size());
  // The location name starts at column 38 + (38 − length) / 2. For a 20-character name that is 38
  // + 9 = 47. The division truncates toward zero, so a name longer than 38 characters moves left
  // of column 38.
  page.lines.push_back(Line({{38 + (38 - length) / 2, {}, run.locationName}}, true));
  // Only student pages pass a class line; family pages pass nullopt.
  if (classLine) page.lines.push_back({{{0, left * 20 + 5600, *classLine}}, false, false, top + 2100});

  page.lines.push_back({{{left + 6, {}, to.mailingName}, {left + 46, {}, to.label}}, false, false, top + 3300});
  page.lines.push_back(Line({{left + 6, {}, to.address}}));
  std::string balance = "Balance" + Amount9(page.balance);
  // " + Late Fee" appears only when the run has a late fee and the balance is above zero, which is
  // the same test AddBody uses to add the fee.
  if (run.lateFee != Money{} && page.balance > Money{}) balance += " + Late Fee";
  if (page.balance < Money{}) balance += " (Credit)";
  page.lines.push_back(Line({{left + 6, {}, to.cityLine}, {left + 48, {}, balance}}));
  // Six blank lines keep the line count of the heading fixed before the body follows.
  for (int i = 0; i < 6; ++i) page.lines.push_back({});
}

// Lines 6 to 10: the previous statement, the categories, the amount due and the foot.
void AddBody(StatementPage& page, const ReceivableAccount& account, const StatementRun& run, int left,
             const Addressee& to, const CategoryNameLines& names) {
  // A previous date of 0 counts as the statement date, so the previous-statement line is left out
  // when there is no earlier statement. It is also left out when the last one was made on this
  // run's date.
  const DayNumber prevDate = to.prevDate == 0 ? run.statementDate : to.prevDate;
  if (run.previousLine && prevDate != run.statementDate)
    page.lines.push_back(Line({{left + 16, {}, "(Previous Statement " + FormatMmmDdYyyy(prevDate) + ", Balance " +
                                                   FormatCurrency(to.prevBalance) + ")"}}));
  // The new previous date and balance are set whether or not the previous line is printed.
  page.newPrevStatementDate = run.statementDate;
  page.newPrevStatementBalance = page.balance;
  page.lines.push_back({});

  for (int c = 1; c <= kLastCategory; ++c) {
    if (!run.checked[c]) continue;
    const char status = account.status[c];
    // A checked category is printed only for its status: a balance due when the run prints
    // balances due, a credit when the run prints credits. Any other status is never printed.
    if ((status == kBalanceDue && run.balanceDue) || (status == kCreditBalance && run.credit))
      page.lines.push_back(
          Line({{left + 16, {}, Trimmed(ShownCategoryName(names[c]))}, {left + 53, {}, Amount9(account.balance[c])}}));
  }
  const bool feeDue = run.lateFee != Money{} && page.balance > Money{};
  if (feeDue) page.lines.push_back(Line({{left + 16, {}, "Late Fee"}, {left + 53, {}, Amount9(run.lateFee)}}));
  const std::string due =
      run.dueDate ? "Current Amount Due by " + FormatMmmDdYyyy(*run.dueDate) : std::string("Current Amount Due ");
  page.lines.push_back(
      Line({{left + 16, {}, due}, {left + 53, {}, Amount9(page.balance + (feeDue ? run.lateFee : Money{}))}}, true));

  for (int i = 0; i < 8; ++i) page.lines.push_back({});
  for (const std::string& message : run.message)
    page.lines.push_back(message.empty() ? StatementLine{} : StatementLine{{{0, {}, message}}, false, true, {}});
  for (int i = 0; i < 3; ++i) page.lines.push_back({});
  if (run.pleaseReturn)
    page.lines.push_back(
        {{{0, {}, "(Please return the top part of the statement with your payment.  Thank you!)"}}, false, true, {}});
  else
    page.lines.push_back({});
}

std::string CityLine(std::string_view city, std::string_view state, std::string_view postalCode) {
  return TrimmedRight(city) + "  " + TrimmedRight(state) + "  " + Fitted(postalCode, 10);
}

// The left adjustment never goes below −4, whatever the run holds.
int LeftOf(const StatementRun& run) { return std::max(run.leftAdjustment, -4); }

}  // namespace

StatementPage MakeStudentStatement(const StudentRecord& student, const StatementRun& run,
                                   const CategoryNameLines& names) {
  const ReceivableAccount account = StudentAccount(student);
  StatementPage page;
  page.balance = RunBalance(account, run.checked);
  const int left = LeftOf(run);

  std::string classes = "Class";
  // Slot 0 is not listed as a class; the family page prints slot 0 before " Class(es)".
  for (int slot = 1; slot < kClassSlots; ++slot)
    if (student.classSlots[slot] != 0) classes += " " + std::to_string(student.classSlots[slot]);
  // The class numbers are cut to 30 characters before the codes are added in parentheses.
  classes = classes.substr(0, 30) + " (" + TrimmedRight(student.Codes) + ")";

  Addressee to{Fitted(student.Guardian, 30),
               FiveDigits(student.StudentNumber) + " " + TrimmedRight(student.StudentName),
               Fitted(student.Address, 30),
               CityLine(student.City, student.State, student.PostalCode),
               student.PrevStatementDate,
               student.PrevStatementBalance};
  AddHeading(page, run, left, to, classes);
  const CivilDate date = CivilFromDay(run.statementDate);
  char mmdd[8];
  // The % 100 keeps each part to two digits, so "MM-DD" and its terminator always fit the 8-byte
  // buffer; March 7 prints "03-07".
  std::snprintf(mmdd, sizeof mmdd, "%02d-%02d", date.month % 100, date.day % 100);
  page.lines.push_back(Line({{left + 2, {}, mmdd}, {left + 14, {}, Fitted(student.StudentName, 30)}}));
  AddBody(page, account, run, left, to, names);
  return page;
}

StatementPage MakeFamilyStatement(const FamilyRecord& family, const std::array<FoundMember, kMostMembers>& members,
                                  const StatementRun& run, const CategoryNameLines& names) {
  const ReceivableAccount account = FamilyAccount(family);
  StatementPage page;
  page.balance = RunBalance(account, run.checked);
  const int left = LeftOf(run);
  Addressee to{Fitted(family.MailingName, 35),
               std::string(10, ' ') + "Family " + FiveDigits(family.FamilyNumber),
               Fitted(family.Address, 30),
               CityLine(family.City, family.State, family.PostalCode),
               family.PrevStatementDate,
               family.PrevStatementBalance};
  AddHeading(page, run, left, to, std::nullopt);
  for (int slot = 1; slot <= kMostMembers; ++slot) {
    const std::int16_t number = family.Members[slot];
    // Slots holding 0 or a negative number are empty and are skipped.
    if (number <= 0) continue;
    const FoundMember& member = members[slot - 1];
    if (!member) {
      page.missingMember = number;
      // The page returns before AddBody, so it has no categories or amount due. Its
      // newPrevStatementDate stays 0.
      return page;
    }
    page.lines.push_back(Line({{left + 23, {}, FiveDigits(number) + " " + Trimmed(member->StudentName) + " " +
                                                   std::to_string(member->classSlots[0]) + " Class(es)"}}));
  }
  AddBody(page, account, run, left, to, names);
  return page;
}

std::optional<std::array<std::string, 2>> SplitStatementMessage(const std::string& text) {
  if (text.size() <= 65) return std::array<std::string, 2>{text, ""};
  const std::size_t blank = text.rfind(' ', 64);
  if (blank == std::string::npos) return std::nullopt;
  return std::array<std::string, 2>{text.substr(0, blank + 1), text.substr(blank)};
}

}  // namespace pv
