#pragma once
// Which accounts a statement run prints, and the answers its boxes take: the
// late fee, and the account of a One Student or One Family run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "receivables/ReceivableAccounts.h"

namespace pv {

// The boxes "NonFamily Student Accounts", "Family Accounts", "Accounts with a
// Balance Due" and "Accounts with a Credit Balance".
struct StatementChoice {
  bool students = false;
  bool families = false;
  bool balanceDue = false;
  bool credit = false;
};

// A listed account whose balance is below zero only with Credit, above zero
// only with Balance Due; a listed account at zero always.
bool TakesStatement(const ReceivableAccount& account, const CategoryChoice& checked, const StatementChoice& choice);
// The accounts of an All run (and those You Select offers), the student pass
// before the family pass.
std::vector<const ReceivableAccount*> StatementAccounts(const ReceivableAccounts& accounts,
                                                        const CategoryChoice& checked, const StatementChoice& choice);

// The answer to "Amount of Late Fee?": empty is no fee; otherwise an amount
// a charge could be (0.01 to 8,000.00), anything else refused.
struct LateFeeAnswer {
  bool refused = false;
  Money fee;  // zero: no fee
};
LateFeeAnswer ReadLateFee(std::string_view answer);
// The sentence of the data-entry problem box for a refused late fee.
inline constexpr const char* kLateFeeRefused = "The Late Fee must be an amount from 0.01 to 8,000.00.";
// "Late Fee = " and the fee as "##0.00".
std::string LateFeeLabel(Money fee);

// The account a One Student or One Family run asks for.
enum class OneAccount { Found, NotFound, FamilyStudent, NotListed };
// The student `number` among `students` (all of them, in any order); `found`
// is his account when Found.
OneAccount FindStatementStudent(const std::vector<StudentRecord>& students, long number, const CategoryChoice& checked,
                                ReceivableAccount& found);
OneAccount FindStatementFamily(const std::vector<FamilyRecord>& families, long number, const CategoryChoice& checked,
                               ReceivableAccount& found);
// The sentence when the account has no balance in the checked categories,
// shown in place of "Operation complete." over nothing printed.
inline constexpr const char* kNothingToState =
    "That account has no balance in the categories checked, so no statement was printed.";

}  // namespace pv
