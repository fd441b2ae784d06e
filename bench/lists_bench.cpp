// The Lists window's heaviest work on a school's data: printed master list 1
// of every student and the All Info copy, each from one read of STUDENTS.DAT,
// and the rosters of every class to a printer that keeps nothing (one command:
// CLASS.DAT and STUDENTS.DAT each read once); beside one plain read of
// STUDENTS.DAT and CLASS.DAT in the same run.
//   lists_bench --data DATA_FOLDER [RUNS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "records/Session.h"
#include "reports/ClassRosters.h"
#include "reports/MasterListPrint.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

// A fixed-pitch printer that measures and keeps nothing but a count.
class NullPrinter : public pv::Printer {
 public:
  std::vector<std::string> fonts() override { return {"Courier New"}; }
  std::string currentFont() override { return "Courier New"; }
  void setFont(const std::string& name, double size) override { font_ = name; size_ = size; }
  void setBold(bool bold) override { bold_ = bold; }
  void setUnderline(bool) override {}
  std::string fontName() const override { return font_; }
  double fontSize() const override { return size_; }
  bool bold() const override { return bold_; }
  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * averageCharWidth(); }
  int lineHeight() override { return static_cast<int>(size_ * 24); }
  int averageCharWidth() override { return static_cast<int>(size_ * 12); }
  int pageWidth() override { return 12240; }
  int pageHeight() override { return 15840; }
  int printableTop() override { return 0; }
  void drawText(int, int, std::string_view text) override { characters += text.size(); }
  void drawLine(int, int, int, int) override {}
  int page() const override { return page_; }
  std::size_t characters = 0;
  int jobs = 0;

 protected:
  void ejectPage() override { ++page_; }
  void finishJob() override {
    ++jobs;
    page_ = 1;
  }

 private:
  std::string font_ = "Courier New";
  double size_ = 10;
  bool bold_ = false;
  int page_ = 1;
};

void PlainRead(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < all.size();) {
    const ssize_t got = ::read(fd, all.data() + done, std::min<std::size_t>(1 << 20, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
}

}  // namespace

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
  StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.settings.locationNumber = 1;
  NullPrinter printer;
  session.printer = &printer;
  session.print.chosenFont = session.print.defaultFont = "Courier New";
  session.print.chosenFontSize = 10;

  const double plain = bench::MedianSeconds(runs, [&] {
    PlainRead(folder / pv::kStudentsFile.name);
    PlainRead(folder / pv::kClassFile.name);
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
