/*
 * Works out this workstation's paths from the command line and the environment: the settings file,
 * the default program folder and the per-user lock file. An unset or empty XDG variable falls back
 * to a folder under HOME.
 */
#include "startup/CommandLine.h"

#include <cstdlib>
#include <string_view>

#include "records/FileNames.h"

namespace pv {
namespace {

std::filesystem::path EnvironmentFolder(const char* variable, const char* underHome) {
  // Without HOME as well, the path is relative to the current folder: "./.config" for the
  // settings.
  if (const char* value = std::getenv(variable); value && *value) return value;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / underHome;
}

}  // namespace

std::filesystem::path SettingsPathFromCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // A "--settings" that is the last argument has no value; it is passed over and the search goes
    // on.
    if (arg == "--settings" && i + 1 < argc) return argv[i + 1];
    // 11 is the length of "--settings=", so the rest of the argument is the path.
    if (arg.starts_with("--settings=")) return std::string(arg.substr(11));
  }
  if (const char* value = std::getenv("PAVOLISTRA_SETTINGS"); value && *value) return value;
  return EnvironmentFolder("XDG_CONFIG_HOME", ".config") / "pavolistra" / kSettingsFile.name;
}

std::filesystem::path DefaultProgramFolder() {
  return EnvironmentFolder("XDG_DATA_HOME", ".local/share") / "pavolistra";
}

std::filesystem::path InstanceLockPath() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::filesystem::path(runtime) / "pavolistra.lock";
  const char* user = std::getenv("USER");
  // With USER unset or empty the name is "pavolistra-user.lock".
  return std::filesystem::temp_directory_path() /
         ("pavolistra-" + std::string(user && *user ? user : "user") + ".lock");
}

}  // namespace pv
