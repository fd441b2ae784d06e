#include <charconv>

#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"
#include "dataset/CheckedFolder.h"
#include "records/FileNames.h"
#include "records/MoneyText.h"
#include "records/RecordFields.h"

namespace pv {
namespace {

constexpr int kCategories = 20;

// The account a ledger or payment names, or why it has none: a student in no
// family, or a family.
enum class AccountFound { Yes, Missing, Member };
AccountFound FindAccount(const CheckedFolder& data, AccountKind kind, std::int16_t number, std::string& why) {
  if (kind == AccountKind::Student) {
    const StudentRecord* s = data.student(number);
    if (s == nullptr) {
      why = "student " + std::to_string(number) + " is not in STUDENTS.DAT";
      return AccountFound::Missing;
    }
    if (s->FamilyNumber != 0) {
      why = "student " + std::to_string(number) + " is a member of family " + std::to_string(s->FamilyNumber) +
            ", whose account holds its money";
      return AccountFound::Member;
    }
    return AccountFound::Yes;
  }
  if (data.family(number) == nullptr) {
    why = "family " + std::to_string(number) + " is not in FAMILY.DAT";
    return AccountFound::Missing;
  }
  return AccountFound::Yes;
}

// "ST17.DAT" or "FM42.DAT" exactly as the ledger of that account is named.
bool LedgerName(const std::string& name, AccountKind& kind, std::int16_t& number) {
  if (name.size() < 7) return false;
  if (name.rfind("ST", 0) == 0)
    kind = AccountKind::Student;
  else if (name.rfind("FM", 0) == 0)
    kind = AccountKind::Family;
  else
    return false;
  int value = 0;
  const char* first = name.data() + 2;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || value <= 0 || value > 32767) return false;
  number = static_cast<std::int16_t>(value);
  return std::string_view(end, static_cast<std::size_t>(last - end)) == ".DAT" &&
         LedgerFileName(kind, number) == name;
}

// Every ledger file belongs to an account (deleting a student or family
// deletes its ledger; joining a family moves it) and holds whole entries in
// categories 1 to 20.
void CheckLedgers(const CheckedFolder& data, CheckReport& report) {
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(data.folder, ec)) {
    const std::string name = item.path().filename().string();
    AccountKind kind{};
    std::int16_t number = 0;
    if (!item.is_regular_file() || !LedgerName(name, kind, number)) continue;
    std::string why;
    if (FindAccount(data, kind, number, why) != AccountFound::Yes) {
      report.add("a ledger file of no account", name + ": a ledger of no account (" + why + ")");
      continue;
    }
    const std::string bytes = ReadWholeFile(item.path());
    if (bytes.size() % kLedgerEntryLength != 0) ReportDamagedFile(name, bytes.size(), kLedgerEntryLength, report);
    for (std::size_t at = 0; at + kLedgerEntryLength <= bytes.size(); at += kLedgerEntryLength) {
      const std::int16_t category = GetInt16(std::string_view(bytes).substr(at, kLedgerEntryLength), 8);
      if (category < 1 || category > kCategories)
        report.add("a ledger entry outside categories 1 to 20", name + " entry " +
                                                                    std::to_string(at / kLedgerEntryLength + 1) +
                                                                    ": EntryCategory is " + std::to_string(category));
    }
  }
}

// Payments name an account in categories 1 to 20 with an amount above 0;
// voided records and non-student income name none, and non-student income
// too is above 0 (a change to 0 voids it). A payment of a student or
// family deleted since stays in TRANS.DAT; one of a family member does not
// (joining a family moves the student's payments to it).
void CheckPayments(const CheckedFolder& data, CheckReport& report) {
  const std::string_view trans = data.transImage;
  for (std::size_t at = 0; at < trans.size(); at += kTransactionRecordLength) {
    const std::string_view record = trans.substr(at, kTransactionRecordLength);
    const std::string place = std::string(kTransFile.name) + " record " + std::to_string(at / kTransactionRecordLength + 1);
    const std::int16_t code = GetInt16(record, 8);
    const std::int16_t category = GetInt16(record, 34);
    const Money amount = GetMoney(record, 36);
    // Apportioned money with no class would count for no class in any report.
    for (std::size_t slot = 1; slot < kApportionSlots && 118 + 8 * (slot + 1) <= record.size(); ++slot)
      if (GetInt16(record, 66 + 2 * slot) < 1 && GetMoney(record, 118 + 8 * slot) != Money{})
        report.add("an apportion slot with an amount and no class",
                   place + ": slot " + std::to_string(slot) + " holds " +
                       AmountText(GetMoney(record, 118 + 8 * slot)) + " for class " +
                       std::to_string(GetInt16(record, 66 + 2 * slot)));
    if (code == 0) {
      const bool voided = category == 0 && amount == Money{};
      const bool nonStudent = category > kNonStudentCategoryBase && category <= kNonStudentCategoryBase + 10;
      if (!voided && !nonStudent)
        report.add("a transaction of no account that is neither void nor non-student income",
                   place + ": AccountCode 0 with category " + std::to_string(category) + " and AllocatedAmount " +
                       AmountText(amount));
      if (nonStudent && amount <= Money{})
        report.add("non-student income not above zero", place + ": AllocatedAmount is " + AmountText(amount));
      continue;
    }
    if (category < 1 || category > kCategories) {
      report.add("a payment outside categories 1 to 20",
                 place + ": a payment of AccountCode " + std::to_string(code) + " in category " +
                     std::to_string(category));
      continue;
    }
    if (amount <= Money{})
      report.add("a payment not above zero", place + ": AllocatedAmount is " + AmountText(amount));
    std::string why;
    const AccountKind kind = code > 0 ? AccountKind::Student : AccountKind::Family;
    if (FindAccount(data, kind, static_cast<std::int16_t>(code > 0 ? code : -code), why) == AccountFound::Member)
      report.add("a payment of a family member", place + ": AccountCode " + std::to_string(code) +
                                                     " names no account (" + why + ")");
  }
}

std::string Letter(char status) { return status == '\0' ? "a zero byte" : "\"" + std::string(1, status) + "\""; }

// "V", "Z" and "P" stand only at a zero balance: every operation that leaves a
// balance above or below zero writes "+" or "-". "+" and "-" may stand at any
// balance (a charge writes "+" over a credit; joining a family keeps the
// family's letter at zero). Balances are not compared with the ledgers:
// "Change Status" sets a balance to 0 whatever they hold.
template <typename Record>
void CheckStatuses(const Record& record, bool member, const std::string& place, CheckReport& report) {
  for (int c = 1; c <= kCategories; ++c) {
    const auto n = static_cast<std::size_t>(c);
    const Money balance = record.CategoryBalance[n];
    const char status = record.CategoryStatus[n];
    if (member) {
      if (balance != Money{} || status != 'V')
        report.add("a family member with a balance of its own",
                   place + ": category " + std::to_string(c) + " is " + AmountText(balance) + " with status " +
                       Letter(status) + ", but a member's money is its family's (0.00 and \"V\")");
      continue;
    }
    if (status == '\0' || std::string_view("V+-ZP").find(status) == std::string_view::npos)
      report.add("a CategoryStatus that is no status letter",
                 place + ": CategoryStatus " + std::to_string(c) + " is " + Letter(status));
    else if (balance != Money{} && std::string_view("VZP").find(status) != std::string_view::npos)
      report.add("a CategoryStatus \"V\", \"Z\" or \"P\" at a balance",
                 place + ": CategoryStatus " + std::to_string(c) + " is " + Letter(status) + " at the balance " +
                     AmountText(balance));
  }
}

}  // namespace

void CheckBalances(const CheckedFolder& data, CheckReport& report) {
  CheckLedgers(data, report);
  CheckPayments(data, report);
  for (std::size_t i = 0; i < data.students.size(); ++i) {
    const StudentRecord& s = data.students[i];
    CheckStatuses(s, s.FamilyNumber != 0, StudentPlace(i, s.StudentNumber), report);
  }
  for (std::size_t i = 0; i < data.families.size(); ++i) {
    const FamilyRecord& f = data.families[i];
    CheckStatuses(f, false, FamilyPlace(i, f.FamilyNumber), report);
  }
}

}  // namespace pv
