// The attendance window's sweeps on a school's data: Initialize All Classes
// (every sheet made afresh from the students' classes and ATTEND.DAT written
// once), the Perfect Attendance list, and the roster attendance sheets of
// every class to a printer that keeps nothing; beside one plain read of
// STUDENTS.DAT, CLASS.DAT and ATTEND.DAT (and a plain write of ATTEND.DAT for
// Initialize) in the same run. The student file is read a fixed number of
// times per command, never once per class.
//   attendance_bench --data DATA_FOLDER [RUNS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPrinter.h"
#include "BenchSupport.h"
#include "attendance/AttendanceCommands.h"
#include "attendance/AttendanceFiles.h"
#include "attendance/AttendanceReports.h"
#include "attendance/AttendanceRoster.h"
#include "attendance/AttendanceSheet.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "records/Session.h"

namespace {

std::string PlainRead(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < all.size();) {
    const ssize_t got = ::read(fd, all.data() + done, std::min<std::size_t>(1 << 20, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return all;
}

void PlainWrite(const std::filesystem::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: attendance_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 5 : std::stoi(data.more[0]);
  const std::filesystem::path folder = bench::CopyToWorkFolder(
      data.folder, {pv::kStudentsFile.name, pv::kClassFile.name, pv::kAttendFile.name});
  const auto students = folder / pv::kStudentsFile.name;
  const auto classes = folder / pv::kClassFile.name;
  const auto attend = folder / pv::kAttendFile.name;
  const long studentCount = bench::RecordsIn(students, pv::kStudentRecordLength);
  const long classCount = bench::RecordsIn(classes, pv::kClassRecordLength);

  bench::NoPerson person;  // Ok and Yes to every box
  bench::StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.settings.locationNumber = 1;
  bench::NullPrinter printer;
  session.printer = &printer;
  session.print.chosenFont = session.print.defaultFont = "Courier New";
  session.print.chosenFontSize = 10;

  pv::AttendanceFiles files;
  if (!pv::OpenAttendanceFiles(session, files)) return 1;
  const double plainRead = bench::MedianSeconds(runs, [&] {
    PlainRead(students);
    PlainRead(classes);
    PlainRead(attend);
  });
  const double plainReadWrite = bench::MedianSeconds(runs, [&] {
    PlainRead(students);
    PlainRead(classes);
    PlainWrite(attend, PlainRead(attend));
  });
  // Perfect Attendance on the school's own marks, before Initialize blanks them.
  std::size_t listed = 0;
  const double perfect = bench::MedianSeconds(runs, [&] {
    std::vector<std::string> lines;
    pv::PerfectAttendance(session, files, false, lines);
    listed = lines.size();
  });
  const double initialize = bench::MedianSeconds(runs, [&] { pv::InitializeAllSheets(session, files); });
  pv::CloseAttendanceFiles(session, files);

  std::vector<int> all;
  for (int n = 1; n <= classCount; ++n) all.push_back(n);
  printer.jobs = 0;
  const double rosters = bench::MedianSeconds(runs, [&] {
    pv::PrintAttendanceRosters(session, all, pv::RosterOptions{true, false, true, 9});
  });
  printer.jobs /= runs;

  std::printf("Attendance on a school's data: %ld students, %ld classes, median of %d runs\n", studentCount,
              classCount, runs);
  std::printf("  plain read of STUDENTS, CLASS and ATTEND.DAT     : %8.2f ms (reference)\n", plainRead * 1e3);
  std::printf("  the same, ATTEND.DAT also written and flushed   : %8.2f ms (reference)\n", plainReadWrite * 1e3);
  std::printf("  Initialize All Classes                          : %8.2f ms  ratio %.1f (to read and write)\n",
              initialize * 1e3, initialize / plainReadWrite);
  std::printf("  Perfect Attendance, displayed (%zu lines)    : %8.2f ms  ratio %.1f\n", listed, perfect * 1e3,
              perfect / plainRead);
  std::printf("  roster sheets of all classes (%d jobs)        : %8.2f ms  ratio %.1f\n", printer.jobs,
              rosters * 1e3, rosters / plainRead);
  std::filesystem::remove_all(folder);
  return 0;
}
