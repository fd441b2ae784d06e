// Loading the class line table (read CLASS.DAT, build every class list line,
// sort them into chronological order) for a 2,000-class school, beside a plain
// sequential read of the same file in the same run.
//   class_lines_bench [FOLDER] [CLASSES] [RUNS]
//   class_lines_bench --data DATA_FOLDER [RUNS]   (a copy of that CLASS.DAT)
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "classes/ClassFile.h"
#include "classes/ClassLines.h"
#include "records/Clock.h"
#include "records/MoneyText.h"
#include "records/Session.h"

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  // With --data the benchmark works on a fresh copy of that folder's CLASS.DAT. Otherwise it uses
  // argv[1] or a fixed temporary folder. This test comes first because argv[1] is then "--data".
  std::filesystem::path folder = !data.folder.empty() ? bench::CopyToWorkFolder(data.folder, {"CLASS.DAT"})
                                 : argc > 1 ? argv[1]
                                            : std::filesystem::temp_directory_path() / "pavolistra-class-lines-bench";
  const auto path = folder / "CLASS.DAT";
  // With --data the class count is the copy's size divided by the record length, so the printed
  // count matches the school's file.
  const int count = !data.folder.empty() ? static_cast<int>(bench::RecordsIn(path, pv::kClassRecordLength))
                    : argc > 2           ? std::stoi(argv[2])
                                         : 2000;
  const int runs = !data.folder.empty() ? (data.more.empty() ? 9 : std::stoi(data.more[0]))
                   : argc > 3           ? std::stoi(argv[3])
                                        : 9;
  std::filesystem::create_directories(folder);
  // The file is made only without --data, and is written whole over any earlier one.
  if (data.folder.empty()) {
    const char* times[] = {"9:00A-10:15", "4:30P-5:30", "12:15P-1:00", "6:00P-7:00", "10:30A-11:30"};
    std::string all;
    for (int n = 1; n <= count; ++n) {
      // Days run 1 to 7, and times cycle by (n * 31) % 5. Class 1 gets day 2 and index 1,
      // "4:30P-5:30"; class 2 gets day 3 and index 2, "12:15P-1:00".
      const int day = n % 7 + 1;
      const char* time = times[(n * 31) % 5];
      pv::ClassRecord record;
      record.ClassNumber = pv::ClassNumberText(n);
      record.Day = pv::DayName(day);
      record.Time = pv::StoredClassTime(time);
      record.Description = "Ballet " + std::to_string(n % 9);
      record.Teacher = "Teacher " + std::to_string(n % 40);
      record.Studio = "Studio " + std::to_string(n % 12 + 1);
      record.ChronoKey = pv::MakeChronoKey(day, time);
      record.EnrolledCount = static_cast<std::int16_t>(n % 30);
      // Only every 17th class (n % 17 == 0) gets 'X'; the rest get the null character.
      record.Extras = pv::MakeExtras(n % 17 ? '\0' : 'X', 60, pv::ParseMoney("45"));
      all += pv::EncodeClassRecord(record);
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(all.data(), 1, all.size(), out);
    std::fclose(out);
  }
  bench::NoPerson person;
  pv::SystemClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;

  // The reference reads the whole file and writes the same bytes back, so CLASS.DAT is unchanged
  // for the table's runs.
  const double plain = bench::MedianSeconds(runs, [&] { bench::PlainReadAndWrite(path); });
  std::size_t lines = 0;
  const double table = bench::MedianSeconds(runs, [&] {
    // The last run's pick-list size is kept and printed, so the table's result is used.
    lines = pv::BuildClassLineTable(pv::ReadAllClasses(session, "bench"), true).pickList.size();
  });
  std::printf("CLASS.DAT, %d classes of 80 bytes, median of %d runs\n", count, runs);
  std::printf("  plain sequential read and write : %8.3f ms (reference)\n", plain * 1e3);
  std::printf("  class line table (%zu lines)    : %8.3f ms  ratio %.1f\n", lines, table * 1e3, table / plain);
  // Only the copied folder is removed; a made folder stays and is rewritten on the next run.
  if (!data.folder.empty()) std::filesystem::remove_all(folder);
  return 0;
}
