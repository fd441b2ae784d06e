// The Main Window's two sweeps of a 32,000-student STUDENTS.DAT: Refresh (every
// age stored again) and the load's clearing of the classes of temporarily
// deleted students (one in ten here); beside a plain sequential read and write
// of the same file in the same run.
//   main_window_sweeps_bench [FOLDER] [RECORDS] [RUNS]
//   main_window_sweeps_bench --data DATA_FOLDER [RUNS]   (a copy of that STUDENTS.DAT)
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "records/Clock.h"
#include "records/Session.h"
#include "startup/MainCommands.h"
#include "students/StudentRecord.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

std::string Students(long records) {
  std::string all;
  all.reserve(static_cast<std::size_t>(records) * pv::kStudentRecordLength);
  for (long i = 0; i < records; ++i) {
    pv::StudentRecord student;
    student.StudentNumber = static_cast<std::int16_t>(i + 1);
    student.StudentName = "Student " + std::to_string(i);
    student.BirthDate = pv::DayFromCivil({2000 + static_cast<int>(i % 15), 1 + static_cast<int>(i % 12), 1});
    student.Codes = i % 10 == 0 ? "tA" : "A";
    student.classSlots = {2, 1, 2};
    all += pv::EncodeStudentRecord(student);
  }
  return all;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  const std::filesystem::path folder =
      !data.folder.empty() ? bench::CopyToWorkFolder(data.folder, {"STUDENTS.DAT"})
      : argc > 1           ? argv[1]
                           : std::filesystem::temp_directory_path() / "pavolistra-bench-main";
  const auto path = folder / "STUDENTS.DAT";
  const long records =
      !data.folder.empty() ? bench::RecordsIn(path, pv::kStudentRecordLength) : argc > 2 ? std::stol(argv[2]) : 32000;
  const int runs = !data.folder.empty() ? (data.more.empty() ? 9 : std::stoi(data.more[0]))
                   : argc > 3           ? std::stoi(argv[3])
                                        : 9;
  std::filesystem::create_directories(folder);
  // A school's own file as it is (its temporarily deleted students, if any,
  // have classes cleared each run); else one in ten deleted with classes.
  const std::string students = !data.folder.empty() ? bench::ReadAll(path) : Students(records);
  Write(path, students);

  bench::NoPerson person;
  StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.studentCount = records;

  const double plain = bench::MedianSeconds(runs, [&] { bench::PlainReadAndWrite(path); });
  const double refresh = bench::MedianSeconds(runs, [&] { pv::RefreshAllAges(session); });
  // Each run starts from the file with its temporarily deleted students still
  // holding classes (the writing is timed, the file's making is not).
  std::vector<double> clearing;
  for (int i = 0; i < runs; ++i) {
    Write(path, students);
    clearing.push_back(bench::MedianSeconds(1, [&] { pv::ClearTemporarilyDeletedClasses(session); }));
  }
  std::sort(clearing.begin(), clearing.end());
  const double clear = clearing[clearing.size() / 2];

  std::printf("STUDENTS.DAT, %ld records of 600 bytes, median of %d runs\n", records, runs);
  std::printf("  plain sequential read and write       : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  Refresh: every age stored again       : %8.2f ms  ratio %.2f\n", refresh * 1e3, refresh / plain);
  std::printf("  load: classes of deleted students     : %8.2f ms  ratio %.2f\n", clear * 1e3, clear / plain);
  std::filesystem::remove(path);
  if (!data.folder.empty()) std::filesystem::remove_all(folder);
  return 0;
}
