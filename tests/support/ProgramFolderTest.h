#pragma once
// A test with its own program folder, a scripted person and a clock standing
// at 12 December 2026, 9:00.
#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/Session.h"

namespace pv::test {

struct ProgramFolderTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};

  ProgramFolderTest() { session.settings.programFolder = folder.path().string(); }
};

}  // namespace pv::test
