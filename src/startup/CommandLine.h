#pragma once
// Where this workstation's settings file lives: `--settings PATH`, else the
// environment variable PAVOLISTRA_SETTINGS, else PVWSTUD.INI in the user's XDG
// config folder (pavolistra/ under $XDG_CONFIG_HOME or ~/.config).
#include <filesystem>

namespace pv {

std::filesystem::path SettingsPathFromCommandLine(int argc, char** argv);

// The program folder a first run installs into: pavolistra/ under
// $XDG_DATA_HOME or ~/.local/share.
std::filesystem::path DefaultProgramFolder();

// The file whose lock marks a running copy of the program for this user on this
// workstation: pavolistra.lock in $XDG_RUNTIME_DIR, else in the temporary folder.
std::filesystem::path InstanceLockPath();

}  // namespace pv
