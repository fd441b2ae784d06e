/*
 * Chooses the accounts a statement run prints and reads the answers its boxes give. TakesStatement
 * filters one account by its listing and the sign of its run balance. StatementAccounts applies
 * that filter to the students and then to the families, and keeps pointers into the given
 * ReceivableAccounts, so that object must outlive the result. ReadLateFee turns typed text into a
 * fee or a refusal, and the two Find functions look up one account by number for One Student and
 * One Family runs.
 */
#include "receivables/StatementRuns.h"

#include "billing/Charges.h"
#include "records/MoneyText.h"

namespace pv {

bool TakesStatement(const ReceivableAccount& account, const CategoryChoice& checked, const StatementChoice& choice) {
  if (!IsListed(account, checked)) return false;
  const Money balance = RunBalance(account, checked);
  // A negative balance is taken only with Credit checked: -12.50 with choice.credit false gives
  // false.
  if (balance < Money{}) return choice.credit;
  if (balance > Money{}) return choice.balanceDue;
  return true;
}

std::vector<const ReceivableAccount*> StatementAccounts(const ReceivableAccounts& accounts,
                                                        const CategoryChoice& checked, const StatementChoice& choice) {
  std::vector<const ReceivableAccount*> taken;
  if (choice.students)
    for (const ReceivableAccount& a : accounts.students)
      if (TakesStatement(a, checked, choice)) taken.push_back(&a);
  if (choice.families)
    for (const ReceivableAccount& a : accounts.families)
      if (TakesStatement(a, checked, choice)) taken.push_back(&a);
  return taken;
}

LateFeeAnswer ReadLateFee(std::string_view answer) {
  // Blank or all-space text means no fee: refused stays false and the fee is zero.
  if (answer.find_first_not_of(' ') == std::string_view::npos) return {};
  const std::optional<Money> fee = ReadTypedAmount(answer);
  if (!fee || !IsChargeAmount(*fee)) return {true, {}};
  return {false, *fee};
}

std::string LateFeeLabel(Money fee) { return "Late Fee = " + FormatMoneyFixed(fee); }

OneAccount FindStatementStudent(const std::vector<StudentRecord>& students, long number, const CategoryChoice& checked,
                                ReceivableAccount& found) {
  for (const StudentRecord& s : students) {
    // A number of zero or below never matches, so an unreadable entry passed as -1 ends as
    // NotFound.
    if (s.StudentNumber != number || number <= 0) continue;
    // A student with a family number is reported as a family student, whatever his listing.
    if (s.FamilyNumber != 0) return OneAccount::FamilyStudent;
    found = StudentAccount(s);
    return IsListed(found, checked) ? OneAccount::Found : OneAccount::NotListed;
  }
  return OneAccount::NotFound;
}

OneAccount FindStatementFamily(const std::vector<FamilyRecord>& families, long number, const CategoryChoice& checked,
                               ReceivableAccount& found) {
  for (const FamilyRecord& f : families) {
    if (f.FamilyNumber != number || number <= 0) continue;
    found = FamilyAccount(f);
    return IsListed(found, checked) ? OneAccount::Found : OneAccount::NotListed;
  }
  return OneAccount::NotFound;
}

}  // namespace pv
