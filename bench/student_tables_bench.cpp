// Building the student name list, name order and number table from a
// 32,000-student STUDENTS.DAT, and 32,000 look-ups of a record by student
// number; beside a plain sequential read of the same file in the same run.
//   student_tables_bench [FOLDER] [RECORDS] [RUNS]
//   student_tables_bench --data DATA_FOLDER [RUNS]   (a copy of that STUDENTS.DAT)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "records/Clock.h"
#include "records/RecordFields.h"
#include "records/Session.h"
#include "records/StudentLookup.h"
#include "students/StudentRecord.h"

namespace {

using bench::MedianSeconds;
using bench::NoPerson;

std::size_t PlainRead(const std::filesystem::path& path) {
  const std::size_t chunk = 1 << 20;
  int fd = ::open(path.c_str(), O_RDONLY);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  std::size_t done = 0;
  while (done < all.size()) {
    ssize_t got = ::read(fd, all.data() + done, std::min(chunk, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  std::filesystem::path folder = !data.folder.empty() ? bench::CopyToWorkFolder(data.folder, {"STUDENTS.DAT"})
                                 : argc > 1 ? argv[1]
                                            : std::filesystem::temp_directory_path() / "pavolistra-tables-bench";
  const auto path = folder / "STUDENTS.DAT";
  const long records = !data.folder.empty() ? bench::RecordsIn(path, pv::kStudentRecordLength)
                       : argc > 2           ? std::stol(argv[2])
                                            : 32000;
  const int runs = !data.folder.empty() ? (data.more.empty() ? 9 : std::stoi(data.more[0]))
                   : argc > 3           ? std::stoi(argv[3])
                                        : 9;
  std::filesystem::create_directories(folder);
  if (data.folder.empty()) {
    // Unique names in no particular order, some in lower case; numbers 1 to N.
    std::string all;
    all.reserve(static_cast<std::size_t>(records) * pv::kStudentRecordLength);
    for (long i = 0; i < records; ++i) {
      const long key = (i * 7919) % records;
      char name[40];
      std::snprintf(name, sizeof name, "%s%05ld, Pat", i % 5 == 0 ? "student" : "Student", key);
      pv::StudentRecord student = pv::NewStudentRecord(name, pv::Settings{}, 40000);
      student.StudentNumber = static_cast<std::int16_t>(i + 1);
      all += pv::EncodeStudentRecord(student);
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(all.data(), 1, all.size(), out);
    std::fclose(out);
  }
  NoPerson person;
  pv::SystemClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;

  const double plain = MedianSeconds(runs, [&] { PlainRead(path); });
  const double onePass = MedianSeconds(runs, [&] { pv::LoadStudentTables(session); });
  const double threeRoutines = MedianSeconds(runs, [&] {
    pv::LoadStudents(session);
    pv::MakeSTRecords(session);
    pv::MakeSTNumbers(session);
  });
  // The numbers looked up: 1 to N in a scattered order for the made file; a
  // school's own numbers, in the same scattered order, for a data folder.
  std::vector<long> numbers;
  {
    pv::LoadStudentTables(session);
    const std::string all = bench::ReadAll(path);
    for (long i = 0; i < records; ++i) {
      const long n = data.folder.empty()
                         ? (i * 7919) % records + 1
                         : pv::GetInt16(all, static_cast<std::size_t>((i * 7919) % records) * pv::kStudentRecordLength);
      numbers.push_back(n);
    }
  }
  long found = 0;
  const double lookups = MedianSeconds(std::max(1, runs / 3), [&] {
    found = 0;
    for (long n : numbers) found += pv::StudentRecordNum(session, n, true) > 0;
  });

  std::printf("STUDENTS.DAT, %ld records of 600 bytes, median of %d runs\n", records, runs);
  std::printf("  plain sequential read                 : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  the three tables, one read            : %8.2f ms  ratio %.2f\n", onePass * 1e3, onePass / plain);
  std::printf("  LoadStudents, MakeSTRecords, MakeSTNumbers one after another: %8.2f ms  ratio %.2f\n",
              threeRoutines * 1e3, threeRoutines / plain);
  std::printf("  %ld StudentRecordNum look-ups (%ld found): %8.2f ms, %.2f us each\n", records, found,
              lookups * 1e3, lookups * 1e6 / static_cast<double>(records));
  std::filesystem::remove(path);
  if (!data.folder.empty()) std::filesystem::remove_all(folder);
  return 0;
}
