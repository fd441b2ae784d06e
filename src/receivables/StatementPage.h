#pragma once
// The page of one account's statement: its lines and where they go, from the
// account's record and its category balances, and the previous statement date
// and balance the account takes once the page has been printed. The printing
// routine places the lines; nothing here touches a file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "billing/Balances.h"
#include "receivables/ReceivableAccounts.h"
#include "records/Dates.h"

namespace pv {

// A piece of a line: at Tab column `column`, or at `x` twips from the paper's
// left edge when `x` is set.
struct StatementPiece {
  int column = 0;
  std::optional<int> x;
  std::string text;
  friend bool operator==(const StatementPiece&, const StatementPiece&) = default;
};

// One line of the page; no piece is a blank line. `y` (twips from the paper's
// top) places the line; the lines after it follow on.
struct StatementLine {
  std::vector<StatementPiece> pieces;
  bool bold = false;
  bool centred = false;  // the one piece centred on the page
  std::optional<int> y;
  friend bool operator==(const StatementLine&, const StatementLine&) = default;
};

// What a run puts on every page.
struct StatementRun {
  CategoryChoice checked{};
  bool balanceDue = true;    // print the categories with a balance due
  bool credit = true;        // print the categories with a credit
  Money lateFee;             // none when zero
  DayNumber statementDate = 0;
  std::optional<DayNumber> dueDate;
  bool previousLine = false;  // the "(Previous Statement" line
  bool pleaseReturn = false;
  std::array<std::string, 2> returnAddress;
  std::string locationName;
  std::array<std::string, 2> message;  // empty unless a message is included
  int topAdjustment = 0;
  int leftAdjustment = 0;
};

// A family member as looked up for the page; nullopt when not found.
using FoundMember = std::optional<StudentRecord>;

struct StatementPage {
  std::vector<StatementLine> lines;
  Money balance;  // the account's balance for the run
  // When a member could not be found the page stops at his line: the caller
  // finishes the page, leaves the account's record alone and names it.
  std::int16_t missingMember = 0;
  // The account's previous statement date and balance after this page.
  DayNumber newPrevStatementDate = 0;
  Money newPrevStatementBalance;
};

StatementPage MakeStudentStatement(const StudentRecord& student, const StatementRun& run,
                                   const CategoryNameLines& names);
// `members` beside the family's member slots 1 to 5 (entries for empty slots are ignored).
StatementPage MakeFamilyStatement(const FamilyRecord& family, const std::array<FoundMember, kMostMembers>& members,
                                  const StatementRun& run, const CategoryNameLines& names);

// The message as printed: 65 characters or fewer are line 1 alone; a longer
// text splits at the last blank at or before position 65, line 1 ending with
// that blank and line 2 starting with it. nullopt when there is no blank there.
std::optional<std::array<std::string, 2>> SplitStatementMessage(const std::string& text);

}  // namespace pv
