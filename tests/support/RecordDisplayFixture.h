#pragma once
// Window tests of the record displays: a scripted person, a clock standing at
// Dec 12 2026 9:00a, and the data folder of 2008-09, Location 1, in a fresh
// program folder, with recording help and clipboard.
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingClipboard.h"
#include "RecordingHelp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/Session.h"

namespace pv::test {

struct RecordDisplayFixture : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock{{{2026, 12, 12}, 9, 0, 0}};
  Session session{dialogs, clock};
  RecordingHelp help;
  RecordingClipboard clipboard;
  int backToMain = 0;

  RecordDisplayFixture() {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2008-09";
    session.settings.locationNumber = 1;
    session.dataFolder = ComputeDataFolder(session.settings);
    std::filesystem::create_directories(session.dataFolder);
    session.help = &help;
    session.clipboard = &clipboard;
    session.postingDate = clock.today();
  }
  ~RecordDisplayFixture() override {
    session.studentFile.close();
    session.familyFile.close();
  }
};

}  // namespace pv::test
