// The class list window's work on a school's files, each beside a plain read
// of the file it reads, measured in the same run:
// - the chronological list (displayed and printed), the teacher list (picker,
//   list and totals) and the weekly schedule of the busiest studio (printed),
//   against a plain read of CLASS.DAT, beside the class line table's load
//   (class_lines_bench's work) on the same reference;
// - the fullest class's measurements grid against a plain read of
//   STUDENTS.DAT.
// Prints go to a printer that discards what it is given.
//   class_list_bench --data DATA_FOLDER [RUNS]   (copies of its CLASS.DAT and STUDENTS.DAT)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "classes/ClassFile.h"
#include "classes/ClassLines.h"
#include "classes/ClassListPrint.h"
#include "classes/ClassListing.h"
#include "classes/ClassMeasurements.h"
#include "classes/WeeklySchedule.h"
#include "records/Clock.h"
#include "records/DataFileHold.h"
#include "records/Printer.h"
#include "records/RecordFields.h"
#include "records/Session.h"

namespace {

class DiscardingPrinter : public pv::Printer {
 public:
  std::vector<std::string> fonts() override { return {"Courier New"}; }
  std::string currentFont() override { return "Courier New"; }
  void setFont(const std::string&, double size) override { size_ = size; }
  void setBold(bool) override {}
  void setUnderline(bool) override {}
  std::string fontName() const override { return "Courier New"; }
  double fontSize() const override { return size_; }
  bool bold() const override { return false; }
  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * averageCharWidth(); }
  int lineHeight() override { return static_cast<int>(size_ * 24); }
  int averageCharWidth() override { return static_cast<int>(size_ * 12); }
  int pageWidth() override { return 12240; }
  int pageHeight() override { return 15840; }
  int printableTop() override { return 0; }
  void drawText(int, int, std::string_view text) override { printed += text.size(); }
  void drawLine(int, int, int, int) override {}
  int page() const override { return page_; }
  std::size_t printed = 0;

 protected:
  void ejectPage() override { ++page_; }
  void finishJob() override { page_ = 1; }

 private:
  double size_ = 10;
  int page_ = 1;
};

// The file read whole with plain system calls, a megabyte at a time into one
// reused buffer: the floor of any reading of it.
void PlainRead(const std::filesystem::path& path) {
  static std::string buffer(std::size_t{1} << 20, '\0');
  const int fd = ::open(path.c_str(), O_RDONLY);
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: class_list_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const std::filesystem::path folder = bench::CopyToWorkFolder(data.folder, {"CLASS.DAT", "STUDENTS.DAT"});
  const int runs = data.more.empty() ? 9 : std::stoi(data.more[0]);
  const auto classFile = folder / "CLASS.DAT";
  const auto studentFile = folder / "STUDENTS.DAT";

  bench::NoPerson person;
  pv::SystemClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.settings.locationNames = {"Main Street", "NA", "NA", "NA", "NA"};
  session.settings.locationNumber = 1;
  session.settings.yearName = "2026-27";
  DiscardingPrinter printer;
  session.printer = &printer;
  session.print.chosenFont = session.print.defaultFont = "Courier New";
  session.print.chosenFontSize = 10;

  // The busiest studio, the teacher of most classes and the fullest class.
  const std::vector<pv::ClassRecord> all = pv::ReadAllClasses(session, "bench");
  std::map<std::string, int> studios, teachers;
  int fullest = 1;
  for (std::size_t i = 0; i < all.size(); ++i) {
    ++studios[std::string(pv::TrimBlanks(all[i].Studio))];
    ++teachers[std::string(pv::TrimBlanks(all[i].Teacher))];
    if (all[i].EnrolledCount > all[static_cast<std::size_t>(fullest - 1)].EnrolledCount)
      fullest = static_cast<int>(i) + 1;
  }
  auto most = [](const std::map<std::string, int>& counts) {
    std::string best;
    int n = -1;
    for (const auto& [value, count] : counts)
      if (!value.empty() && count > n) best = value, n = count;
    return best;
  };
  const std::string studio = most(studios);
  const std::string teacher = most(teachers);
  const pv::Calendar calendar = *pv::ParseCalendar(pv::ShippedCalendarText());

  const double classRead = bench::MedianSeconds(runs, [&] { PlainRead(classFile); });
  const double table = bench::MedianSeconds(runs, [&] {
    pv::BuildClassLineTable(pv::ReadAllClasses(session, "bench"), true);
  });
  std::size_t chronoLines = 0;
  const double chrono = bench::MedianSeconds(runs, [&] {
    chronoLines = pv::ChronologicalLines(pv::ReadAllClasses(session, "bench")).size();
  });
  const double chronoPrint = bench::MedianSeconds(runs, [&] {
    pv::PrintChronologicalList(session, pv::ReadAllClasses(session, "bench"));
  });
  std::size_t teacherLines = 0;
  const double teacherList = bench::MedianSeconds(runs, [&] {
    const std::vector<pv::ClassRecord> classes = pv::ReadAllClasses(session, "bench");
    pv::TeacherPicker(classes);
    teacherLines = pv::TeacherLines(classes, teacher).size();
    pv::TotalsOfTeacher(classes, teacher);
  });
  const std::string room = pv::RoomOfStudio(studio);
  const double schedule = bench::MedianSeconds(runs, [&] {
    const std::vector<pv::ClassRecord> classes = pv::ReadAllClasses(session, "bench");
    pv::PrintSchedule(session, pv::BuildSchedule(classes, room, calendar), calendar, room);
  });

  const double studentRead = bench::MedianSeconds(runs, [&] { PlainRead(studentFile); });
  std::size_t rows = 0;
  const double grid = bench::MedianSeconds(runs, [&] {
    pv::StudentFileHold hold(session);
    rows = pv::ReadMeasureGrid(session.studentFile, fullest).size();
  });

  const double tableRatio = table / classRead;
  std::printf("CLASS.DAT, %zu classes, median of %d runs\n", all.size(), runs);
  std::printf("  plain read                                 : %8.3f ms (reference)\n", classRead * 1e3);
  std::printf("  class line table (class_lines_bench's work): %8.3f ms  ratio %.1f\n", table * 1e3, tableRatio);
  auto line = [&](const char* what, double seconds) {
    const double ratio = seconds / classRead;
    std::printf("  %-43s: %8.3f ms  ratio %.1f  (%.2f x the table's)\n", what, seconds * 1e3, ratio,
                ratio / tableRatio);
  };
  line(("chronological list (" + std::to_string(chronoLines) + " lines)").c_str(), chrono);
  line("chronological list printed", chronoPrint);
  line(("teacher list (" + teacher + ", " + std::to_string(teacherLines) + " classes)").c_str(), teacherList);
  line(("weekly schedule of " + studio + ", printed").c_str(), schedule);
  std::printf("STUDENTS.DAT, %.0f students\n", static_cast<double>(std::filesystem::file_size(studentFile)) / 600);
  std::printf("  plain read                                 : %8.3f ms (reference)\n", studentRead * 1e3);
  std::printf("  grid of class %-4d (%3zu students)          : %8.3f ms  ratio %.1f\n", fullest, rows, grid * 1e3,
              grid / studentRead);
  std::filesystem::remove_all(folder);
  return 0;
}
