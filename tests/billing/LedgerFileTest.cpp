// An account's ledger file: read without being made, made by the first charge,
// kept in posting order, changed in place, rewritten without a voided charge,
// and removed.
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "MoneyFilesTest.h"
#include "TempFolder.h"
#include "billing/LedgerFile.h"

namespace pv::test {
namespace {

constexpr const char* kLabel = "LoadCharges frmAcctLedger";

struct LedgerFileTest : MoneyFilesTest {
  std::filesystem::path St17() const { return DataFile("ST17.DAT"); }
};

TEST_F(LedgerFileTest, AnAccountNeverChargedShowsNoEntriesAndGetsNoFile) {
  EXPECT_TRUE(ReadLedger(session, kLabel, AccountKind::Student, 17).empty());
  EXPECT_EQ(CountLedgerEntries(session, kLabel, AccountKind::Student, 17), 0);
  EXPECT_FALSE(RewriteLedgerEntry(session, kLabel, AccountKind::Student, 17, 1, Charge(1, 1, 100, "x")));
  EXPECT_FALSE(DeleteLedgerEntry(session, kLabel, AccountKind::Student, 17, 1));
  EXPECT_TRUE(RemoveLedgerFile(session, kLabel, AccountKind::Student, 17));
  EXPECT_FALSE(std::filesystem::exists(St17()));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LedgerFileTest, TheFirstChargeMakesTheFileAndChargesStayInPostingOrder) {
  const std::vector<LedgerEntry> charges = {Charge(1, 1, 8500, "September"), Charge(3, 4, 1200, "Shoes"),
                                            Charge(2, 1, -500, "Adj sibling")};
  for (std::size_t i = 0; i < charges.size(); ++i)
    EXPECT_EQ(AppendToLedger(session, kLabel, AccountKind::Student, 17, charges[i]), std::int64_t(i + 1));
  EXPECT_EQ(Hex(ReadBytes(St17())), Hex(Entries(charges)));
  EXPECT_EQ(ReadLedger(session, kLabel, AccountKind::Student, 17), charges);
  EXPECT_EQ(CountLedgerEntries(session, kLabel, AccountKind::Student, 17), 3);
  // A family's ledger is a file of its own.
  EXPECT_TRUE(ReadLedger(session, kLabel, AccountKind::Family, 17).empty());
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM17.DAT")));
}

TEST_F(LedgerFileTest, AChangedChargeIsRewrittenInItsPlace) {
  WriteBytes(St17(), Entries({Charge(1, 1, 8500, "September"), Charge(3, 4, 1200, "Shoes")}));
  EXPECT_TRUE(RewriteLedgerEntry(session, kLabel, AccountKind::Student, 17, 2, Charge(4, 4, 1500, "Shoes, size 6")));
  EXPECT_EQ(ReadLedger(session, kLabel, AccountKind::Student, 17),
            (std::vector<LedgerEntry>{Charge(1, 1, 8500, "September"), Charge(4, 4, 1500, "Shoes, size 6")}));
  // Entry 3 does not exist: writing it would make one.
  EXPECT_FALSE(RewriteLedgerEntry(session, kLabel, AccountKind::Student, 17, 3, Charge(4, 4, 1, "x")));
  EXPECT_FALSE(RewriteLedgerEntry(session, kLabel, AccountKind::Student, 17, 0, Charge(4, 4, 1, "x")));
  EXPECT_EQ(CountLedgerEntries(session, kLabel, AccountKind::Student, 17), 2);
}

TEST_F(LedgerFileTest, AVoidedChargeLeavesTheFileWithoutItAndTheLaterOnesMoveUp) {
  WriteBytes(St17(), Entries({Charge(1, 1, 8500, "September"), Charge(3, 4, 1200, "Shoes"),
                              Charge(5, 2, 3000, "Costume")}));
  EXPECT_TRUE(DeleteLedgerEntry(session, kLabel, AccountKind::Student, 17, 2));
  EXPECT_EQ(Hex(ReadBytes(St17())), Hex(Entries({Charge(1, 1, 8500, "September"), Charge(5, 2, 3000, "Costume")})));
  EXPECT_FALSE(DeleteLedgerEntry(session, kLabel, AccountKind::Student, 17, 3));
  EXPECT_FALSE(std::filesystem::exists(SharedFile::TemporaryPathFor(St17())));
}

TEST_F(LedgerFileTest, RemovingTheLedgerLeavesNoFileAndNoEntries) {
  WriteBytes(DataFile("FM42.DAT"), Entries({Charge(1, 1, 8500, "September")}));
  EXPECT_TRUE(RemoveLedgerFile(session, kLabel, AccountKind::Family, 42));
  EXPECT_FALSE(std::filesystem::exists(DataFile("FM42.DAT")));
  EXPECT_TRUE(ReadLedger(session, kLabel, AccountKind::Family, 42).empty());
}

// Entries are counted to the nearest whole number; a charge goes after them.
// A ledger whose last entry is cut short is read as it stands, but looks
// damaged: a charge is refused rather than written after it.
TEST_F(LedgerFileTest, AShortLastEntryIsReadButNoChargeIsWrittenAfterIt) {
  const std::string two = Entries({Charge(1, 1, 8500, "September"), Charge(3, 4, 1200, "Shoes")});
  WriteBytes(St17(), two.substr(0, 34 + 20));
  const std::vector<LedgerEntry> read = ReadLedger(session, kLabel, AccountKind::Student, 17);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].EntryAmount, Money::FromCents(1200));
  dialogs.expect("Pavolistra File Problem");
  EXPECT_EQ(AppendToLedger(session, kLabel, AccountKind::Student, 17, Charge(5, 2, 3000, "Costume")), 0);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(St17()), two.substr(0, 34 + 20));
}

}  // namespace
}  // namespace pv::test
