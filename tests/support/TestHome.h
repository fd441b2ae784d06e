#pragma once
// A home of the test program's own for its whole run: HOME, the XDG folders
// and the temporary folder all point into one fresh folder, removed at exit.
// Whatever a test, Qt or a started program writes there (settings, a
// first-run program folder, the running-copy lock, a forgotten temporary file)
// never reaches the user's home or /tmp.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace pv::test {

class TestHome {
 public:
  TestHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pavolistra-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    root_ = pattern;
    use("HOME", "home");
    use("XDG_CONFIG_HOME", "home/.config");
    use("XDG_DATA_HOME", "home/.local/share");
    use("XDG_CACHE_HOME", "home/.cache");
    use("XDG_RUNTIME_DIR", "runtime");
    use("TMPDIR", "tmp");
  }
  ~TestHome() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  TestHome(const TestHome&) = delete;
  TestHome& operator=(const TestHome&) = delete;

 private:
  void use(const char* variable, const char* folder) {
    const std::filesystem::path path = root_ / folder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Qt wants the runtime folder private to its owner.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    ::setenv(variable, path.c_str(), 1);
  }

  std::filesystem::path root_;
};

}  // namespace pv::test
