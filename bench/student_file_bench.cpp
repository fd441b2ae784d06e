// Opening, locking, reading every record of a 32,000-student STUDENTS.DAT,
// writing every record back, releasing and closing; beside a plain sequential
// read and write of the same file in the same run.
//   student_file_bench [FOLDER] [RECORDS] [RUNS]
//   student_file_bench --data DATA_FOLDER [RUNS]   (a copy of that STUDENTS.DAT)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "records/SharedFile.h"

namespace {

using bench::MedianSeconds;
using bench::NoPerson;
using bench::PlainReadAndWrite;

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  // With --data the timings work on a copy of that STUDENTS.DAT in a work folder; otherwise on the
  // folder given first, or a folder under the system temporary directory.
  std::filesystem::path folder = !data.folder.empty() ? bench::CopyToWorkFolder(data.folder, {"STUDENTS.DAT"})
                                 : argc > 1           ? argv[1]
                                               : std::filesystem::temp_directory_path() / "pavolistra-bench";
  const auto path = folder / "STUDENTS.DAT";
  // With --data the count is taken from the copy's size in 600-byte records; otherwise it is the
  // second argument, or 32,000.
  const long records = !data.folder.empty() ? bench::RecordsIn(path, 600) : argc > 2 ? std::stol(argv[2]) : 32000;
  const int runs = !data.folder.empty() ? (data.more.empty() ? 9 : std::stoi(data.more[0]))
                   : argc > 3           ? std::stoi(argv[3])
                                        : 9;
  std::filesystem::create_directories(folder);
  if (data.folder.empty()) {
    std::string record(600, ' ');
    std::string all;
    all.reserve(static_cast<size_t>(records) * 600);
    for (long i = 0; i < records; ++i) {
      // Each made record is 600 spaces with a 30-character name in front; snprintf's terminating
      // NUL lands at byte 30 and stays in the record.
      std::snprintf(record.data(), 31, "Student %-22ld", i);
      all += record;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(all.data(), 1, all.size(), out);
    std::fclose(out);
  }
  NoPerson person;

  const double plain = MedianSeconds(runs, [&] { PlainReadAndWrite(path); });
  // The whole file goes through one lock, one readAll and one writeAt at offset 0, so it is read
  // and written in a single piece.
  const double sweep = MedianSeconds(runs, [&] {
    pv::RecordFile file(path, 600);
    file.lock(person);
    std::string all = file.readAll();
    file.writeAt(0, all);
    file.close();
  });
  // A third as many runs, but never fewer than one, so RUNS of 1 or 2 still time it once; record
  // numbers run from 1 to count.
  const double recordByRecord = MedianSeconds(std::max(1, runs / 3), [&] {
    pv::RecordFile file(path, 600);
    file.lock(person);
    const std::int64_t count = file.count();
    for (std::int64_t n = 1; n <= count; ++n) file.write(n, file.read(n));
    file.close();
  });

  std::printf("STUDENTS.DAT, %ld records of 600 bytes, median of %d runs\n", records, runs);
  std::printf("  plain sequential read and write : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  open, lock, read all, write all : %8.2f ms  ratio %.2f\n", sweep * 1e3, sweep / plain);
  std::printf("  record at a time (for contrast) : %8.2f ms  ratio %.2f\n", recordByRecord * 1e3,
              recordByRecord / plain);
  // Only the file is removed from a folder given on the command line; a --data work folder is
  // removed whole.
  std::filesystem::remove(path);
  if (!data.folder.empty()) std::filesystem::remove_all(folder);
  return 0;
}
