#pragma once
// The settings file PVWSTUD.INI: a fixed sequence of groups, each a header line
// and its value lines, ended by "[End of Pavolistra.INI file]". Read once at
// start, rewritten whole whenever a setting changes. Session::settingsPath names
// the one place it is read from and written to.
#include "records/Session.h"

namespace pv {

inline constexpr const char* kSettingsEndMarker = "[End of Pavolistra.INI file]";

// Reads the whole file into session.settings, applies the conversions (each
// followed by WriteIni), recomputes the data folder and runs the data
// compatibility check. A missing or short file stops quietly where it fails;
// values not read keep their start values. Settings that name no usable
// program folder are neither converted nor checked (start-up then ends on
// them).
void GetIni(Session& session);
// Writes the whole file from session.settings and recomputes the data folder.
// Settings holding a value that is not text (control bytes, from a damaged
// file) are not written: a box says which line and how to mend the file.
void WriteIni(Session& session);
// Writes the current layout from a file read in the previous layout.
void MakeNewINIfile(Session& session);

// True when `folder` can be the program folder: text (no control bytes) that
// names a folder which is there.
bool UsableProgramFolder(const std::string& folder);
// The settings name no usable program folder: a box names the settings file and
// its ProgPath= line and says how to mend it; then the program ends, with
// nothing written.
[[noreturn]] void EndOnUnusableProgramFolder(Session& session);

// The settings of a brand-new installation whose program folder is `programFolder`.
Settings NewInstallationSettings(const std::string& programFolder);

}  // namespace pv
