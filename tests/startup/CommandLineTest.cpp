/*
 * Tests the order in which SettingsPathFromCommandLine picks the settings file: a --settings
 * option, given either as its own argument or in the =form, then PAVOLISTRA_SETTINGS, then
 * XDG_CONFIG_HOME/pavolistra, then HOME/.config/pavolistra. ScopedEnv changes one variable for the
 * length of a scope and restores it afterwards, so nested scopes undo their changes in reverse
 * order.
 */
#include "startup/CommandLine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace pv::test {
namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Keeps the previous value so that the destructor can put it back; had_ tells a variable that
    // was never set apart from one set to "".
    if (const char* old = getenv(name)) old_ = old, had_ = true;
    // A null value unsets the variable instead of setting it.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::filesystem::path SettingsFor(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The argv pointers point into `args`, which stays alive until the call returns.
  for (auto& a : args) argv.push_back(a.data());
  return SettingsPathFromCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, TheSettingsFileIsNamedByOptionThenEnvironmentThenXdgConfig) {
  ScopedEnv home("HOME", "/home/office");
  // Unset, so that the first lookup falls back to HOME.
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  {
    ScopedEnv named("PAVOLISTRA_SETTINGS", nullptr);
    EXPECT_EQ(SettingsFor({"pavolistra"}), "/home/office/.config/pavolistra/PVWSTUD.INI");
    // Takes precedence over HOME, and is undone together with `named` when the block ends.
    ScopedEnv xdg("XDG_CONFIG_HOME", "/etc/xdg-office");
    EXPECT_EQ(SettingsFor({"pavolistra"}), "/etc/xdg-office/pavolistra/PVWSTUD.INI");
  }
  ScopedEnv named("PAVOLISTRA_SETTINGS", "/srv/school/desk2.ini");
  EXPECT_EQ(SettingsFor({"pavolistra"}), "/srv/school/desk2.ini");
  EXPECT_EQ(SettingsFor({"pavolistra", "--settings", "/tmp/a.ini"}), "/tmp/a.ini");
  EXPECT_EQ(SettingsFor({"pavolistra", "--settings=/tmp/b.ini"}), "/tmp/b.ini");
}

}  // namespace
}  // namespace pv::test
