#include <array>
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

// What an account's files say it owes in each category, and whether anything
// was ever posted there (which decides between "V" and "Z" or "P" at zero).
struct AccountMoney {
  std::array<Money, kCategories + 1> owed{};
  std::array<bool, kCategories + 1> posted{};
};

struct Accounts {
  std::vector<AccountMoney> students;  // by record, for students in no family
  std::vector<AccountMoney> families;  // by record
};

// The account of a student number or a family number, or why there is none.
AccountMoney* FindAccount(const CheckedFolder& data, Accounts& accounts, AccountKind kind, std::int16_t number,
                          std::string& why) {
  if (kind == AccountKind::Student) {
    const StudentRecord* s = data.student(number);
    if (s == nullptr) {
      why = "student " + std::to_string(number) + " is not in STUDENTS.DAT";
      return nullptr;
    }
    if (s->FamilyNumber != 0) {
      why = "student " + std::to_string(number) + " is a member of family " + std::to_string(s->FamilyNumber) +
            ", whose account holds its money";
      return nullptr;
    }
    return &accounts.students[static_cast<std::size_t>(data.studentAt[static_cast<std::uint16_t>(number)])];
  }
  if (data.family(number) == nullptr) {
    why = "family " + std::to_string(number) + " is not in FAMILY.DAT";
    return nullptr;
  }
  return &accounts.families[static_cast<std::size_t>(data.familyAt[static_cast<std::uint16_t>(number)])];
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

void AddLedgers(const CheckedFolder& data, Accounts& accounts, CheckReport& report) {
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(data.folder, ec)) {
    const std::string name = item.path().filename().string();
    AccountKind kind{};
    std::int16_t number = 0;
    if (!item.is_regular_file() || !LedgerName(name, kind, number)) continue;
    std::string why;
    AccountMoney* account = FindAccount(data, accounts, kind, number, why);
    if (account == nullptr) {
      report.add("a ledger file of no account", name + ": a ledger of no account (" + why + ")");
      continue;
    }
    const std::string bytes = ReadWholeFile(item.path());
    if (bytes.size() % kLedgerEntryLength != 0)
      report.add("a record file that is not whole records",
                 name + " is " + std::to_string(bytes.size()) + " bytes, not a whole number of 34-byte entries");
    for (std::size_t at = 0; at + kLedgerEntryLength <= bytes.size(); at += kLedgerEntryLength) {
      const std::string_view entry = std::string_view(bytes).substr(at, kLedgerEntryLength);
      const std::int16_t category = GetInt16(entry, 8);
      if (category < 1 || category > kCategories) {
        report.add("a ledger entry outside categories 1 to 20", name + " entry " +
                                                                    std::to_string(at / kLedgerEntryLength + 1) +
                                                                    ": EntryCategory is " + std::to_string(category));
        continue;
      }
      account->owed[static_cast<std::size_t>(category)] += GetMoney(entry, 10);
      account->posted[static_cast<std::size_t>(category)] = true;
    }
  }
}

// Payments lower the account they name; voided records and non-student
// income name none.
void AddPayments(const CheckedFolder& data, Accounts& accounts, CheckReport& report) {
  const std::string_view trans = data.transImage;
  for (std::size_t at = 0; at < trans.size(); at += kTransactionRecordLength) {
    const std::string_view record = trans.substr(at, kTransactionRecordLength);
    const std::string place = std::string(kTransFile.name) + " record " + std::to_string(at / kTransactionRecordLength + 1);
    const std::int16_t code = GetInt16(record, 8);
    const std::int16_t category = GetInt16(record, 34);
    const Money amount = GetMoney(record, 36);
    if (code == 0) {
      const bool voided = category == 0 && amount == Money{};
      const bool nonStudent = category > kNonStudentCategoryBase && category <= kNonStudentCategoryBase + 10;
      if (!voided && !nonStudent)
        report.add("a transaction of no account that is neither void nor non-student income",
                   place + ": AccountCode 0 with category " + std::to_string(category) + " and AllocatedAmount " +
                       AmountText(amount));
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
    AccountMoney* account = FindAccount(data, accounts, kind, static_cast<std::int16_t>(code > 0 ? code : -code), why);
    if (account == nullptr) {
      report.add("a payment of no account", place + ": AccountCode " + std::to_string(code) + " names no account (" +
                                                why + ")");
      continue;
    }
    account->owed[static_cast<std::size_t>(category)] -= amount;
    account->posted[static_cast<std::size_t>(category)] = true;
  }
}

std::string Letter(char status) { return status == '\0' ? "a zero byte" : "\"" + std::string(1, status) + "\""; }

// The letters a category's balance calls for.
std::string LettersCalledFor(Money balance, bool posted) {
  if (balance > Money{}) return "+";
  if (balance < Money{}) return "-";
  return posted ? "ZP" : "V";
}

std::string LettersText(const std::string& letters) {
  return letters.size() == 1 ? "\"" + letters + "\"" : "\"" + letters.substr(0, 1) + "\" or \"" + letters.substr(1) + "\"";
}

template <typename Record>
void CompareAccount(const Record& record, const AccountMoney& money, const std::string& place, CheckReport& report) {
  for (int c = 1; c <= kCategories; ++c) {
    const auto n = static_cast<std::size_t>(c);
    const Money balance = record.CategoryBalance[n];
    if (balance != money.owed[n])
      report.add("CategoryBalance not the ledger less the payments",
                 place + ": CategoryBalance " + std::to_string(c) + " is " + AmountText(balance) +
                     ", the ledger and payments give " + AmountText(money.owed[n]));
    const std::string letters = LettersCalledFor(money.owed[n], money.posted[n]);
    const char status = record.CategoryStatus[n];
    if (status == '\0' || letters.find(status) == std::string::npos)
      report.add("CategoryStatus not the letter the balance calls for",
                 place + ": CategoryStatus " + std::to_string(c) + " is " + Letter(status) + ", the balance " +
                     AmountText(money.owed[n]) + " calls for " + LettersText(letters));
  }
}

}  // namespace

void CheckBalances(const CheckedFolder& data, CheckReport& report) {
  Accounts accounts;
  accounts.students.resize(data.students.size());
  accounts.families.resize(data.families.size());
  AddLedgers(data, accounts, report);
  AddPayments(data, accounts, report);

  // A family member has no account: its own balances stay 0 in state "V".
  const AccountMoney nothing;
  for (std::size_t i = 0; i < data.students.size(); ++i) {
    const StudentRecord& s = data.students[i];
    if (data.studentAt[static_cast<std::uint16_t>(s.StudentNumber)] != static_cast<std::int32_t>(i)) continue;
    CompareAccount(s, s.FamilyNumber == 0 ? accounts.students[i] : nothing, StudentPlace(i, s.StudentNumber), report);
  }
  for (std::size_t i = 0; i < data.families.size(); ++i) {
    const FamilyRecord& f = data.families[i];
    if (data.familyAt[static_cast<std::uint16_t>(f.FamilyNumber)] != static_cast<std::int32_t>(i)) continue;
    CompareAccount(f, accounts.families[i], FamilyPlace(i, f.FamilyNumber), report);
  }
}

}  // namespace pv
