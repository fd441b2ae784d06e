#pragma once
// What every fuzz target shares: the fuzzed bytes as a string, a finding that
// stops the run, a person who answers every box the safe way, a clock that
// stands still, and one temporary folder that every file a target writes lies in.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "records/Clock.h"
#include "records/Dialogs.h"
#include "records/FileNames.h"
#include "records/Session.h"

namespace pv::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the reader: libFuzzer keeps the input as a crash.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}
inline void Expect(bool holds, const char* what) {
  if (!holds) Finding(what);
}

// The bytes of a record as a file gives them: cut to its length, and zero
// bytes past the end of a short last record.
inline std::string WholeRecord(std::string_view bytes, std::size_t length) {
  std::string record(bytes.substr(0, length));
  record.resize(length, '\0');
  return record;
}

// decode -> encode -> decode gives the same record, and an encoded record has
// the record's length.
template <class Record>
void CheckRoundTrip(std::string_view bytes, std::size_t length, Record (*decode)(std::string_view),
                    std::string (*encode)(const Record&)) {
  const Record first = decode(WholeRecord(bytes, length));
  const std::string once = encode(first);
  Expect(once.size() == length, "an encoded record is not the record's length");
  const Record second = decode(once);
  Expect(encode(second) == once, "decode -> encode -> decode changed the record");
}

// Every box answered the way that changes nothing: Cancel, No or OK.
class SafeDialogs : public Dialogs {
 public:
  Answer show(const MessageBox& box) override {
    ++boxes;
    switch (box.buttons) {
      case Buttons::Ok: return Answer::Ok;
      case Buttons::YesNo: return Answer::No;
      default: return Answer::Cancel;
    }
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  void beep() override {}
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}
  int boxes = 0;

 private:
  UnseenProgress progress_;
};

class StillClock : public Clock {
 public:
  LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const LocalDateTime&) override { return false; }
};

// The target's own folder under the system's temporary folder, made at the
// first use and removed when the target ends.
inline const std::filesystem::path& TempRoot() {
  static const std::filesystem::path root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "pavolistra-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Finding("no temporary folder");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(TempRoot(), ec);
    });
    return std::filesystem::path(pattern);
  }();
  return root;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A session whose program folder is `programFolder` (inside TempRoot), in the
// Practice Year's first Location.
struct FuzzSession {
  SafeDialogs dialogs;
  StillClock clock;
  Session session{dialogs, clock};

  explicit FuzzSession(const std::filesystem::path& programFolder) {
    session.settings.programFolder = programFolder.string();
    session.settings.yearName = kPracticeYear;
    session.settings.locationNumber = 1;
    session.settingsPath = programFolder / "PVWSTUD.INI";
    session.dataFolder = ComputeDataFolder(session.settings);
  }
};

}  // namespace pv::fuzz
