// Labels and record cards on a school's data, to a printer that keeps
// nothing: the class-ordered "All Students-Name, No., One Class" job, class
// labels for classes 1 to the last (the students read once, not once per
// class), and Student Record Cards for every student; beside one plain read of
// STUDENTS.DAT and CLASS.DAT in the same run.
//   labels_bench --data DATA_FOLDER [RUNS]
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchPrinter.h"
#include "BenchSupport.h"
#include "records/FileNames.h"
#include "records/Session.h"
#include "reports/CardDesk.h"
#include "reports/LabelDesk.h"
#include "reports/Labels.h"

namespace {

// Ok to every box; the class range typed into the one input box.
class ClassRangePerson : public bench::NoPerson {
 public:
  std::optional<std::string> input(const pv::InputBox&) override { return range; }
  std::string range;
};

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: labels_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 5 : std::stoi(data.more[0]);
  const std::filesystem::path folder =
      bench::CopyToWorkFolder(data.folder, {pv::kStudentsFile.name, pv::kClassFile.name});
  const long studentCount = bench::RecordsIn(folder / pv::kStudentsFile.name, pv::kStudentRecordLength);
  const long classCount = bench::RecordsIn(folder / pv::kClassFile.name, pv::kClassRecordLength);

  ClassRangePerson person;
  person.range = "1-" + std::to_string(classCount);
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
  pv::LabelDesk desk(session);
  pv::LabelOptions oneClass;
  oneClass.mailing = pv::kOneClass;
  const double byClass = bench::MedianSeconds(runs, [&] { desk.ok(oneClass); });
  const std::size_t oneClassCharacters = printer.characters / static_cast<std::size_t>(runs);

  pv::LabelOptions classLabels;
  classLabels.mailing = -1;
  classLabels.classKind = static_cast<int>(pv::ClassLabelKind::NumberClassNo);
  printer.characters = 0;
  const double range = bench::MedianSeconds(runs, [&] { desk.ok(classLabels); });
  const std::size_t rangeCharacters = printer.characters / static_cast<std::size_t>(runs);

  pv::CardDesk cards(session);
  cards.load();
  printer.jobs = 0;
  const double src = bench::MedianSeconds(runs, [&] { cards.print(4, pv::CardsFor::AllStudents, {}); });

  std::printf("Labels and cards on a school's data: %ld students, %ld classes, median of %d runs\n", studentCount,
              classCount, runs);
  std::printf("  plain read of STUDENTS.DAT and CLASS.DAT : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  One Class labels, by class               : %8.2f ms  ratio %.1f  (%zu characters)\n", byClass * 1e3,
              byClass / plain, oneClassCharacters);
  std::printf("  class labels 1-%-5ld                     : %8.2f ms  ratio %.1f  (%zu characters)\n", classCount,
              range * 1e3, range / plain, rangeCharacters);
  std::printf("  SRC cards for every student              : %8.2f ms  ratio %.1f  (%d jobs)\n", src * 1e3, src / plain,
              printer.jobs / runs);
  std::filesystem::remove_all(folder);
  return 0;
}
