#include "receivables/ReceivableAccounts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MoneyText.h"
#include "records/NamedRecords.h"
#include "records/TextCase.h"
#include "families/FamilyRecordParts.h"
#include "students/StudentRecordParts.h"

namespace pv {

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

Money RunBalance(const ReceivableAccount& account, const CategoryChoice& checked) {
  Money sum;
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c]) sum = sum + account.balance[c];
  return sum;
}

bool IsListed(const ReceivableAccount& account, const CategoryChoice& checked) {
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c] && account.balance[c] != Money{}) return true;
  return false;
}

ReceivableAccounts MakeReceivableAccounts(const std::vector<StudentRecord>& studentsInNameOrder,
                                          const std::vector<FamilyRecord>& familiesInNameOrder) {
  ReceivableAccounts accounts;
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
  const NamedRecordsImage image = ReadNamedRecords(file);
  const Alphabetical sorted = SortByName(image);
  std::vector<Record> records;
  records.reserve(sorted.order.size());
  for (std::int32_t r : sorted.order) records.push_back(decode(image.record(r)));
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

template <class BalanceOf>
bool ListedOnBytes(std::string_view bytes, const CategoryChoice& checked, BalanceOf balanceOf) {
  for (int c = 1; c <= kLastCategory; ++c)
    if (checked[c] && balanceOf(bytes, c) != Money{}) return true;
  return false;
}

// The records `taken` put in name order as SortByName orders the whole file:
// the full names regardless of case, equal names in record order. Sorting only
// the records a list takes keeps a sweep over a large school close to the
// cost of reading it.
void SortTakenByName(const NamedRecordsImage& image, std::vector<std::int32_t>& taken) {
  std::vector<std::string> keys(taken.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    keys[i] = std::string(image.name(taken[i]));
    for (char& c : keys[i]) c = UpperCase(c);
  }
  std::vector<std::size_t> order(taken.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int c = std::memcmp(keys[a].data(), keys[b].data(), kRecordNameWidth);
    return c != 0 ? c < 0 : taken[a] < taken[b];
  });
  std::vector<std::int32_t> sorted;
  sorted.reserve(taken.size());
  for (std::size_t i : order) sorted.push_back(taken[i]);
  taken = std::move(sorted);
}

}  // namespace

ReceivableAccounts ReadListedAccounts(Session& session, std::string_view location, const CategoryChoice& checked) {
  ReceivableAccounts accounts;
  const bool read = FileRoutine(session, location, [&] {
    {
      StudentFileHold hold(session);
      const NamedRecordsImage image = ReadNamedRecords(session.studentFile);
      std::vector<std::int32_t> taken;
      for (std::int32_t r = 1; r <= image.count; ++r) {
        const std::string_view bytes = image.record(r);
        if (StudentFamilyNumberOf(bytes) == 0 && IsListedName(image.name(r)) &&
            ListedOnBytes(bytes, checked, StudentCategoryBalanceOf))
          taken.push_back(r);
      }
      SortTakenByName(image, taken);
      for (std::int32_t r : taken) accounts.students.push_back(StudentAccount(DecodeStudentRecord(image.record(r))));
    }
    FamilyFileHold hold(session);
    const NamedRecordsImage image = ReadNamedRecords(session.familyFile);
    std::vector<std::int32_t> taken;
    for (std::int32_t r = 1; r <= image.count; ++r)
      if (IsListedName(image.name(r)) && ListedOnBytes(image.record(r), checked, FamilyCategoryBalanceOf))
        taken.push_back(r);
    SortTakenByName(image, taken);
    for (std::int32_t r : taken) accounts.families.push_back(FamilyAccount(DecodeFamilyRecord(image.record(r))));
  });
  if (!read) return {};
  return accounts;
}

std::string GroupedAmount(Money amount) {
  std::string fixed = FormatMoneyFixed(amount);
  const bool negative = !fixed.empty() && fixed.front() == '-';
  if (negative) fixed.erase(0, 1);
  const std::size_t point = fixed.find('.');
  for (std::size_t at = point; at > 3; at -= 3) fixed.insert(at - 3, 1, ',');
  if (negative) fixed.insert(0, 1, '-');
  return fixed;
}

std::string RightAlignedText(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FiveDigits(long number) {
  char text[16];
  std::snprintf(text, sizeof text, "%05ld", number);
  return text;
}

}  // namespace pv
