// The start-up work on a school of 32,000 students, 10,000 families and 2,000
// classes: the tuition and totals pass with both scales in use, which stores
// every age in the same read and write of STUDENTS.DAT; beside a plain
// sequential read and write of STUDENTS.DAT and FAMILY.DAT in the same run.
//   recalculation_bench [FOLDER] [STUDENTS] [FAMILIES] [CLASSES] [RUNS]
//   recalculation_bench --data DATA_FOLDER [RUNS]
// The last works on a copy of a school's data folder: its files as they are
// (a consistent school: nothing to change), and with every age made stale.
// Three further modes let recalculation_syscalls.sh count system calls of the
// work alone and of its reference:
//   recalculation_bench --make FOLDER STUDENTS FAMILIES CLASSES
//   recalculation_bench --once FOLDER
//   recalculation_bench --plain FOLDER   (plain read and write of STUDENTS.DAT and FAMILY.DAT)
//   recalculation_bench --stale FOLDER   (every age in FOLDER's STUDENTS.DAT made stale; not timed)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <vector>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "billing/Recalculation.h"
#include "classes/ClassRecord.h"
#include "families/FamilyRecord.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

std::string Students(long count, long classes) {
  std::string all;
  all.reserve(static_cast<std::size_t>(count) * pv::kStudentRecordLength);
  for (long i = 0; i < count; ++i) {
    pv::StudentRecord student;
    student.StudentNumber = static_cast<std::int16_t>(i + 1);
    student.StudentName = "Student " + std::to_string(i);
    student.BirthDate = pv::DayFromCivil({2000 + static_cast<int>(i % 15), 1 + static_cast<int>(i % 12), 1});
    student.Age = "--";  // stale, so the first sweep has ages to store
    student.Codes = i % 50 == 0 ? "Z" : "A";
    const int taken = static_cast<int>(i % 6);
    for (int slot = 1; slot <= taken; ++slot)
      student.classSlots[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(1 + (i * 7 + slot * 13) % classes);
    student.classSlots[0] = static_cast<std::int16_t>(taken);
    all += pv::EncodeStudentRecord(student);
  }
  return all;
}

std::string Families(long count, long students) {
  std::string all;
  all.reserve(static_cast<std::size_t>(count) * pv::kFamilyRecordLength);
  for (long i = 0; i < count; ++i) {
    pv::FamilyRecord family = pv::NewFamilyRecord("Family " + std::to_string(i), static_cast<std::int16_t>(i + 1), {});
    for (int slot = 1; slot <= 3; ++slot)
      family.Members[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(1 + (i * 3 + slot - 1) % students);
    all += pv::EncodeFamilyRecord(family);
  }
  return all;
}

std::string Classes(long count) {
  std::string all;
  for (long i = 0; i < count; ++i) {
    pv::ClassRecord c;
    c.Description = "Tap";
    c.Extras = pv::MakeExtras(' ', 30 + static_cast<int>(i % 5) * 15, pv::Money::FromCents(6500));
    all += pv::EncodeClassRecord(c);
  }
  return all;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

std::string Scale(int first) {
  std::string text;
  for (int line = 0; line < pv::kScaleLines; ++line) text += std::to_string(first - line) + "\r\n";
  return text;
}

void Make(const std::filesystem::path& folder, long students, long families, long classes) {
  std::filesystem::create_directories(folder);
  Write(folder / pv::kStudentsFile.name, Students(students, classes));
  Write(folder / pv::kFamilyFile.name, Families(families, students));
  Write(folder / pv::kClassFile.name, Classes(classes));
  Write(folder / pv::kTuitionScaleFile.name, Scale(45));
  Write(folder / pv::kTuitionScale2File.name, Scale(12));
}

// The physical floor of a crash-safe rewrite: the file read and written back
// plainly, then flushed to the disk (every write of the pass is flushed, so a
// power cut leaves the old file or the new one).
void Flush(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR);
  ::fsync(fd);
  ::close(fd);
}

void PlainReadWriteAndFlush(const std::filesystem::path& path) {
  bench::PlainReadAndWrite(path);
  Flush(path);
}

// What start-up does after loading the record displays, less the reminder:
// the pass, ages included. The student count is the one the Student Record
// Display's load would have left.
void StartupWork(const std::filesystem::path& folder) {
  bench::NoPerson person;
  StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.studentCount = bench::RecordsIn(folder / pv::kStudentsFile.name, pv::kStudentRecordLength);
  pv::RefreshCalculate(session, pv::RecalculationRun::Startup);
}

// The school's students with every age field stale, so that the first sweep
// has an age to store in each record.
std::string WithStaleAges(std::string students) {
  for (std::size_t at = 0; at + pv::kStudentRecordLength <= students.size(); at += pv::kStudentRecordLength)
    students.replace(at + pv::kAgeOffset, pv::kAgeWidth, "--");
  return students;
}

int OnSchoolData(const bench::DataArgument& data) {
  const int runs = data.more.empty() ? 7 : std::stoi(data.more[0]);
  const std::filesystem::path folder =
      bench::CopyToWorkFolder(data.folder, {pv::kStudentsFile.name, pv::kFamilyFile.name, pv::kClassFile.name,
                                            pv::kTuitionScaleFile.name, pv::kTuitionScale2File.name});
  const auto studentPath = folder / pv::kStudentsFile.name;
  const auto familyPath = folder / pv::kFamilyFile.name;
  const std::string students = bench::ReadAll(studentPath);
  const std::string staleStudents = WithStaleAges(students);
  const long studentCount = bench::RecordsIn(studentPath, pv::kStudentRecordLength);
  const long familyCount = bench::RecordsIn(familyPath, pv::kFamilyRecordLength);
  const long classCount = bench::RecordsIn(folder / pv::kClassFile.name, pv::kClassRecordLength);

  const double plain = bench::MedianSeconds(runs, [&] {
    bench::PlainReadAndWrite(studentPath);
    bench::PlainReadAndWrite(familyPath);
  });
  const double flushed = bench::MedianSeconds(runs, [&] {
    PlainReadWriteAndFlush(studentPath);
    PlainReadWriteAndFlush(familyPath);
  });
  const double asMade = bench::MedianSeconds(runs, [&] { StartupWork(folder); });
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    Write(studentPath, staleStudents);
    Flush(studentPath);  // the stale copy on the disk, outside the time taken
    times.push_back(bench::MedianSeconds(1, [&] { StartupWork(folder); }));
  }
  std::sort(times.begin(), times.end());
  const double stale = times[times.size() / 2];

  std::printf("Start-up ages and recalculation on a school's data: %ld students, %ld families, %ld classes, "
              "median of %d runs\n",
              studentCount, familyCount, classCount, runs);
  std::printf("  plain read and write of both files : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  the same, each file flushed (fsync): %8.2f ms (reference of a crash-safe rewrite)\n",
              flushed * 1e3);
  std::printf("  the folder as it is                : %8.2f ms  ratio %.2f\n", asMade * 1e3, asMade / plain);
  std::printf("  every age stale                    : %8.2f ms  ratio %.2f  (%.2f to the flushed reference)\n",
              stale * 1e3, stale / plain, stale / flushed);
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (!data.folder.empty()) return OnSchoolData(data);
  if (argc >= 3 && std::strcmp(argv[1], "--plain") == 0) {
    bench::PlainReadAndWrite(std::filesystem::path(argv[2]) / pv::kStudentsFile.name);
    bench::PlainReadAndWrite(std::filesystem::path(argv[2]) / pv::kFamilyFile.name);
    return 0;
  }
  if (argc >= 6 && std::strcmp(argv[1], "--make") == 0) {
    Make(argv[2], std::stol(argv[3]), std::stol(argv[4]), std::stol(argv[5]));
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--stale") == 0) {
    const auto path = std::filesystem::path(argv[2]) / pv::kStudentsFile.name;
    Write(path, WithStaleAges(bench::ReadAll(path)));
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--once") == 0) {
    StartupWork(argv[2]);
    return 0;
  }
  std::filesystem::path folder =
      argc > 1 ? argv[1] : std::filesystem::temp_directory_path() / "pavolistra-recalculation-bench";
  const long students = argc > 2 ? std::stol(argv[2]) : 32000;
  const long families = argc > 3 ? std::stol(argv[3]) : 10000;
  const long classes = argc > 4 ? std::stol(argv[4]) : 2000;
  const int runs = argc > 5 ? std::stoi(argv[5]) : 7;
  const auto studentPath = folder / pv::kStudentsFile.name;
  const auto familyPath = folder / pv::kFamilyFile.name;
  Make(folder, students, families, classes);
  const std::string staleStudents = Students(students, classes);
  const std::string staleFamilies = Families(families, students);

  const double plain = bench::MedianSeconds(runs, [&] {
    bench::PlainReadAndWrite(studentPath);
    bench::PlainReadAndWrite(familyPath);
  });
  const double flushed = bench::MedianSeconds(runs, [&] {
    PlainReadWriteAndFlush(studentPath);
    PlainReadWriteAndFlush(familyPath);
  });
  // Every record has something to change: the files are put back as made
  // before each run, outside the time taken.
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    Write(studentPath, staleStudents);
    Write(familyPath, staleFamilies);
    Flush(studentPath);
    Flush(familyPath);
    times.push_back(bench::MedianSeconds(1, [&] { StartupWork(folder); }));
  }
  std::sort(times.begin(), times.end());
  const double changing = times[times.size() / 2];
  // A start-up after another: the pass finds nothing to change.
  const double steady = bench::MedianSeconds(runs, [&] { StartupWork(folder); });

  std::printf("Start-up ages and recalculation: %ld students, %ld families, %ld classes, median of %d runs\n",
              students, families, classes, runs);
  std::printf("  plain read and write of both files : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  the same, each file flushed (fsync): %8.2f ms (reference of a crash-safe rewrite)\n",
              flushed * 1e3);
  std::printf("  every record changed               : %8.2f ms  ratio %.2f  (%.2f to the flushed reference)\n",
              changing * 1e3, changing / plain, changing / flushed);
  std::printf("  nothing to change                  : %8.2f ms  ratio %.2f\n", steady * 1e3, steady / plain);
  std::filesystem::remove_all(folder);
  return 0;
}
