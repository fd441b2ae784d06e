#pragma once
// The lines of the Master AR List and the Class AR List, on the screen and on
// paper, from the accounts' category balances. The printed lines carry their
// Tab column counted from the left print adjustment; the report frame places
// them and breaks the pages.
#include <string>
#include <vector>

#include "billing/Balances.h"
#include "receivables/ReceivableAccounts.h"

namespace pv {

// One printed line: `text` at Tab column L + `column` (an empty text is a
// blank line).
struct ReceivableLine {
  int column = 0;
  std::string text;
  bool bold = false;
  friend bool operator==(const ReceivableLine&, const ReceivableLine&) = default;
};

// The display of the Master AR List: one line per listed account, the
// students first, and the sum of the listed accounts' run balances.
struct MasterDisplay {
  std::vector<std::string> lines;
  std::vector<const ReceivableAccount*> accounts;  // beside each line
  Money total;
};
// The first 20 characters of the name, " S-" or " F-", the 5-digit number, a
// blank, then for each checked category with a balance: a blank, the number,
// a blank, the balance ("#,##0.00") and "; ".
std::string MasterDisplayLine(const ReceivableAccount& account, const CategoryChoice& checked);
MasterDisplay MakeMasterDisplay(const ReceivableAccounts& accounts, const CategoryChoice& checked);
// "Total AR this Display = " and the total, shown with access level 2 only.
std::string MasterDisplayTotal(Money total);

// A line of the display as clicked: character 22 "S" or "F", characters 24 to
// 28 the number. False when the line does not have that form.
bool AccountOfDisplayLine(const std::string& line, AccountKind& kind, std::int16_t& number);

// The printed Master AR List, between the standard heading and footer.
struct MasterPrint {
  std::vector<ReceivableLine> lines;
  Money total;
};
MasterPrint MakeMasterPrint(const ReceivableAccounts& accounts, const CategoryChoice& checked,
                            const CategoryNameLines& names, bool blankLineBetween, int accessLevel);

// The accounts of a class: each member in no family with his own account, the
// members of a family through the family's account, once per family. The
// shown name, codes and phone are the member student's (the first member
// listed, for a family); the number and balances are the account's.
std::vector<ReceivableAccount> ClassAccounts(int classNumber, const std::vector<StudentRecord>& studentsInNameOrder,
                                             const std::vector<FamilyRecord>& families);

// The printed Class AR List of one class, between its heading and footer.
struct ClassPrint {
  std::vector<ReceivableLine> lines;
  Money total;
};
ClassPrint MakeClassPrint(int classNumber, const std::vector<ReceivableAccount>& classAccounts,
                          const CategoryChoice& checked, const CategoryNameLines& names);

}  // namespace pv
