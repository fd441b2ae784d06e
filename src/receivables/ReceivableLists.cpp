/*
 * Lays out receivable accounts as the on-screen master list and as the printed master and class
 * lists. MakeMasterDisplay keeps a line and an account pointer for each listed account, students
 * first, then families. AccountOfDisplayLine reads the kind and number back from a line's fixed
 * columns. The print builders add ReceivableLine entries per account and per shown category, with
 * running totals. ClassAccounts first gathers a class's students and replaces family members with
 * one entry carrying the family's number and balances.
 */
#include "receivables/ReceivableLists.h"

#include <set>

#include "records/MoneyText.h"
#include "records/NamedRecords.h"

namespace pv {

namespace {

// Cuts or pads with blanks to exactly width; for example, "Smith" at width 8 gives "Smith   ".
std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

char KindLetter(AccountKind kind) { return kind == AccountKind::Family ? 'F' : 'S'; }

// Each checked number gets a leading space: categories 1 and 3 give " 1 3", which follows
// "Categories" directly.
std::string CheckedNumbers(const CategoryChoice& checked) {
  std::string numbers;
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c]) numbers += " " + std::to_string(c);
  return numbers;
}

// The checked categories with a balance, in order.
std::vector<int> ShownCategories(const ReceivableAccount& account, const CategoryChoice& checked) {
  // Only these categories get a line; an unchecked category or a zero balance gets none.
  std::vector<int> shown;
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c] && account.balance[c] != Money{}) shown.push_back(c);
  return shown;
}

// The family heading gives the name 27 columns and has no codes; the student heading gives it 22
// and adds 4 for codes. Both come to 59 columns: 5+1+27+1+12+1+12 and 5+1+22+1+4+1+12+1+12.
std::string MasterPrintHeading(const ReceivableAccount& account) {
  if (account.kind == AccountKind::Family)
    return RightAlignedText(std::to_string(account.number), 5) + " " + Fitted(account.name, 27) + " " +
           Fitted(account.phone1, 12) + " " + Fitted(account.phone2, 12);
  return RightAlignedText(std::to_string(account.number), 5) + " " + Fitted(account.name, 22) + " " +
         Fitted(account.codes, 4) + " " + Fitted(account.phone1, 12) + " " + Fitted(account.phone2, 12);
}

void AddMasterAccount(std::vector<ReceivableLine>& lines, const ReceivableAccount& account,
                      const CategoryChoice& checked, const CategoryNameLines& names, bool blankLineBetween) {
  // When asked for, the blank line comes before each account, including the first.
  if (blankLineBetween) lines.push_back({});
  const std::vector<int> shown = ShownCategories(account, checked);
  const std::string blanks(60, ' ');
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int c = shown[i];
    const std::string amount = RightAlignedText(FormatMoneyGrouped(account.balance[c]), 8);
    // The heading plus its space is 60 columns, the width of blanks, so every later category lines
    // up under the first.
    const std::string lead = i == 0 ? MasterPrintHeading(account) + " " : blanks;
    lines.push_back({10, lead + Fitted(ShownCategoryName(names[c]), 9) + " " + amount});
  }
  if (shown.size() >= 2) {
    // The four spaces and "Total " fill the ten columns of a category name and its space, so the
    // total sits under the amounts.
    lines.push_back({10, blanks + "    Total " + RightAlignedText(FormatMoneyGrouped(RunBalance(account, checked)), 8)});
    lines.push_back({});
  }
}

}  // namespace

// The name fills columns 0–19, the kind letter column 21 and the number columns 23–27.
// AccountOfDisplayLine reads those same columns, so the two must change together.
std::string MasterDisplayLine(const ReceivableAccount& account, const CategoryChoice& checked) {
  // Built in place: the list holds a line for every account that owes.
  std::string line;
  line.reserve(64);
  line.append(account.name, 0, 20);
  line.resize(20, ' ');
  line += ' ';
  line += KindLetter(account.kind);
  line += '-';
  line += FiveDigits(account.number);
  line += ' ';
  for (int c = 1; c <= kLastCategory; ++c) {
    if (!checked[c] || account.balance[c] == Money{}) continue;
    // Each shown category adds a space, its number, a space, the amount and "; ".
    line += ' ';
    line += std::to_string(c);
    line += ' ';
    line += FormatMoneyGrouped(account.balance[c]);
    line += "; ";
  }
  return line;
}

MasterDisplay MakeMasterDisplay(const ReceivableAccounts& accounts, const CategoryChoice& checked) {
  MasterDisplay display;
  display.lines.reserve(accounts.students.size() + accounts.families.size());
  display.accounts.reserve(accounts.students.size() + accounts.families.size());
  // Students come before families. display.accounts points into accounts, which must outlive the
  // display.
  for (const auto* group : {&accounts.students, &accounts.families})
    for (const ReceivableAccount& account : *group) {
      if (!IsListed(account, checked)) continue;
      display.lines.push_back(MasterDisplayLine(account, checked));
      display.accounts.push_back(&account);
      display.total += RunBalance(account, checked);
    }
  return display;
}

std::string MasterDisplayTotal(Money total) { return "Total AR this Display = " + FormatCurrency(total); }

bool AccountOfDisplayLine(const std::string& line, AccountKind& kind, std::int16_t& number) {
  // A line is rejected if it is too short to reach column 27 or has no S or F in column 21.
  if (line.size() < 28 || (line[21] != 'S' && line[21] != 'F')) return false;
  long value = 0;
  for (std::size_t at = 23; at < 28; ++at) {
    if (line[at] < '0' || line[at] > '9') return false;
    value = value * 10 + (line[at] - '0');
  }
  // A number above 32767 does not fit std::int16_t and is refused; kind and number are written
  // only on success.
  if (value > 32767) return false;
  kind = line[21] == 'F' ? AccountKind::Family : AccountKind::Student;
  number = static_cast<std::int16_t>(value);
  return true;
}

MasterPrint MakeMasterPrint(const ReceivableAccounts& accounts, const CategoryChoice& checked,
                            const CategoryNameLines& names, bool blankLineBetween, int accessLevel) {
  MasterPrint print;
  for (const ReceivableAccount& account : accounts.students) {
    if (!IsListed(account, checked)) continue;
    AddMasterAccount(print.lines, account, checked, names, blankLineBetween);
    print.total += RunBalance(account, checked);
  }
  // The family heading is added even when no family is listed.
  print.lines.push_back({0, "", true});
  print.lines.push_back({15, "Family Accounts", true});
  for (const ReceivableAccount& account : accounts.families) {
    if (!IsListed(account, checked)) continue;
    AddMasterAccount(print.lines, account, checked, names, blankLineBetween);
    print.total += RunBalance(account, checked);
  }
  // Only access level 2 gets the grand total and the category numbers.
  if (accessLevel == 2) {
    print.lines.push_back({0, "", true});
    print.lines.push_back(
        {10, "Total Accounts Receivable for this printout is " + FormatCurrency(print.total) + ".", true});
    print.lines.push_back({10, "Categories" + CheckedNumbers(checked), true});
  }
  return print;
}

std::vector<ReceivableAccount> ClassAccounts(int classNumber, const std::vector<StudentRecord>& studentsInNameOrder,
                                             const std::vector<FamilyRecord>& families) {
  std::vector<ReceivableAccount> accounts;
  std::set<std::int16_t> familiesTaken;
  for (const StudentRecord& student : studentsInNameOrder) {
    if (!IsListedName(student.StudentName)) continue;
    bool member = false;
    // Slot 0 is not checked; the class in any of slots 1 to kClassSlots−1 makes the student a
    // member.
    for (int slot = 1; slot < kClassSlots; ++slot) member = member || student.classSlots[slot] == classNumber;
    if (!member) continue;
    ReceivableAccount account = StudentAccount(student);
    if (student.FamilyNumber != 0) {
      // A second student from the same family fails the insert and is skipped, so each family
      // appears once, under its first student in name order.
      if (!familiesTaken.insert(student.FamilyNumber).second) continue;
      const FamilyRecord* family = nullptr;
      for (const FamilyRecord& f : families)
        if (f.FamilyNumber == student.FamilyNumber && IsListedName(f.FamilyName)) family = &f;
      if (family == nullptr) continue;  // a family that is gone owes nothing here
      // The entry keeps the student's name, codes and phone but takes the family's kind, number,
      // balances and statuses.
      const ReceivableAccount billed = FamilyAccount(*family);
      account.kind = AccountKind::Family;
      account.number = billed.number;
      account.balance = billed.balance;
      account.status = billed.status;
    }
    accounts.push_back(std::move(account));
  }
  return accounts;
}

ClassPrint MakeClassPrint(int classNumber, const std::vector<ReceivableAccount>& classAccounts,
                          const CategoryChoice& checked, const CategoryNameLines& names) {
  ClassPrint print;
  const std::string blanks(55, ' ');
  for (const ReceivableAccount& account : classAccounts) {
    if (!IsListed(account, checked)) continue;
    // The heading is 54 columns: 1+1+5+1+28+1+4+1+12. With its trailing space it matches the 55
    // blanks of the continuation lines.
    const std::string heading = std::string(1, KindLetter(account.kind)) + "-" + FiveDigits(account.number) + " " +
                                Fitted(account.name, 28) + " " + Fitted(account.codes, 4) + " " +
                                Fitted(account.phone1, 12);
    const std::vector<int> shown = ShownCategories(account, checked);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const int c = shown[i];
      const std::string lead = i == 0 ? heading + " " : blanks;
      print.lines.push_back(
          {12, lead + Fitted(ShownCategoryName(names[c]), 9) + " " + RightAlignedText(FormatCurrency(account.balance[c]), 9)});
    }
    const Money balance = RunBalance(account, checked);
    // The total line appears only for two or more shown categories, but every listed account's
    // balance counts toward print.total.
    if (shown.size() >= 2) print.lines.push_back({16, blanks + "Total " + FormatCurrency(balance)});
    print.total += balance;
  }
  // The closing lines are added even when no account in the class is listed.
  print.lines.push_back({});
  print.lines.push_back({12, "Total Accounts Receivable for this printout for Class " + std::to_string(classNumber) +
                                 " is " + FormatCurrency(print.total) + "."});
  print.lines.push_back({});
  print.lines.push_back({12, "Categories" + CheckedNumbers(checked)});
  return print;
}

}  // namespace pv
