#pragma once
// The accounts that receivables list and bill: students in no family and
// families, with the category balances that posting keeps in their records.
// Nothing here reads TRANS.DAT or a ledger: a run's figures are the sums of the
// checked categories' balances.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "billing/AccountPosting.h"
#include "families/FamilyRecord.h"
#include "records/Money.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The checked boxes of the category frame; entry 0 is not used.
using CategoryChoice = std::array<bool, kLastCategory + 1>;

struct ReceivableAccount {
  AccountKind kind = AccountKind::Student;
  std::int16_t number = 0;
  std::string name;  // as stored, last name first
  std::array<Money, kLastCategory + 1> balance{};
  std::array<char, kLastCategory + 1> status{};
  // The heading fields: Codes, Phone1 and Phone2 of a student; the
  // HomePhone and WorkPhone of a family (no codes).
  std::string codes;
  std::string phone1;
  std::string phone2;
};

ReceivableAccount StudentAccount(const StudentRecord& student);
ReceivableAccount FamilyAccount(const FamilyRecord& family);

// The account's balance for a run: its checked categories' balances summed.
Money RunBalance(const ReceivableAccount& account, const CategoryChoice& checked);
// Listed: at least one checked category's balance is not zero.
bool IsListed(const ReceivableAccount& account, const CategoryChoice& checked);

// Every account in list order: the students in no family in name order, then
// the families in name order (records whose name is left off the name lists
// are left off here too).
struct ReceivableAccounts {
  std::vector<ReceivableAccount> students;
  std::vector<ReceivableAccount> families;
};
ReceivableAccounts MakeReceivableAccounts(const std::vector<StudentRecord>& studentsInNameOrder,
                                          const std::vector<FamilyRecord>& familiesInNameOrder);
// The records themselves, read from STUDENTS.DAT and FAMILY.DAT each in one go
// under its own lock (released before it returns, so no box ever waits with an
// account file held), as the file routine `location`. `read` is false when a
// routine stopped.
struct AccountRecords {
  std::vector<StudentRecord> students;  // in name order
  std::vector<FamilyRecord> families;   // in name order
  // The record number of each, as read (where the write-back looks first).
  std::vector<std::int32_t> studentRecordNums;
  std::vector<std::int32_t> familyRecordNums;
  bool read = false;
};
AccountRecords ReadAccountRecords(Session& session, std::string_view location);
// The accounts of that read; empty when a routine stopped.
ReceivableAccounts ReadReceivableAccounts(Session& session, std::string_view location);
// Only the accounts listed for `checked`, in the same order: a record the
// choice does not list is passed over on its bytes, never decoded.
ReceivableAccounts ReadListedAccounts(Session& session, std::string_view location, const CategoryChoice& checked);

std::string RightAlignedText(std::string text, std::size_t width);
std::string FiveDigits(long number);

}  // namespace pv
