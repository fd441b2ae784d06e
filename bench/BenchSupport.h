#pragma once
// What the benchmarks share: a person who answers every box with Ok (and a
// busy window nobody sees), the median time of a few runs, and the working
// copy of a school's data folder that bench/run-all.sh hands them with
// "--data FOLDER".
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "records/Dialogs.h"

namespace bench {

using NoProgress = pv::UnseenProgress;

class NoPerson : public pv::Dialogs {
 public:
  pv::Answer show(const pv::MessageBox&) override { return pv::Answer::Ok; }
  std::optional<std::string> input(const pv::InputBox&) override { return std::nullopt; }
  void beep() override {}
  pv::Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}

 private:
  NoProgress progress_;
};

inline double MedianSeconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The physical reference of a sweep: the file read whole and written back
// whole with plain system calls.
inline void PlainReadAndWrite(const std::filesystem::path& path) {
  const std::size_t chunk = 1 << 20;
  int fd = ::open(path.c_str(), O_RDWR);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < all.size();) {
    ssize_t got = ::read(fd, all.data() + done, std::min(chunk, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < all.size();) {
    ssize_t put = ::write(fd, all.data() + done, std::min(chunk, all.size() - done));
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  ::close(fd);
}

// "--data FOLDER [more]": the benchmark runs on a copy of that data folder's
// files rather than on data of its own making. The words after the folder
// come back in `more`.
struct DataArgument {
  std::filesystem::path folder;  // empty: make the data, as without it
  std::vector<std::string> more;
};

inline DataArgument TakeDataArgument(int argc, char** argv) {
  DataArgument data;
  if (argc < 3 || std::string(argv[1]) != "--data") return data;
  data.folder = argv[2];
  for (int i = 3; i < argc; ++i) data.more.emplace_back(argv[i]);
  return data;
}

// The files a benchmark needs, copied from `from` into a fresh folder of its
// own (so that a benchmark that writes never touches the school's files).
inline std::filesystem::path CopyToWorkFolder(const std::filesystem::path& from,
                                              const std::vector<std::string>& names) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pavolistra-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no work folder");
  const std::filesystem::path work = pattern;
  for (const std::string& name : names) {
    if (!std::filesystem::is_regular_file(from / name))
      throw std::runtime_error((from / name).string() + " is missing");
    std::filesystem::copy_file(from / name, work / name);
  }
  return work;
}

// Every byte of a file, read plainly (outside any time taken).
inline std::string ReadAll(const std::filesystem::path& path) {
  std::string all(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  std::FILE* in = std::fopen(path.c_str(), "rb");
  const std::size_t got = std::fread(all.data(), 1, all.size(), in);
  std::fclose(in);
  all.resize(got);
  return all;
}

inline long RecordsIn(const std::filesystem::path& path, std::size_t length) {
  return static_cast<long>(std::filesystem::file_size(path) / length);
}

}  // namespace bench
