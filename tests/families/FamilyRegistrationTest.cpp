// Families entering and leaving FAMILY.DAT, and students joining and leaving
// a family with their accounts.
#include <gtest/gtest.h>

#include "RecordDisplayFixture.h"
#include "StudentFileBytes.h"
#include "TempFolder.h"
#include "billing/LedgerEntry.h"
#include "billing/LedgerFile.h"
#include "billing/TransactionRecord.h"
#include "dataset/FolderCheck.h"
#include "dataset/NewDataFolder.h"
#include "families/FamilyMembers.h"
#include "families/FamilyRegistration.h"
#include "records/DataFiles.h"
#include "records/FamilyLookup.h"
#include "records/FileNames.h"
#include "records/RegistrationRecord.h"
#include "records/StudentLookup.h"
#include "students/StudentRegistration.h"

namespace pv::test {
namespace {

// A newline follows each line, so an empty list joins to "", which is how Check reports no
// problems.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Data files live in the session's data folder, while the last-numbers file and the family
// registration dates sit in the program folder.
struct Families : RecordDisplayFixture {
  std::filesystem::path Data(const char* name) const { return session.dataFolder / name; }
  std::filesystem::path Numbers() const { return folder / kLastNumbersFile.name; }
  std::filesystem::path Dates() const { return folder / kFamilyRegistrationFile.name; }
  std::filesystem::path Ledger(AccountKind kind, std::int16_t n) { return LedgerPath(session, kind, n); }

  StudentRecord Student(std::int16_t number, const std::string& name, std::int16_t family = 0) {
    StudentRecord s = NewStudentRecord(name, session.settings, clock.today());
    s.StudentNumber = number;
    s.FamilyNumber = family;
    return s;
  }
  // Members go into slots 1 onward; slot 0 stays zero, as the record encoding requires.
  FamilyRecord Family(std::int16_t number, const std::string& name, std::vector<std::int16_t> members = {}) {
    FamilyRecord f = NewFamilyRecord(name, number, session.settings);
    for (std::size_t i = 0; i < members.size(); ++i) f.Members[i + 1] = members[i];
    return f;
  }
  void WriteFamilies(const std::vector<FamilyRecord>& families) {
    std::string bytes;
    for (const FamilyRecord& f : families) bytes += EncodeFamilyRecord(f);
    WriteBytes(Data(kFamilyFile.name), bytes);
  }
  // r is 1-based, the same numbering the tables and calls use.
  FamilyRecord FamilyOnDisk(std::int64_t r) {
    return DecodeFamilyRecord(
        ReadBytes(Data(kFamilyFile.name)).substr(static_cast<std::size_t>(r - 1) * kFamilyRecordLength, kFamilyRecordLength));
  }
  StudentRecord StudentAt(std::int64_t r) { return StudentOnDisk(Data(kStudentsFile.name), r); }
  // The last-numbers text holds two CRLF lines. Registering a family raises the second line and
  // leaves the first alone. Each family gets an empty ledger, and the known counts are set to the
  // counts just loaded.
  void Start(const std::vector<StudentRecord>& students, const std::vector<FamilyRecord>& families,
             const char* lastNumbers = "20\r\n50\r\n") {
    WriteStudents(Data(kStudentsFile.name), students);
    WriteFamilies(families);
    WriteBytes(Numbers(), lastNumbers);
    WriteMissingDataFolderFiles(session);
    for (const FamilyRecord& f : families) WriteBytes(Ledger(AccountKind::Family, f.FamilyNumber), "");
    LoadStudentTables(session);
    LoadFamilyTables(session);
    session.knownStudentCount = session.studentCount;
    session.knownFamilyCount = session.familyCount;
  }
  static std::string Entries(const std::vector<LedgerEntry>& entries) {
    std::string bytes;
    for (const LedgerEntry& e : entries) bytes += EncodeLedgerEntry(e);
    return bytes;
  }
  // The payment is dated 1 October 2026 and puts the whole amount into one category. AccountCode
  // names the paying account.
  static TransactionRecord Payment(std::int16_t accountCode, std::int16_t category, std::int64_t cents) {
    TransactionRecord t;
    t.PostingDate = DayFromCivil({2026, 10, 1});
    t.AccountCode = accountCode;
    t.Reference = "Chk 1001";
    t.DocumentTotal = Money::FromCents(cents);
    t.CategoryNumber = category;
    t.AllocatedAmount = Money::FromCents(cents);
    t.PaymentMethod = 3;
    return t;
  }
  std::vector<std::int16_t> PaymentCodes() {
    std::vector<std::int16_t> codes;
    const std::string bytes = ReadBytes(Data(kTransFile.name));
    // Transactions are 330-byte records. A partial record at the end is skipped by the loop's
    // bound.
    for (std::size_t at = 0; at + 330 <= bytes.size(); at += 330)
      codes.push_back(DecodeTransactionRecord(bytes.substr(at, 330)).AccountCode);
    return codes;
  }
  std::string Check() { return Joined(CheckDataFolder(session.dataFolder)); }
};

TEST_F(Families, ANewFamilyTakesTheNextNumberNamedInTheBoxWithAnEmptyLedger) {
  // The counter reads 7, so the box title offers 8, the counter becomes 8, and record 1 is written
  // with an empty ledger and a registration date record for 8.
  Start({}, {}, "20\r\n7\r\n");
  dialogs.expectInput("Okafor, Grace");
  EXPECT_EQ(RegisterNewFamily(session), 1);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown.at(0).title, "Register New Family No. 8");
  EXPECT_EQ(ReadBytes(Numbers()), "20\r\n8\r\n");
  EXPECT_EQ(FamilyOnDisk(1), Family(8, "Okafor, Grace"));
  EXPECT_EQ(ReadBytes(Ledger(AccountKind::Family, 8)), "");
  EXPECT_EQ(DecodeRegistrationRecord(ReadBytes(Dates())).number, 8);
  EXPECT_EQ(session.familyTables.FamilyNumberTable.back(), 8);
  EXPECT_EQ(Check(), "");
}

TEST_F(Families, ANumberAboveTheCounterIsWarnedOfAndThePracticeYearKeepsItsOwnCounter) {
  Start({}, {Family(60, "Berg, Tom")});
  // Family 60 is above counter 50, so the warning calls the next number, 51, possibly wrong.
  // Cancel returns 0 and leaves the counter as it was.
  dialogs.expect("  IMPORTANT WARNING!", Answer::Cancel);
  EXPECT_EQ(RegisterNewFamily(session), 0);
  EXPECT_NE(dialogs.shown.at(0).text().find("(51) may not be correct"), std::string::npos);
  EXPECT_EQ(ReadBytes(Numbers()), "20\r\n50\r\n");

  session.settings.yearName = kPracticeYear;
  session.dataFolder = ComputeDataFolder(session.settings);
  std::filesystem::create_directories(session.dataFolder);
  // In the practice year, the separate practice numbers file goes from 4 to 5 and the main counter
  // stays at 50. No registration dates are written.
  WriteBytes(folder / kPracticeNumbersFile.name, "3\r\n4\r\n");
  WriteFamilies({Family(60, "Berg, Tom")});
  LoadFamilyTables(session);
  dialogs.expectInput("Lane, Ada");
  EXPECT_EQ(RegisterNewFamily(session), 2);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(folder / kPracticeNumbersFile.name), "3\r\n5\r\n");
  EXPECT_EQ(ReadBytes(Numbers()), "20\r\n50\r\n");
  EXPECT_FALSE(std::filesystem::exists(Dates()));
}

TEST_F(Families, DeletingAFamilyLeavesNoLedgerNoDateAndALineInXFamily) {
  Start({}, {Family(41, "Able, Ann"), Family(42, "Berg, Tom"), Family(43, "Cole, Kit")});
  std::string dates;
  for (std::int16_t n : {41, 42, 43}) {
    RegistrationRecord entry;
    entry.number = n;
    dates += EncodeRegistrationRecord(entry);
  }
  WriteBytes(Dates(), dates);
  dialogs.expect("*   *   *   Warning!   *   *   *", Answer::Ok);
  dialogs.expect("Ok . . .");
  // Record 2 is removed and 43 moves up into its place, so the file, the dates and the table each
  // shrink by one entry. The deleted-families file gets a quoted "Name, No. N, MM-DD-YYYY" line,
  // dated from the fixed clock.
  EXPECT_TRUE(DeleteFamily(session, 2, FamilyOnDisk(2)));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(FamilyOnDisk(2).FamilyNumber, 43);
  EXPECT_EQ(ReadBytes(Data(kFamilyFile.name)).size(), 2 * kFamilyRecordLength);
  EXPECT_FALSE(std::filesystem::exists(Ledger(AccountKind::Family, 42)));
  EXPECT_EQ(ReadBytes(Dates()).size(), 2 * kRegistrationRecordLength);
  EXPECT_EQ(ReadBytes(Data(kDeletedFamiliesFile.name)), "\"Berg, Tom, No. 42, 12-12-2026\"\r\n");
  EXPECT_EQ(session.familyTables.FamilyNumberTable, (std::vector<std::int16_t>{0, 41, 43}));
  EXPECT_EQ(Check(), "");
}

// The hidden delete, or a member added elsewhere meanwhile: a family with
// members stays, or its members would name a family that is gone.
TEST_F(Families, AFamilyWithMembersOnDiskIsNotDeleted) {
  Start({Student(17, "Lane, Ada", 42)}, {Family(42, "Lane, Tom", {17})});
  const std::string before = ReadBytes(Data(kFamilyFile.name));
  dialogs.expect("Data Entry Problem");
  // Family 42 still has student 17 on disk, so the delete is refused after a box, and the family
  // file, ledger and deleted list stay untouched.
  EXPECT_FALSE(RemoveFamily(session, 42, 1));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Data(kFamilyFile.name)), before);
  EXPECT_TRUE(std::filesystem::exists(Ledger(AccountKind::Family, 42)));
  EXPECT_EQ(ReadBytes(Data(kDeletedFamiliesFile.name)), "");
}

TEST_F(Families, ATransferredFamilyKeepsItsNameAndAddressButNoMembersOrMoney) {
  session.settings.yearNames[1] = "2007-08";
  session.settings.locationCount = 1;
  const std::filesystem::path other = OtherDataFolder(session, "2007-08", 1);
  std::filesystem::create_directories(other);
  FamilyRecord old = Family(42, "Lane, Tom", {17, 18});
  old.Address = "4 Elm St";
  old.Miscellaneous = "Note";
  old.FamilyTuition = Money::FromCents(9000);
  old.FamilyClasses = 3;
  old.FamilyMinutes = 180;
  old.CategoryBalance[1] = Money::FromCents(500);
  old.CategoryStatus[1] = '+';
  WriteBytes(other / kFamilyFile.name, EncodeFamilyRecord(old));
  Start({}, {Family(41, "Able, Ann")});
  // The answers are the family number, the year and the location, followed by two Yes
  // confirmations and a closing box. The call returns 2, the record the copy lands in.
  dialogs.expectInput("42");
  dialogs.expectInput("2007-08");
  dialogs.expectInput("1");
  dialogs.expect("Transfer A Family", Answer::Yes);
  dialogs.expect("Transfer A Family", Answer::Yes);
  dialogs.expect("Transfer A Family");
  EXPECT_EQ(TransferFamily(session), 2);
  EXPECT_TRUE(dialogs.done());
  const FamilyRecord now = FamilyOnDisk(2);
  EXPECT_EQ(now.Address, "4 Elm St");
  EXPECT_EQ(now.Miscellaneous, "Note");
  // Money, classes, minutes and members are reset and every status returns to 'V', while the name,
  // address and notes come across.
  EXPECT_EQ(now.FamilyTuition, Money{});
  EXPECT_EQ(now.FamilyClasses, 0);
  EXPECT_EQ(now.FamilyMinutes, 0);
  EXPECT_EQ(FilledMemberSlots(now), 0);
  EXPECT_EQ(now.CategoryStatus[1], 'V');
  EXPECT_EQ(now.CategoryBalance[1], Money{});
  dialogs.expectInput("41");
  dialogs.expect("Data Entry Problem");
  // A family number already in this year's table is refused, and 0 is returned.
  EXPECT_EQ(TransferFamily(session), 0);
  EXPECT_NE(dialogs.shown.back().text().find("Family 41 is already registered."), std::string::npos);
}

struct Members : Families {
  void SetUp() override {
    StudentRecord ada = Student(17, "Lane, Ada");
    // The arithmetic records 85 charged and 85 paid, leaving the 12.00 shoe charge owed, hence
    // '+'.
    ada.CategoryBalance[1] = Money::FromCents(8500 - 8500 + 1200);  // charged 85 + 12, paid 85
    ada.CategoryStatus[1] = '+';
    ada.CategoryBalance[4] = Money::FromCents(-300);
    ada.CategoryStatus[4] = '-';
    // The family holds a 12.00 credit in category 1, which cancels Ada's debt when she joins, and
    // a 'P' in category 2, where Ada has nothing.
    FamilyRecord tom = Family(42, "Lane, Tom");
    tom.CategoryBalance[1] = Money::FromCents(-1200);
    tom.CategoryStatus[1] = '-';
    tom.CategoryStatus[2] = 'P';
    tom.Address = "4 Elm St";
    tom.HomePhone = "555-0101";
    tom.MailingName = "The Lane Family of Elm Street, ever";
    Start({Student(16, "Able, Ann"), ada}, {tom});
    WriteBytes(Ledger(AccountKind::Student, 17),
               Entries({{DayFromCivil({2026, 9, 1}), 1, Money::FromCents(8500), "September"},
                        {DayFromCivil({2026, 9, 3}), 1, Money::FromCents(1200), "Shoes"}}));
    WriteBytes(Ledger(AccountKind::Family, 42),
               Entries({{DayFromCivil({2026, 9, 2}), 1, Money::FromCents(100), "Fee"}}));
    // Student 16's payment must keep its code through every join and drop, since only 17 moves.
    WriteBytes(Data(kTransFile.name),
               EncodeTransactionRecord(Payment(17, 1, 8500)) + EncodeTransactionRecord(Payment(16, 1, 100)));
  }
};

TEST_F(Members, AStudentJoiningBringsLedgerPaymentsAndBalances) {
  // With 10 ShowsTuitionReminder is false, so no reminder box is expected after the confirmation.
  session.settings.familyShareTuitionHelp = 10;
  std::int64_t familyRecord = 1;
  dialogs.expect("Add this Student?", Answer::Yes);
  EXPECT_TRUE(AddStudentToFamily(session, familyRecord, 42, 17));
  EXPECT_TRUE(dialogs.done());
  std::string stored = "Lane, Ada";
  stored.resize(30, ' ');
  // The box shows the stored name padded to 30 characters and defaults to No.
  EXPECT_EQ(dialogs.shown.at(0).lines, (std::vector<std::string>{"Add " + stored, "to Family 42?"}));
  EXPECT_EQ(dialogs.shown.at(0).defaultButton, Answer::No);
  const FamilyRecord tom = FamilyOnDisk(1);
  const StudentRecord ada = StudentAt(2);
  EXPECT_EQ(tom.Members[1], 17);
  EXPECT_EQ(ada.FamilyNumber, 42);
  EXPECT_EQ(ada.Address, "4 Elm St");
  EXPECT_EQ(ada.Phone1, "555-0101");
  // The student takes the family's address, its home phone as Phone1 and its mailing name cut to
  // 30 characters.
  EXPECT_EQ(ada.Guardian, "The Lane Family of Elm Street,");  // 30 of the 35
  // The balance merge: added, "+" above zero, "-" below, unchanged at zero.
  EXPECT_EQ(tom.CategoryBalance[1], Money{});
  EXPECT_EQ(tom.CategoryStatus[1], '-');
  EXPECT_EQ(tom.CategoryBalance[4], Money::FromCents(-300));
  EXPECT_EQ(tom.CategoryStatus[4], '-');
  EXPECT_EQ(tom.CategoryStatus[2], 'P');
  for (int c = 1; c <= 20; ++c) {
    EXPECT_EQ(ada.CategoryBalance[static_cast<std::size_t>(c)], Money{});
    EXPECT_EQ(ada.CategoryStatus[static_cast<std::size_t>(c)], 'V');
  }
  // The student's two ledger entries move onto the family ledger, making three. The student ledger
  // file is removed.
  EXPECT_FALSE(std::filesystem::exists(Ledger(AccountKind::Student, 17)));
  EXPECT_EQ(ReadBytes(Ledger(AccountKind::Family, 42)).size(), 3 * kLedgerRecordLength);
  // Payments by the joining student now name the family as its negated number; student 16's code
  // is unchanged.
  EXPECT_EQ(PaymentCodes(), (std::vector<std::int16_t>{-42, 16}));
  EXPECT_EQ(Check(), "");
}

TEST_F(Members, TheLastMemberLeavingWithYesTakesTheFamilysAccount) {
  std::int64_t familyRecord = 1;
  dialogs.expect("Add this Student?", Answer::Yes);
  ASSERT_TRUE(AddStudentToFamily(session, familyRecord, 42, 17));
  const std::string familyLedger = ReadBytes(Ledger(AccountKind::Family, 42));
  const FamilyRecord joined = FamilyOnDisk(1);
  dialogs.expect("Drop this Student?", Answer::Ok);
  // The ledger question is asked only because Ada is the last member. Yes hands the family's
  // balances, statuses and ledger to her.
  dialogs.expect(" * * * * Transfer Ledger? * * * *", Answer::Yes);
  dialogs.expect("Ok . . .");
  EXPECT_TRUE(DropStudentFromFamily(session, familyRecord, 42, 17));
  EXPECT_TRUE(dialogs.done());
  // Unlike the add box, the drop box turns the name to "First Last".
  EXPECT_EQ(dialogs.shown.at(1).lines, (std::vector<std::string>{"Remove Ada Lane", "from Family 42?"}));
  const FamilyRecord tom = FamilyOnDisk(1);
  const StudentRecord ada = StudentAt(2);
  EXPECT_EQ(FilledMemberSlots(tom), 0);
  EXPECT_EQ(ada.FamilyNumber, 0);
  for (int c = 1; c <= 20; ++c) {
    const auto i = static_cast<std::size_t>(c);
    EXPECT_EQ(tom.CategoryStatus[i], 'V');
    EXPECT_EQ(tom.CategoryBalance[i], Money{});
    EXPECT_EQ(ada.CategoryStatus[i], joined.CategoryStatus[i]);
    EXPECT_EQ(ada.CategoryBalance[i], joined.CategoryBalance[i]);
  }
  // The student's new ledger has exactly the family ledger's bytes, and the family ledger file is
  // gone.
  EXPECT_EQ(ReadBytes(Ledger(AccountKind::Student, 17)), familyLedger);
  EXPECT_FALSE(std::filesystem::exists(Ledger(AccountKind::Family, 42)));
  // The negated family code on Ada's payment turns back into her own number.
  EXPECT_EQ(PaymentCodes(), (std::vector<std::int16_t>{17, 16}));
  EXPECT_EQ(Check(), "");
}

TEST_F(Families, DroppingTheSecondOfThreeMovesTheThirdUpAndNoKeepsTheFamilysAccount) {
  Start({Student(1, "A, A", 42), Student(2, "B, B", 42), Student(3, "C, C", 42)}, {Family(42, "Lane, Tom", {1, 2, 3})});
  std::int64_t familyRecord = 1;
  dialogs.expect("Drop this Student?", Answer::Ok);
  dialogs.expect("Ok . . .");
  EXPECT_TRUE(DropStudentFromFamily(session, familyRecord, 42, 2));
  // Dropping slot 2 moves member 3 up into it, so the filled slots stay packed from slot 1.
  EXPECT_EQ(FamilyOnDisk(1).Members, (std::array<std::int16_t, 7>{0, 1, 3, 0, 0, 0, 0}));
  EXPECT_EQ(StudentAt(2).FamilyNumber, 0);
  dialogs.expect("Drop this Student?", Answer::Ok);
  dialogs.expect("Ok . . .");
  EXPECT_TRUE(DropStudentFromFamily(session, familyRecord, 42, 1));
  dialogs.expect("Drop this Student?", Answer::Ok);
  // Only the last member's drop asks about the ledger. No leaves the family's ledger in place.
  dialogs.expect(" * * * * Transfer Ledger? * * * *", Answer::No);
  dialogs.expect("Ok . . .");
  EXPECT_TRUE(DropStudentFromFamily(session, familyRecord, 42, 3));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(FilledMemberSlots(FamilyOnDisk(1)), 0);
  EXPECT_TRUE(std::filesystem::exists(Ledger(AccountKind::Family, 42)));
  EXPECT_EQ(Check(), "");
}

TEST_F(Members, RefusalsLeaveEveryFileAsItWas) {
  // Start runs again, replacing SetUp's files with a family of five and a family of one.
  Start({Student(1, "A, A", 42), Student(2, "B, B", 42), Student(3, "C, C", 42), Student(4, "D, D", 42),
         Student(5, "E, E", 42), Student(6, "F, F"), Student(7, "G, G", 43)},
        {Family(42, "Lane, Tom", {1, 2, 3, 4, 5}), Family(43, "Okafor, Grace", {7})});
  const std::string students = ReadBytes(Data(kStudentsFile.name));
  const std::string families = ReadBytes(Data(kFamilyFile.name));
  std::int64_t familyRecord = 1;
  dialogs.expect("Add this Student?", Answer::Yes);
  // The full family fails only after the Yes, with its own "Entry Problem" box.
  dialogs.expect("Entry Problem");
  EXPECT_FALSE(AddStudentToFamily(session, familyRecord, 42, 6));  // a sixth member
  dialogs.expect("Problem");
  EXPECT_FALSE(AddStudentToFamily(session, familyRecord, 42, 7));  // in another family
  // The box names the student by number and name, without the comma.
  EXPECT_EQ(dialogs.shown.back().lines, (std::vector<std::string>{"7 G G", "is already a family student."}));
  dialogs.expect("Data Entry Problem");
  // An unknown student fails with no confirmation box.
  EXPECT_FALSE(AddStudentToFamily(session, familyRecord, 42, 99));  // no such student
  familyRecord = 2;
  dialogs.expect("Add this Student?", Answer::No);
  EXPECT_FALSE(AddStudentToFamily(session, familyRecord, 43, 6));
  // Read-only access refuses both adding and dropping before any confirmation is shown.
  session.accessMode = AccessMode::ReadOnly;
  dialogs.expect("Access Problem");
  EXPECT_FALSE(AddStudentToFamily(session, familyRecord, 43, 6));
  dialogs.expect("Access Problem");
  EXPECT_FALSE(DropStudentFromFamily(session, familyRecord, 43, 7));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Data(kStudentsFile.name)), students);
  EXPECT_EQ(ReadBytes(Data(kFamilyFile.name)), families);
}

TEST_F(Members, ThePickListHoldsTheStudentsInNoFamily) {
  Start({Student(3, "Zed, A very long name indeed"), Student(1, "A, A", 42), Student(12, "Able, Ann")},
        {Family(42, "Lane, Tom", {1})});
  // The list is sorted by name and skips students who have a family. Each name is cut to 20
  // characters and padded to 23 columns, followed by the five-digit number.
  EXPECT_EQ(StudentsInNoFamily(session),
            (std::vector<std::string>{"Able, Ann              00012", "Zed, A very long nam   00003"}));
}

}  // namespace
}  // namespace pv::test
