#pragma once
// A workstation's first run: no settings file yet. The program folder is made
// with the Practice Year in it, filled with its fictional school, and a
// settings file pointing at it.
#include <filesystem>

#include "records/Session.h"

namespace pv {

// When session.settingsPath names no file: creates `programFolder` with the
// Practice Year "0000-00", Location 1, and writes the settings file. Returns true
// when it installed. An existing settings file is left alone, whatever it holds.
bool InstallIfMissing(Session& session, const std::filesystem::path& programFolder);

}  // namespace pv
