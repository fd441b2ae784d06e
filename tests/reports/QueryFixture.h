/*
 * Sets up a data folder for the query and list tests. QuerySchool edits the three students of
 * School and appends a fourth, and WriteSchool writes them with family 3 and then loads the
 * student and family tables and their known counts. Because WriteSchool loads the tables right
 * after writing, edits to the students or family must be made before it is called. The other
 * helpers each encode records into one file: transactions, a ledger, the income categories, five
 * classes, or the remembered-font file.
 */
#pragma once
// A school for the queries and the other lists: four students (Cole
// temporarily deleted, Abel in family 3), family 3, five classes, MONTHS.DAT
// with category 1 "01 Tuition", and helpers for TRANS.DAT and the ledgers.
#include <string>
#include <vector>

#include "ListsFixture.h"
#include "TempFolder.h"
#include "billing/IncomeCategories.h"
#include "billing/LedgerEntry.h"
#include "billing/LedgerFile.h"
#include "billing/TransactionRecord.h"
#include "families/FamilyRecord.h"
#include "records/FamilyLookup.h"
#include "records/StudentLookup.h"
#include "startup/LastFontFile.h"

namespace pv::test {

struct QueryFixture : ListsFixture {
  // Abel (7, family 3, classes 12 and 5, age 8), baker (12, class 5, age 7),
  // Cole (15, "tA", age 9, no classes), Dee (20, class 5, age 10).
  std::vector<StudentRecord> QuerySchool() {
    // The references below depend on School returning Cole, baker, Abel in that order. dee is
    // pushed only after the last use of cole and baker, because push_back may reallocate and leave
    // those references dangling.
    std::vector<StudentRecord> s = School();  // Cole, baker, Abel
    StudentRecord& cole = s[0];
    StudentRecord& baker = s[1];
    cole.Age = "9";
    cole.Guardian = "--";
    cole.YearEnrolled = "2008";
    cole.PostalCode = "62701";
    cole.Miscellaneous = "--";
    baker.Guardian = "Jo ABC";
    baker.YearEnrolled = "2007";
    baker.PostalCode = "62702";
    baker.Miscellaneous = "Tap shoes";
    StudentRecord dee = Student(20, "Dee, Di", "A");
    dee.Age = "10";
    dee.classSlots = {1, 5};
    dee.YearEnrolled = "1998";
    dee.PostalCode = "99999";
    dee.Guardian = "Al Dee";
    dee.Miscellaneous = "--";
    // Every category status starts as 'V'; then slot 1 is set to 'P' for baker and to 'Z' for
    // Cole.
    for (StudentRecord& student : s) student.CategoryStatus.fill('V');
    dee.CategoryStatus.fill('V');
    baker.CategoryStatus[1] = 'P';
    cole.CategoryStatus[1] = 'Z';
    s.push_back(dee);
    return s;
  }
  FamilyRecord AbelFamily() {
    FamilyRecord f = NewFamilyRecord("Abel Family", 3, session.settings);
    // Members holds 0 and 7, and 7 is Abel's student number.
    f.Members = {0, 7};
    f.MailingName = "The Abels";
    f.Address = "1 Elm St";
    f.City = "Springfield";
    f.State = "IL";
    f.PostalCode = "62701";
    f.HomePhone = "555-0100";
    f.CategoryStatus.fill('V');
    f.CategoryStatus[1] = 'P';
    return f;
  }
  void WriteFamilies(const std::vector<FamilyRecord>& families) {
    std::string bytes;
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(session.dataFolder / kFamilyFile.name, bytes);
  }
  // The school, family 3 and the tables built as start-up builds them.
  void WriteSchool() {
    Write(QuerySchool());
    WriteFamilies({AbelFamily()});
    LoadStudentTables(session);
    LoadFamilyTables(session);
    // The known counts are set equal to the loaded counts, as they would be after start-up.
    session.knownStudentCount = session.studentCount;
    session.knownFamilyCount = session.familyCount;
  }
  static TransactionRecord Payment(std::int16_t account, const char* reference, const char* memo, int category,
                                   std::int64_t cents, CivilDate date = {2008, 9, 15}) {
    TransactionRecord t;
    t.AccountCode = account;
    t.Reference = reference;
    t.PaymentMemo = memo;
    t.CategoryNumber = static_cast<std::int16_t>(category);
    t.AllocatedAmount = Money::FromCents(cents);
    // DocumentTotal mirrors the allocated amount, so each payment is a single-category document;
    // the date defaults to 2008-09-15.
    t.DocumentTotal = t.AllocatedAmount;
    t.PostingDate = DayFromCivil(date);
    return t;
  }
  void WriteTransactions(const std::vector<TransactionRecord>& records) {
    std::string bytes;
    for (const TransactionRecord& t : records) bytes += EncodeTransactionRecord(t);
    WriteBytes(session.dataFolder / kTransFile.name, bytes);
  }
  void WriteLedger(AccountKind kind, std::int16_t number, const std::vector<LedgerEntry>& entries) {
    std::string bytes;
    for (const LedgerEntry& e : entries) bytes += EncodeLedgerEntry(e);
    WriteBytes(LedgerPath(session, kind, number), bytes);
  }
  static LedgerEntry Charge(const char* memo, std::int64_t cents) {
    // Every charge is posted on 2008-09-01 with 1 in its second field.
    return {DayFromCivil({2008, 9, 1}), 1, Money::FromCents(cents), memo};
  }
  void WriteCategories() {
    IncomeCategoryTable table = UnusedIncomeCategoryTable();
    // Only entry 0 receives a line; every other entry stays as UnusedIncomeCategoryTable made it.
    table[0].line = CategoryLine("01 ", "Tuition");
    WriteBytes(session.dataFolder / kMonthsFile.name, FormatIncomeCategories(table));
  }
  // Classes 1 to 5; class 4 deleted.
  void WriteFiveClasses() {
    std::vector<ClassRecord> classes;
    for (int n = 1; n <= 5; ++n) classes.push_back(Class(n, "Mon", " 4:00P-5:00", 3));
    // Index 3 is class 4, and its ClassNumber "0" is what marks it deleted.
    classes[3].ClassNumber = "0";
    WriteClasses(classes);
  }
  // Job 29 remembered without a reminder: the query's font is chosen silently.
  void RememberQueryFont() {
    // The file goes in the temp folder itself, not in session.dataFolder.
    WriteBytes(folder.path() / kLastFontFile.name, EncodeLastFont({-29, "Courier New", 10, 0, 0}));
  }
};

}  // namespace pv::test
