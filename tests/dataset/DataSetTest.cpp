/*
 * Checks the generated school data folders: the same seed and day give byte-identical files,
 * writing again replaces the earlier school, and the records agree with each other on class slots,
 * family members, weekly minutes, balances and ledgers. A mid-size school is written once for the
 * whole `MadeSchoolFolder` suite and decoded into `Folder`, which every test in that suite reads.
 * The recalculation test works on a copy with two fields zeroed, so the shared folder is never
 * changed. The Practice Year tests write a fresh program folder for each test and check its
 * contents and the program folder files that come with it.
 */
#include "dataset/DataSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "attendance/AttendanceSheet.h"
#include "billing/LedgerEntry.h"
#include "billing/Recalculation.h"
#include "billing/TransactionRecord.h"
#include "classes/ClassRecord.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"
#include "tools/ReminderFile.h"

namespace pv {
namespace {

using test::ReadBytes;
using test::TempFolder;

const DayNumber kToday = DayFromCivil({2026, 12, 12});

template <typename Record, typename Decode>
std::vector<Record> ReadRecords(const std::filesystem::path& path, std::size_t length, Decode decode) {
  // Splits the file into fixed-length records and decodes each one. A trailing piece shorter than
  // one record is dropped: a 250-byte file with length 100 gives two records. An empty file gives
  // none.
  const std::string bytes = ReadBytes(path);
  std::vector<Record> records;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    records.push_back(decode(std::string_view(bytes).substr(at, length)));
  return records;
}

// Every record of one data folder, decoded from its five fixed-length files, in file order. Class
// `c` is at index `c - 1`, and its attendance sheet is at the same index.
struct Folder {
  std::vector<StudentRecord> students;
  std::vector<FamilyRecord> families;
  std::vector<ClassRecord> classes;
  std::vector<TransactionRecord> trans;
  std::vector<AttendanceSheet> sheets;
};

Folder Read(const std::filesystem::path& f) {
  return {ReadRecords<StudentRecord>(f / kStudentsFile.name, kStudentRecordLength, DecodeStudentRecord),
          ReadRecords<FamilyRecord>(f / kFamilyFile.name, kFamilyRecordLength, DecodeFamilyRecord),
          ReadRecords<ClassRecord>(f / kClassFile.name, kClassRecordLength, DecodeClassRecord),
          ReadRecords<TransactionRecord>(f / kTransFile.name, kTransactionRecordLength, DecodeTransactionRecord),
          ReadRecords<AttendanceSheet>(f / kAttendFile.name, kAttendanceSheetLength, DecodeAttendanceSheet)};
}

// Maps each regular file's path relative to `root` to its bytes. Comparing two of these maps
// compares whole folder trees: names, count and contents.
std::map<std::string, std::string> AllFiles(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  return files;
}

// The one request the shared suite and the byte-equality tests use; only the seed is changed to
// make a different school.
DataSetRequest MidSizeSchool(std::uint32_t seed = 7) { return {{1500, 450, 120}, seed, kToday}; }

TEST(DataSet, SameSeedAndDayGiveTheSameBytesAndAnotherSeedAnotherSchool) {
  TempFolder a, b, c;
  WriteSchool(a.path(), "2026-27", 2, MidSizeSchool());
  WriteSchool(b.path(), "2026-27", 2, MidSizeSchool());
  WriteSchool(c.path(), "2026-27", 2, MidSizeSchool(8));
  const auto first = AllFiles(a.path());
  // Guards against both trees being empty, which would make the equality check below pass
  // trivially.
  EXPECT_GT(first.size(), 20u);
  EXPECT_TRUE(first == AllFiles(b.path()));
  // A different seed must change at least the students file of the same year and location.
  EXPECT_NE(first.at("2026-27/STUDIO2/STUDENTS.DAT"), AllFiles(c.path()).at("2026-27/STUDIO2/STUDENTS.DAT"));
}

// Seed 3 is written first and then seed 7 into the same folder. That must equal a fresh seed-7
// folder, so no ledger file of the first school may survive.
TEST(DataSet, WritingAgainReplacesTheLedgersOfTheEarlierSchool) {
  TempFolder a, b;
  WriteDataFolder(a / "d", MidSizeSchool(3));
  WriteDataFolder(a / "d", MidSizeSchool());
  WriteDataFolder(b / "d", MidSizeSchool());
  EXPECT_TRUE(AllFiles(a.path()) == AllFiles(b.path()));
}

// The agreements between the files that the program relies on, checked
// directly on a school of some size.
class MadeSchoolFolder : public ::testing::Test {
 protected:
  // Built once for the suite and deleted in `TearDownTestSuite`; tests must only read `folder_`
  // and `data_`, or later tests see their changes.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    WriteDataFolder(folder_->path(), MidSizeSchool());
    data_ = new Folder(Read(folder_->path()));
  }
  static void TearDownTestSuite() {
    delete data_;
    delete folder_;
  }
  static TempFolder* folder_;
  static Folder* data_;
};
TempFolder* MadeSchoolFolder::folder_ = nullptr;
Folder* MadeSchoolFolder::data_ = nullptr;

TEST_F(MadeSchoolFolder, ClassSlotsCountsAndSheetsAgree) {
  const Folder& d = *data_;
  ASSERT_EQ(d.classes.size(), 120u);
  ASSERT_EQ(d.sheets.size(), d.classes.size());
  // Class number to the student numbers that hold it. A multiset, so one student listed twice in a
  // class shows up as a mismatch against the sheet.
  std::map<int, std::multiset<std::int16_t>> holders;
  for (const StudentRecord& s : d.students) {
    int filled = 0;
    // Slot 0 holds the count of filled slots; slots from 1 hold class numbers, with 0 meaning
    // empty.
    for (int slot = 1; slot < kClassSlots; ++slot) {
      const int c = s.classSlots[static_cast<std::size_t>(slot)];
      if (c == 0) continue;
      ++filled;
      ASSERT_GE(c, 1);
      ASSERT_LE(c, 120);
      // Class numbers start at 1, so class `c` is at index `c - 1`.
      EXPECT_FALSE(IsDeletedClass(d.classes[static_cast<std::size_t>(c) - 1])) << s.StudentName;
      holders[c].insert(s.StudentNumber);
    }
    EXPECT_EQ(s.classSlots[0], filled);
    if (IsTemporarilyDeleted(s)) EXPECT_EQ(filled, 0);
  }
  EXPECT_TRUE(IsDeletedClass(d.classes[96]));  // a big school has given one up
  for (std::size_t c = 0; c < d.classes.size(); ++c) {
    const int number = static_cast<int>(c) + 1;
    // `holders[number]` also creates an empty entry for classes nobody takes, so those must have
    // an enrolled count of 0 and an empty sheet.
    EXPECT_EQ(d.classes[c].EnrolledCount, static_cast<int>(holders[number].size()));
    std::multiset<std::int16_t> onSheet;
    // Zeros on a sheet are empty places and are not compared.
    for (std::int16_t n : d.sheets[c].StudentNumbers)
      if (n != 0) onSheet.insert(n);
    EXPECT_EQ(onSheet, holders[number]) << "class " << number;
    if (!IsDeletedClass(d.classes[c])) {
      EXPECT_EQ(StoredClassNumber(d.classes[c]), number);
      // Live classes must keep their stored number and have a first class date set.
      EXPECT_FALSE(IsFreeDate(d.sheets[c].ClassDates[0]));
    }
  }
}

TEST_F(MadeSchoolFolder, FamiliesAndTheirMembersNameEachOther) {
  const Folder& d = *data_;
  std::map<std::int16_t, const StudentRecord*> byNumber;
  std::set<std::string> names;
  for (const StudentRecord& s : d.students) {
    // `emplace` fails on a repeated key, so this proves student numbers are unique.
    EXPECT_TRUE(byNumber.emplace(s.StudentNumber, &s).second);
    EXPECT_TRUE(names.insert(s.StudentName).second) << "the program warns of two students named " << s.StudentName;
    EXPECT_LE(s.StudentName.size(), kStudentNameWidth);
  }
  std::map<std::int16_t, std::set<std::int16_t>> members;
  for (const FamilyRecord& f : d.families) {
    // Entries 0 and 6 of `Members` are expected to stay zero; members are read from slots 1 to
    // `kMostMembers`.
    EXPECT_EQ(f.Members[0], 0);
    EXPECT_EQ(f.Members[6], 0);
    int classes = 0, minutes = 0;
    for (int slot = 1; slot <= kMostMembers; ++slot) {
      const std::int16_t n = f.Members[static_cast<std::size_t>(slot)];
      if (n == 0) continue;
      ASSERT_TRUE(byNumber.count(n));
      // Each listed member must point back to this family, and the family totals must be the sums
      // of its members' class counts and weekly minutes.
      EXPECT_EQ(byNumber[n]->FamilyNumber, f.FamilyNumber);
      members[f.FamilyNumber].insert(n);
      classes += byNumber[n]->classSlots[0];
      minutes += byNumber[n]->weeklyMinutes;
    }
    EXPECT_EQ(f.FamilyClasses, classes);
    EXPECT_EQ(f.FamilyMinutes, minutes);
  }
  for (const StudentRecord& s : d.students) {
    int minutes = 0;
    // A student's weekly minutes are the sum of the lengths of the classes in their filled slots.
    for (int slot = 1; slot < kClassSlots; ++slot)
      if (const int c = s.classSlots[static_cast<std::size_t>(slot)]; c != 0)
        minutes += ClassLength(d.classes[static_cast<std::size_t>(c) - 1]);
    EXPECT_EQ(s.weeklyMinutes, minutes);
    // Together with the loop above, this makes the link two-way: a student naming a family must be
    // listed among its members.
    if (s.FamilyNumber != 0) EXPECT_TRUE(members[s.FamilyNumber].count(s.StudentNumber)) << s.StudentName;
  }
}

// Every account's balance per category is its ledger's charges and
// adjustments less its payments, and its letter is the one the balance calls for.
TEST_F(MadeSchoolFolder, BalancesFollowTheLedgersAndThePayments) {
  const Folder& d = *data_;
  // Payments per account code and category, summed over transactions that are neither voided nor
  // non-student income.
  std::map<std::int16_t, std::array<Money, kCategoryEntries>> paid;
  for (const TransactionRecord& t : d.trans) {
    if (IsVoided(t)) {
      // A voided transaction keeps no account and no amount, and its reference starts with "Void
      // ".
      EXPECT_EQ(t.AccountCode, 0);
      EXPECT_EQ(t.AllocatedAmount, Money{});
      EXPECT_EQ(t.Reference.rfind("Void ", 0), 0u);
      continue;
    }
    EXPECT_GT(t.AllocatedAmount, Money{});
    EXPECT_NE(t.PaymentMethod, 5);
    if (IsNonStudentIncome(t)) {
      EXPECT_EQ(t.AccountCode, 0);
      continue;
    }
    ASSERT_NE(t.AccountCode, 0);
    // Non-student income has already been skipped, so every counted payment must name an account.
    paid[t.AccountCode][static_cast<std::size_t>(t.CategoryNumber)] += t.AllocatedAmount;
  }
  // Sums the account's ledger entries per category, then takes away the payments under `code`. A
  // category counts as posted if it has a ledger entry or a nonzero payment. Category 0 is not
  // checked.
  auto check = [&](AccountKind kind, std::int16_t number, std::int16_t code, const std::array<Money, 21>& balance,
                   const std::array<char, 21>& status) {
    const auto path = folder_->path() / LedgerFileName(kind, number);
    std::array<Money, kCategoryEntries> expected{};
    std::array<bool, kCategoryEntries> posted{};
    for (const LedgerEntry& e : ReadRecords<LedgerEntry>(path, kLedgerEntryLength, DecodeLedgerEntry)) {
      expected[static_cast<std::size_t>(e.EntryCategory)] += e.EntryAmount;
      posted[static_cast<std::size_t>(e.EntryCategory)] = true;
    }
    for (int c = 1; c < kCategoryEntries; ++c) {
      const auto i = static_cast<std::size_t>(c);
      expected[i] -= paid[code][i];
      posted[i] = posted[i] || paid[code][i] != Money{};
      EXPECT_EQ(balance[i], expected[i]) << LedgerFileName(kind, number) << " category " << c;
      // Status letter per category: 'V' if nothing was posted, '+' for a positive balance, '-' for
      // a negative one, and 'P' or 'Z' for zero. For example, a 100 charge and a 100 payment give
      // a balance of 0, so 'P' or 'Z' is accepted.
      const std::string allowed = !posted[i]                ? "V"
                                  : balance[i] > Money{}    ? "+"
                                  : balance[i] < Money{}    ? "-"
                                                            : "PZ";
      EXPECT_NE(allowed.find(status[i]), std::string::npos) << LedgerFileName(kind, number) << " category " << c;
    }
  };
  for (const FamilyRecord& f : d.families) {
    EXPECT_TRUE(std::filesystem::exists(folder_->path() / LedgerFileName(AccountKind::Family, f.FamilyNumber)));
    // Family accounts are paid under `FamilyAccountCode(number)`. A student without a family is
    // paid under their own student number.
    check(AccountKind::Family, f.FamilyNumber, FamilyAccountCode(f.FamilyNumber), f.CategoryBalance, f.CategoryStatus);
  }
  for (const StudentRecord& s : d.students) {
    if (s.FamilyNumber == 0) {
      check(AccountKind::Student, s.StudentNumber, s.StudentNumber, s.CategoryBalance, s.CategoryStatus);
      continue;
    }
    // A student who belongs to a family has no ledger, no payments and no balances of their own;
    // every category is 0 and 'V'.
    EXPECT_FALSE(std::filesystem::exists(folder_->path() / LedgerFileName(AccountKind::Student, s.StudentNumber)));
    EXPECT_FALSE(paid.count(s.StudentNumber));
    for (int c = 1; c < kCategoryEntries; ++c) {
      EXPECT_EQ(s.CategoryBalance[static_cast<std::size_t>(c)], Money{});
      EXPECT_EQ(s.CategoryStatus[static_cast<std::size_t>(c)], 'V');
    }
  }
}

// The pass runs on a copy whose first priced student and first family have
// lost their tuition and class total: it must give back exactly the files
// that were made, and so change nothing in them on a first start.
TEST_F(MadeSchoolFolder, TheProgramsOwnRecalculationGivesTheSameRecords) {
  TempFolder copy;
  std::filesystem::copy(folder_->path(), copy.path(), std::filesystem::copy_options::recursive |
                                                          std::filesystem::copy_options::overwrite_existing);
  const std::string students = ReadBytes(copy / kStudentsFile.name);
  const std::string families = ReadBytes(copy / kFamilyFile.name);
  std::string staleStudents = students;
  // The first student with tuition who is not exempt, so zeroing that tuition is a change the
  // recalculation has to undo.
  const auto priced = std::find_if(data_->students.begin(), data_->students.end(), [](const StudentRecord& s) {
    return s.StudentTuition > Money{} && !IsTuitionExempt(s);
  });
  ASSERT_NE(priced, data_->students.end());
  // The record's byte offset is its index times the record length; for the third student that is
  // `2 * kStudentRecordLength`. Its 8 tuition bytes start `kStudentTuitionOffset` bytes later.
  const auto at = static_cast<std::size_t>(priced - data_->students.begin()) * kStudentRecordLength;
  staleStudents.replace(at + kStudentTuitionOffset, 8, std::string(8, '\0'));
  std::string staleFamilies = families;
  // The first family record starts at byte 0, so its 2-byte class total is at
  // `kFamilyClassesOffset` itself.
  staleFamilies.replace(kFamilyClassesOffset, 2, std::string(2, '\0'));
  // Proves the edits changed bytes, so equality at the end shows the pass restored them and did
  // not just leave the files untouched.
  ASSERT_NE(staleStudents, students);
  ASSERT_NE(staleFamilies, families);
  test::WriteBytes(copy / kStudentsFile.name, staleStudents);
  test::WriteBytes(copy / kFamilyFile.name, staleFamilies);

  test::ScriptedDialogs dialogs;
  test::FixedClock clock{{{2026, 12, 12}, 9, 30, 0}};
  Session session(dialogs, clock);
  session.dataFolder = copy.path();
  session.studentCount = static_cast<std::int64_t>(data_->students.size());
  // `done()` below checks that the pass showed exactly the scripted dialogs and no others.
  RefreshCalculate(session, RecalculationRun::Startup);
  EXPECT_TRUE(dialogs.done());
  // The session's files are closed before the bytes are read back and compared.
  session.studentFile.close();
  session.familyFile.close();
  EXPECT_TRUE(students == ReadBytes(copy / kStudentsFile.name));
  EXPECT_TRUE(families == ReadBytes(copy / kFamilyFile.name));
}

class PracticeYear : public ::testing::Test {
 protected:
  // Each test gets its own fresh program folder with the Practice Year written into it.
  void SetUp() override { WritePracticeYear(program_.path(), kToday); }
  std::filesystem::path data() const { return program_ / kPracticeYear / "STUDIO1"; }
  TempFolder program_;
};

TEST_F(PracticeYear, HoldsTheSchoolANewUserLearnsOn) {
  const Folder d = Read(data());
  EXPECT_EQ(d.students.size(), 120u);
  EXPECT_EQ(d.families.size(), 40u);
  EXPECT_EQ(d.classes.size(), 30u);
  // At least one family must fill three or more member slots.
  EXPECT_TRUE(std::any_of(d.families.begin(), d.families.end(), [](const FamilyRecord& f) { return FilledMemberSlots(f) >= 3; }));
  std::set<std::string> days, teachers, rooms;
  for (const ClassRecord& c : d.classes) {
    days.insert(c.Day);
    teachers.insert(c.Teacher);
    rooms.insert(ClassRoom(c));
    EXPECT_GT(ClassLength(c), 0);
    EXPECT_GT(ClassPrice(c), Money{});
    EXPECT_GT(c.EnrolledCount, 0) << c.Description;
  }
  EXPECT_EQ(days, (std::set<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  EXPECT_GE(teachers.size(), 4u);
  EXPECT_GE(rooms.size(), 2u);
  for (const StudentRecord& s : d.students)
    if (s.classSlots[0] > 0 && !IsTuitionExempt(s)) EXPECT_GT(s.StudentTuition, Money{}) << s.StudentName;
}

TEST_F(PracticeYear, HasEveryKindOfMoneyAWindowWrites) {
  const Folder d = Read(data());
  std::set<std::int16_t> methods;
  bool voided = false, nonStudent = false, split = false;
  for (std::size_t i = 0; i < d.trans.size(); ++i) {
    const TransactionRecord& t = d.trans[i];
    if (!IsVoided(t) && !IsNonStudentIncome(t)) methods.insert(t.PaymentMethod);
    voided |= IsVoided(t);
    nonStudent |= IsNonStudentIncome(t);
    // A split payment: two consecutive live transactions on the same nonzero account with the same
    // document total, where this one carries only part of that total.
    if (i > 0 && !IsVoided(t) && t.AccountCode != 0 && t.AccountCode == d.trans[i - 1].AccountCode &&
        t.DocumentTotal == d.trans[i - 1].DocumentTotal && t.AllocatedAmount < t.DocumentTotal)
      split = true;
  }
  // Method 5 never appears, which matches the check made on the generated school above.
  EXPECT_EQ(methods, (std::set<std::int16_t>{0, 1, 2, 3, 4, 6}));
  EXPECT_TRUE(voided);
  EXPECT_TRUE(nonStudent);
  EXPECT_TRUE(split);

  bool credit = false, paid = false, owing = false, adjusted = false;
  auto look = [&](const std::array<char, kCategoryEntries>& status) {
    // Entry 0 of each status array is skipped, as in the balance checks.
    credit |= std::count(status.begin() + 1, status.end(), '-') > 0;
    paid |= std::count(status.begin() + 1, status.end(), 'P') > 0;
    owing |= std::count(status.begin() + 1, status.end(), '+') > 0;
  };
  for (const FamilyRecord& f : d.families) look(f.CategoryStatus);
  for (const StudentRecord& s : d.students) look(s.CategoryStatus);
  for (const auto& entry : std::filesystem::directory_iterator(data()))
    if (const std::string name = entry.path().filename().string(); name.rfind("FM", 0) == 0 || name.rfind("ST", 0) == 0)
      for (const LedgerEntry& e : ReadRecords<LedgerEntry>(entry.path(), kLedgerEntryLength, DecodeLedgerEntry))
        adjusted |= e.EntryDescription.rfind("Adj ", 0) == 0;
  EXPECT_TRUE(credit);
  EXPECT_TRUE(paid);
  EXPECT_TRUE(owing);
  EXPECT_TRUE(adjusted);
}

TEST_F(PracticeYear, BringsItsProgramFolderFiles) {
  const Folder d = Read(data());
  std::int16_t highestStudent = 0, highestFamily = 0;
  for (const StudentRecord& s : d.students) highestStudent = std::max(highestStudent, s.StudentNumber);
  for (const FamilyRecord& f : d.families) highestFamily = std::max(highestFamily, f.FamilyNumber);
  // The numbers file is read field by field: first the highest student number, then the highest
  // family number.
  TextRecordReader numbers(ReadBytes(program_ / kPracticeNumbersFile.name));
  EXPECT_EQ(numbers.numberField(), highestStudent);
  EXPECT_EQ(numbers.numberField(), highestFamily);
  EXPECT_EQ(ReadBytes(program_ / kStudentRegistrationFile.name).size(), 120 * kRegistrationRecordLength);
  EXPECT_EQ(ReadBytes(program_ / kFamilyRegistrationFile.name).size(), 40 * kRegistrationRecordLength);

  // Reminder records are 70 bytes long. None may be due on `kToday`, so a new user does not start
  // with reminders waiting.
  const auto reminders = ReadRecords<ReminderRecord>(program_ / kReminderFile.name, 70, DecodeReminder);
  ASSERT_GE(reminders.size(), 3u);
  for (const ReminderRecord& r : reminders) {
    EXPECT_FALSE(IsReminderDue(r.reminderDate, kToday)) << r.reminderText;
    EXPECT_FALSE(r.reminderText.empty());
  }
  for (const char* name : {kMonthsFile.name, kNonStudentCategoriesFile.name, kCodesFile.name, kTuitionScaleFile.name,
                           kTuitionScale2File.name, kStatementMessageFile.name})
    EXPECT_TRUE(std::filesystem::exists(data() / name)) << name;
}

TEST(DataSetNumbers, AnotherSchoolRaisesTheLastNumbersButNeverLowersThem) {
  TempFolder program;
  test::WriteBytes(program / kLastNumbersFile.name, "\r\n");  // cut short: reads as 0
  WriteSchool(program.path(), "2026-27", 1, {{50, 10, 6}, 1, kToday});
  TextRecordReader first(ReadBytes(program / kLastNumbersFile.name));
  // The field is read into a double; only a lower bound is checked, since the school may use
  // numbers above its count.
  const double students = first.numberField();
  EXPECT_GE(students, 50);
  // The last numbers are set to 30000 and 5. The second school must keep 30000, which is higher
  // than its own, and raise 5 to at least 10.
  test::WriteBytes(program / kLastNumbersFile.name, TextRecordWriter().write({std::int64_t{30000}}).write({std::int64_t{5}}).text());
  WriteSchool(program.path(), "2025-26", 3, {{50, 10, 6}, 1, kToday});
  TextRecordReader second(ReadBytes(program / kLastNumbersFile.name));
  EXPECT_EQ(second.numberField(), 30000);
  EXPECT_GE(second.numberField(), 10);
  // The same numbers in both years: registered once.
  EXPECT_EQ(ReadBytes(program / kStudentRegistrationFile.name).size(), 50 * kRegistrationRecordLength);
}

}  // namespace
}  // namespace pv
