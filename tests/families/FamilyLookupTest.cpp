/*
 * Checks that loading the family tables reads every record of the family file into the session,
 * and that looking a family number up returns its record number. The fixture points the session at
 * a fresh temporary data folder for year "2026-27", location 1. Each test then writes whole
 * encoded records, so it controls the file byte for byte.
 */
#include "records/FamilyLookup.h"

#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "families/FamilyRecord.h"
#include "records/DataFiles.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

struct FamilyLookupTest : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  FamilyLookupTest() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
  }
  void WriteFamilies(const std::vector<std::pair<std::int16_t, std::string>>& families) {
    std::string bytes;
    // Records are laid end to end in the order given, so the first pair becomes record 1.
    for (const auto& [number, name] : families) bytes += EncodeFamilyRecord(NewFamilyRecord(name, number, Settings{}));
    WriteBytes(session.dataFolder / kFamilyFile.name, bytes);
  }
};

TEST_F(FamilyLookupTest, TablesFollowTheFileInNameAndRecordOrder) {
  // In the file, records 1 to 4 are Smith, adams, Hidden and Baker.
  WriteFamilies({{40, "Smith, Sam"}, {7, "adams, amy"}, {41, " Hidden, Name"}, {300, "Baker, Bob"}});
  LoadFamilyTables(session);

  const FamilyTables& tables = session.familyTables;
  ASSERT_EQ(tables.nameList.size(), 3u) << "a name beginning with a blank is left off the list";
  // Lowercase "adams" sorts before "Baker", so the sort ignores case. recordNumber 2 points back
  // to adams' place in the file.
  EXPECT_EQ(tables.nameList[0].text, "adams, amy");
  EXPECT_EQ(tables.nameList[0].recordNumber, 2);
  EXPECT_EQ(tables.nameList[1].text, "Baker, Bob");
  EXPECT_EQ(tables.nameList[2].text, "Smith, Sam");
  // The name order holds every record, the hidden one first (a blank sorts first).
  EXPECT_EQ(tables.FamilyNameOrder, (std::vector<std::int32_t>{0, 3, 2, 4, 1}));
  // The number table keeps a zero at index 0, so record n sits at index n; 300 is record 4.
  EXPECT_EQ(tables.FamilyNumberTable, (std::vector<std::int16_t>{0, 40, 7, 41, 300}));
  EXPECT_EQ(session.familyCount, 4);
  EXPECT_FALSE(session.FamilyFileLocked()) << "the lock taken to read is let go";

  EXPECT_EQ(FamilyRecordNum(session, 300), 4);
  // With the quiet argument true, an unknown number just returns 0. Without it, a "Data Entry
  // Problem" box is shown before 0 is returned.
  EXPECT_EQ(FamilyRecordNum(session, 8, true), 0);
  dialogs.expect("Data Entry Problem", Answer::Ok);
  EXPECT_EQ(FamilyRecordNum(session, 8), 0);
  dialogs.done();
}

TEST_F(FamilyLookupTest, AnEmptyOrMissingFileGivesEmptyTables) {
  LoadFamilyTables(session);
  EXPECT_TRUE(session.familyTables.nameList.empty());
  // With no file, only the index-0 zero is left in the number table.
  EXPECT_EQ(session.familyTables.FamilyNumberTable, (std::vector<std::int16_t>{0}));
  EXPECT_EQ(FamilyRecordNum(session, 1, true), 0);
}

}  // namespace
}  // namespace pv::test
