#pragma once
// The small school with a session on its year, for the tests of payments,
// adjustments and corrections: the accounts as the files hold them, and the
// folder check after each test that moved money.
#include <gtest/gtest.h>

#include "../dataset/SmallSchool.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "billing/AccountPosting.h"
#include "billing/LedgerFile.h"
#include "billing/TransactionFile.h"
#include "dataset/FolderCheck.h"
#include "records/DataFiles.h"

namespace pv::test {

inline Money Amount(std::int64_t tenThousandths) { return Money{tenThousandths}; }
inline Money Cents(std::int64_t cents) { return Money::FromCents(cents); }

struct MoneyFixture : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  SmallSchool school;
  RecordFile trans;  // held open and locked as the payment window holds it

  MoneyFixture() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2024-25";
    session.settings.locationNumber = 1;
    session.dataFolder = SmallSchool::DataFolder(folder.path());
    session.postingDate = DayFromCivil({2024, 11, 4});
  }
  ~MoneyFixture() override {
    trans.close();
    session.studentFile.close();
    session.familyFile.close();
  }
  void SetUp() override { school.write(folder.path()); }

  void HoldTrans() { OpenAndLockTrans(session, trans); }
  std::filesystem::path Data(const std::string& name) const { return session.dataFolder / name; }
  StudentRecord StudentOnDisk(std::size_t r) const {
    return DecodeStudentRecord(ReadBytes(Data(kStudentsFile.name)).substr((r - 1) * kStudentRecordLength));
  }
  FamilyRecord FamilyOnDisk(std::size_t r) const {
    return DecodeFamilyRecord(ReadBytes(Data(kFamilyFile.name)).substr((r - 1) * kFamilyRecordLength));
  }
  std::vector<TransactionRecord> TransOnDisk() {
    trans.close();
    return ReadAllTransactions(session, "test");
  }
  std::vector<LedgerEntry> Ledger(AccountKind kind, std::int16_t number) {
    return ReadLedger(session, "test", kind, number);
  }
  void ExpectFolderWhole() { EXPECT_EQ(CheckProgramFolder(folder.path()), std::vector<std::string>{}); }

  AccountRef ann{AccountKind::Student, 101, 1};
  AccountRef baker{AccountKind::Family, 7, 1};
};

}  // namespace pv::test
