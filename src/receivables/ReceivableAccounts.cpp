/*
 * Builds the receivable accounts from the student and family files in two ways. ReadAccountRecords
 * decodes every record of each file in name order, and MakeReceivableAccounts turns those into
 * accounts, dropping students in a family and names IsListedName rejects. ReadListedAccounts
 * instead sweeps each file's raw bytes and keeps only records owing in a checked category. It
 * sorts just those by name in TakenRecords and builds accounts from their bytes. Both readers
 * release the student lock before taking the family lock, and both give empty lists when
 * FileRoutine reports a stop.
 */
#include "receivables/ReceivableAccounts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/NamedRecords.h"
#include "records/RecordFields.h"
#include "records/TextCase.h"
#include "families/FamilyRecordParts.h"
#include "students/StudentRecordParts.h"

namespace pv {

// Only categories 1 to kLastCategory are copied; entry 0 of balance and status keeps its default.
ReceivableAccount StudentAccount(const StudentRecord& student) {
  ReceivableAccount account;
  account.kind = AccountKind::Student;
  account.number = student.StudentNumber;
  account.name = student.StudentName;
  for (int c = 1; c <= kLastCategory; ++c) {
    account.balance[c] = student.CategoryBalance[c];
    account.status[c] = student.CategoryStatus[c];
  }
  account.codes = student.Codes;
  account.phone1 = student.Phone1;
  account.phone2 = student.Phone2;
  return account;
}

// A family has no codes, so codes stays empty; its home and work phones fill phone1 and phone2.
ReceivableAccount FamilyAccount(const FamilyRecord& family) {
  ReceivableAccount account;
  account.kind = AccountKind::Family;
  account.number = family.FamilyNumber;
  account.name = family.FamilyName;
  for (int c = 1; c <= kLastCategory; ++c) {
    account.balance[c] = family.CategoryBalance[c];
    account.status[c] = family.CategoryStatus[c];
  }
  account.phone1 = family.HomePhone;
  account.phone2 = family.WorkPhone;
  return account;
}

// Only the checked categories are summed; with nothing checked the result is a default-constructed
// Money.
Money RunBalance(const ReceivableAccount& account, const CategoryChoice& checked) {
  Money sum;
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c]) sum = sum + account.balance[c];
  return sum;
}

// Returns true at the first checked category whose balance differs from Money{}. An account owing
// only in unchecked categories is not listed.
bool IsListed(const ReceivableAccount& account, const CategoryChoice& checked) {
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c] && account.balance[c] != Money{}) return true;
  return false;
}

ReceivableAccounts MakeReceivableAccounts(const std::vector<StudentRecord>& studentsInNameOrder,
                                          const std::vector<FamilyRecord>& familiesInNameOrder) {
  ReceivableAccounts accounts;
  // A student with a nonzero FamilyNumber is billed through the family, so that student is left
  // out here.
  for (const StudentRecord& s : studentsInNameOrder)
    if (s.FamilyNumber == 0 && IsListedName(s.StudentName)) accounts.students.push_back(StudentAccount(s));
  for (const FamilyRecord& f : familiesInNameOrder)
    if (IsListedName(f.FamilyName)) accounts.families.push_back(FamilyAccount(f));
  return accounts;
}

namespace {

// The records of an open named-record file in name order; the caller holds the lock.
template <class Record, class Decode>
std::vector<Record> InNameOrder(const RecordFile& file, Decode decode, std::vector<std::int32_t>& recordNums) {
  // The file is read into one image, SortByName gives the record numbers in name order, and each
  // record is decoded from that image.
  const NamedRecordsImage image = ReadNamedRecords(file);
  const Alphabetical sorted = SortByName(image);
  std::vector<Record> records;
  records.reserve(sorted.order.size());
  for (std::int32_t r : sorted.order) records.push_back(decode(image.record(r)));
  // The record numbers come back in the same order as the records, so index i of each refers to
  // the same record.
  recordNums = sorted.order;
  return records;
}

}  // namespace

AccountRecords ReadAccountRecords(Session& session, std::string_view location) {
  AccountRecords records;
  records.read = FileRoutine(session, location, [&] {
    {
      StudentFileHold hold(session);
      records.students = InNameOrder<StudentRecord>(session.studentFile, DecodeStudentRecord, records.studentRecordNums);
    }
    FamilyFileHold hold(session);
    records.families = InNameOrder<FamilyRecord>(session.familyFile, DecodeFamilyRecord, records.familyRecordNums);
  });
  // Any records read before a stop are dropped, so a stopped routine never returns only one file's
  // records.
  if (!records.read) {
    records.students.clear();
    records.families.clear();
  }
  return records;
}

ReceivableAccounts ReadReceivableAccounts(Session& session, std::string_view location) {
  const AccountRecords records = ReadAccountRecords(session, location);
  if (!records.read) return {};
  return MakeReceivableAccounts(records.students, records.families);
}

namespace {

// The records a sweep takes, kept whole in one block (the sweep's buffer is
// reused) and handed back in name order as SortByName orders the whole file:
// the full names regardless of case, equal names in record order. Sorting
// only the records a list takes keeps a sweep over a large school close to
// the cost of reading it.
class TakenRecords {
 public:
  // recordLength must be the length of every record passed to take. inNameOrder cuts records_ into
  // pieces of exactly that size.
  explicit TakenRecords(std::size_t recordLength) : recordLength_(recordLength) {}

  void take(std::int32_t recordNum, std::string_view record) {
    // The name field is upper-cased letter by letter into keys_, giving kRecordNameWidth bytes per
    // taken record, at the same index as recordNums_.
    for (char c : record.substr(kRecordNameOffset, kRecordNameWidth)) keys_ += UpperCase(c);
    recordNums_.push_back(recordNum);
    records_.append(record);
  }

  // The returned views point into records_. They stay valid only while this object lives and takes
  // no further record.
  std::vector<std::string_view> inNameOrder() const {
    // Most names differ in their first sixteen letters, compared as two numbers.
    struct Sorted {
      std::uint64_t first;
      std::uint64_t second;
      std::uint32_t index;
    };
    // Packs eight key bytes into one number with the first byte highest, so comparing numbers
    // orders as comparing those bytes.
    const auto eightLetters = [&](std::size_t i, std::size_t from) {
      std::uint64_t letters = 0;
      for (std::size_t k = from; k < from + 8; ++k)
        letters = (letters << 8) | static_cast<unsigned char>(keys_[i * kRecordNameWidth + k]);
      return letters;
    };
    std::vector<Sorted> sorted(recordNums_.size());
    // Both sixteen-letter keys are built once per record before sorting, so most comparisons never
    // touch keys_. This needs a name field at least sixteen wide.
    for (std::uint32_t i = 0; i < sorted.size(); ++i) sorted[i] = {eightLetters(i, 0), eightLetters(i, 8), i};
    std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
      if (a.first != b.first) return a.first < b.first;
      if (a.second != b.second) return a.second < b.second;
      // The remaining name bytes are compared only when the first sixteen letters tie. Identical
      // names fall back to the lower record number, which keeps the order strict.
      const int c = std::memcmp(keys_.data() + a.index * kRecordNameWidth + 16,
                                keys_.data() + b.index * kRecordNameWidth + 16, kRecordNameWidth - 16);
      return c != 0 ? c < 0 : recordNums_[a.index] < recordNums_[b.index];
    });
    std::vector<std::string_view> records;
    records.reserve(sorted.size());
    for (const Sorted& s : sorted)
      records.push_back(std::string_view(records_).substr(s.index * recordLength_, recordLength_));
    return records;
  }

 private:
  std::size_t recordLength_;
  std::string keys_;     // 30 bytes a record
  std::string records_;  // the records one after another
  // Entry i is the record number of the i-th taken record; that record's key and bytes sit at i
  // times their widths.
  std::vector<std::int32_t> recordNums_;
};

// An account read straight from its record's bytes: the record is never
// decoded whole.
template <class BalanceOf, class StatusOf>
ReceivableAccount AccountOnBytes(AccountKind kind, std::string_view bytes, BalanceOf balanceOf, StatusOf statusOf) {
  // Only the number, the name with trailing blanks trimmed, and the per-category fields are read
  // from the bytes.
  ReceivableAccount account;
  account.kind = kind;
  account.number = RecordNumberOf(bytes);
  account.name = std::string(TrimTrailingBlanks(bytes.substr(kRecordNameOffset, kRecordNameWidth)));
  for (int c = 1; c <= kLastCategory; ++c) {
    account.balance[c] = balanceOf(bytes, c);
    account.status[c] = statusOf(bytes, c);
  }
  return account;
}

ReceivableAccount StudentAccountOnBytes(std::string_view bytes) {
  ReceivableAccount account = AccountOnBytes(
      AccountKind::Student, bytes, [](std::string_view b, int c) { return StudentCategoryBalanceOf(b, c); },
      [](std::string_view b, int c) { return StudentCategoryStatusOf(b, c); });
  // A student account also gets the codes, which a family account never has.
  account.codes = StudentCodesOf(bytes);
  account.phone1 = StudentPhone1Of(bytes);
  account.phone2 = StudentPhone2Of(bytes);
  return account;
}

ReceivableAccount FamilyAccountOnBytes(std::string_view bytes) {
  ReceivableAccount account = AccountOnBytes(
      AccountKind::Family, bytes, [](std::string_view b, int c) { return FamilyCategoryBalanceOf(b, c); },
      [](std::string_view b, int c) { return FamilyCategoryStatusOf(b, c); });
  account.phone1 = FamilyHomePhoneOf(bytes);
  account.phone2 = FamilyWorkPhoneOf(bytes);
  return account;
}

// Applies the IsListed test to raw bytes through balanceOf, so a record that is not listed is
// never turned into an account.
template <class BalanceOf>
bool ListedOnBytes(std::string_view bytes, const CategoryChoice& checked, BalanceOf balanceOf) {
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c] && balanceOf(bytes, c) != Money{}) return true;
  return false;
}

// The listed records of one file, as accounts in name order; the caller holds the lock.
template <class Listed, class AccountOf>
std::vector<ReceivableAccount> ListedInNameOrder(const RecordFile& file, Listed listed, AccountOf accountOf) {
  TakenRecords taken(file.recordLength());
  SweepRecords(file, [&](std::int32_t r, std::string_view bytes) {
    // SweepRecords passes each record's number and bytes. The name check runs before listed, and
    // only records passing both are copied.
    if (IsListedName(bytes.substr(kRecordNameOffset, kRecordNameWidth)) && listed(bytes)) taken.take(r, bytes);
  });
  const std::vector<std::string_view> records = taken.inNameOrder();
  std::vector<ReceivableAccount> accounts;
  accounts.reserve(records.size());
  // Accounts are built only after sorting, and only for the records taken.
  for (std::string_view bytes : records) accounts.push_back(accountOf(bytes));
  return accounts;
}

}  // namespace

ReceivableAccounts ReadListedAccounts(Session& session, std::string_view location, const CategoryChoice& checked) {
  ReceivableAccounts accounts;
  const bool read = FileRoutine(session, location, [&] {
    {
      StudentFileHold hold(session);
      accounts.students = ListedInNameOrder(
          session.studentFile,
          [&](std::string_view bytes) {
            // A student with a family is passed over before any balance is read, matching
            // MakeReceivableAccounts.
            return StudentFamilyNumberOf(bytes) == 0 &&
                   ListedOnBytes(bytes, checked, [](std::string_view b, int c) { return StudentCategoryBalanceOf(b, c); });
          },
          StudentAccountOnBytes);
    }
    FamilyFileHold hold(session);
    accounts.families = ListedInNameOrder(
        session.familyFile,
        [&](std::string_view bytes) {
          return ListedOnBytes(bytes, checked, [](std::string_view b, int c) { return FamilyCategoryBalanceOf(b, c); });
        },
        FamilyAccountOnBytes);
  });
  // A stopped routine gives empty lists, even if the student sweep had finished.
  if (!read) return {};
  return accounts;
}

// Pads on the left to width and never cuts longer text; for example, "123" at width 5 gives "
// 123".
std::string RightAlignedText(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FiveDigits(long number) {
  // For 0 to 99999, digits fill five zeros from the right: 42 gives "00042", and 0 leaves "00000"
  // because the loop stops at once.
  if (number >= 0 && number <= 99999) {
    std::string text(5, '0');
    for (std::size_t at = 5; at-- > 0 && number > 0; number /= 10) text[at] = static_cast<char>('0' + number % 10);
    return text;
  }
  // Negative or larger numbers go through %05ld, which zero-pads to at least five characters: -7
  // gives "-0007", and 123456 gives six digits.
  char text[24];
  std::snprintf(text, sizeof text, "%05ld", number);
  return text;
}

}  // namespace pv
