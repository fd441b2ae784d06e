// The Lists window's heaviest work on a school's data: printed master list 1
// of every student and the All Info copy, each from one read of STUDENTS.DAT,
// and the rosters of every class to a printer that keeps nothing (one command:
// CLASS.DAT and STUDENTS.DAT each read once); beside one plain read of
// STUDENTS.DAT and CLASS.DAT in the same run.
//   lists_bench --data DATA_FOLDER [RUNS]

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPrinter.h"
#include "BenchSupport.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "records/Session.h"
#include "reports/ClassRosters.h"
#include "reports/MasterListPrint.h"

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: lists_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 5 : std::stoi(data.more[0]);
  const std::filesystem::path folder =
      bench::CopyToWorkFolder(data.folder, {pv::kStudentsFile.name, pv::kClassFile.name});
  const long studentCount = bench::RecordsIn(folder / pv::kStudentsFile.name, pv::kStudentRecordLength);
  const long classCount = bench::RecordsIn(folder / pv::kClassFile.name, pv::kClassRecordLength);

  bench::NoPerson person;  // Ok to every box: no blank lines
  bench::StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.settings.locationNumber = 1;
  bench::NullPrinter printer;
  session.printer = &printer;
  session.print.chosenFont = session.print.defaultFont = "Courier New";
  session.print.chosenFontSize = 10;

  const double plain = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(folder / pv::kStudentsFile.name);
    bench::PlainRead(folder / pv::kClassFile.name);
  });
  const double list1 = bench::MedianSeconds(runs, [&] { pv::PrintMasterList(session, 1, std::nullopt, {}); });
  std::size_t copied = 0;
  const double allInfo = bench::MedianSeconds(runs, [&] {
    const std::vector<pv::StudentRecord> students = pv::ReadStudentsInNameOrder(session, "bench");
    copied = pv::AllInfoText(students, 0, person.progress()).size();
  });
  std::vector<int> classes;
  for (int n = 1; n <= classCount; ++n) classes.push_back(n);
  printer.jobs = 0;
  const double rosters = bench::MedianSeconds(1, [&] { pv::PrintRosters(session, 1, classes); });

  std::printf("Lists on a school's data: %ld students, %ld classes, median of %d runs\n", studentCount, classCount,
              runs);
  std::printf("  plain read of STUDENTS.DAT and CLASS.DAT  : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  master list 1 of every student, printed   : %8.2f ms  ratio %.1f\n", list1 * 1e3, list1 / plain);
  std::printf("  All Info copy of every student (%zu bytes): %8.2f ms  ratio %.1f\n", copied, allInfo * 1e3,
              allInfo / plain);
  std::printf("  rosters of all classes, one pass (%d jobs) : %8.2f ms  ratio %.1f\n", printer.jobs, rosters * 1e3,
              rosters / plain);
  std::filesystem::remove_all(folder);
  return 0;
}
