// The Query window's and the other lists' heaviest work on a school's data:
// query 3 over TRANS.DAT, the class payment analysis for the smallest and the
// largest class (TRANS.DAT read once, so the time stays flat in class size),
// query 8 over every account ledger, ASCII export 2, and Who's Not Here
// against an earlier year of the same size; each beside one plain read of the
// same files in the same run.
//   query_bench --data DATA_FOLDER [RUNS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchPrinter.h"
#include "BenchSupport.h"
#include "billing/TransactionRecord.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "records/Session.h"
#include "reports/CategoryAnalysis.h"
#include "reports/MasterLists.h"
#include "reports/QuerySearches.h"
#include "reports/TextExports.h"
#include "reports/WhosNotHere.h"

namespace {

// Yes to every question, Ok to every box, and the answer set for input boxes.
class YesPerson : public pv::Dialogs {
 public:
  // A question with Yes and No buttons gets answerYesNo, which main switches to No only around
  // ASCII 2; every other box gets Ok.
  pv::Answer show(const pv::MessageBox& box) override {
    return box.buttons == pv::Buttons::YesNo || box.buttons == pv::Buttons::YesNoCancel ? answerYesNo : pv::Answer::Ok;
  }
  // Always yields a value, never nullopt: the current answer, which main sets to a class number
  // before each payment analysis and to a year name before Who's Not Here.
  std::optional<std::string> input(const pv::InputBox&) override { return answer; }
  void beep() override {}
  pv::Progress& progress() override { return progress_; }
  void setBusyPointer(bool) override {}
  std::string answer;
  pv::Answer answerYesNo = pv::Answer::Yes;

 private:
  // The progress object handed out by progress(), kept for the object's lifetime.
  pv::UnseenProgress progress_;
};

// The reference for ASCII 2: size bytes of 'x' written in one call to a truncated file, then
// flushed with fsync, so the export is compared with writing the same byte count to disk.
void PlainWriteAndFlush(const std::filesystem::path& path, std::size_t size) {
  const std::string bytes(size, 'x');
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (::write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
  ::fsync(fd);
  ::close(fd);
}

// Traced on a name such as "FM0042.DAT": it starts with "FM", is not STUDENTS.DAT, ends in ".DAT",
// has 10 characters (more than 6) and its third character '0' is a digit, so it counts as a
// ledger; "FAMILY.DAT" fails at the prefix.
bool IsLedger(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return (name.rfind("ST", 0) == 0 || name.rfind("FM", 0) == 0) && name != "STUDENTS.DAT" &&
         path.extension() == ".DAT" && name.size() > 6 && name[2] >= '0' && name[2] <= '9';
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: query_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 5 : std::stoi(data.more[0]);
  // The program folder: this year (a copy of the data folder) and an earlier
  // year of the same size.
  std::string pattern = (std::filesystem::temp_directory_path() / "pavolistra-query-XXXXXX").string();
  // mkdtemp replaces the XXXXXX with a unique name and creates the folder; on failure the run ends
  // before anything is copied.
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path program = pattern;
  // The two year folders carry the names given to settings.yearName and settings.yearNames below.
  const std::filesystem::path folder = program / "2026-27" / "STUDIO1";
  const std::filesystem::path earlier = program / "2025-26" / "STUDIO1";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(earlier);
  std::vector<std::filesystem::path> ledgers;
  // Only regular files at the top of the data folder are copied; ledger paths are kept in the copy
  // so the ledger reference reads the same files query 8 reads.
  for (const auto& entry : std::filesystem::directory_iterator(data.folder)) {
    if (!entry.is_regular_file()) continue;
    std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    if (IsLedger(entry.path())) ledgers.push_back(folder / entry.path().filename());
  }
  // The earlier year holds a byte-for-byte copy of this year's STUDENTS.DAT, which makes it the
  // same size.
  std::filesystem::copy_file(folder / pv::kStudentsFile.name, earlier / pv::kStudentsFile.name);
  const std::filesystem::path students = folder / pv::kStudentsFile.name;
  const std::filesystem::path families = folder / pv::kFamilyFile.name;
  const std::filesystem::path trans = folder / pv::kTransFile.name;
  const std::filesystem::path classes = folder / pv::kClassFile.name;

  YesPerson person;
  bench::StillClock clock;
  pv::Session session(person, clock);
  session.settings.programFolder = program.string();
  session.settings.yearName = "2026-27";
  session.settings.locationNumber = 1;
  session.settings.yearNames = {"2026-27", "2025-26"};
  session.dataFolder = pv::ComputeDataFolder(session.settings);
  bench::NullPrinter printer;
  session.printer = &printer;
  session.print.chosenFont = session.print.defaultFont = "Courier New";
  session.print.chosenFontSize = 10;
  const long studentCount = bench::RecordsIn(students, pv::kStudentRecordLength);
  const long transactionCount = bench::RecordsIn(trans, pv::kTransactionRecordLength);

  // Query 3: every transaction whose reference holds "1".
  const double plainTrans = bench::MedianSeconds(runs, [&] { bench::PlainRead(trans); });
  std::size_t found = 0;
  const double query3 = bench::MedianSeconds(runs, [&] {
    found = pv::TransactionSearchLines(session, pv::kCheckNumber, "1").size();
  });

  // The class payment analysis: the smallest and the largest class taken.
  std::map<int, long> sizes;
  // Counts students per class number over slots 1 to 15; a student whose class 7 sits in slot 3
  // adds one to sizes[7]. A class held in two slots by one student is counted twice.
  for (const pv::StudentRecord& s : pv::ReadStudents(session, "bench"))
    for (int slot = 1; slot <= 15; ++slot)
      if (s.classSlots[static_cast<std::size_t>(slot)] > 0) ++sizes[s.classSlots[static_cast<std::size_t>(slot)]];
  // The map runs in ascending class number and the comparisons are strict, so among equal sizes
  // the lowest class number wins; with no classes at all both stay 0.
  int smallest = 0, largest = 0;
  for (const auto& [n, size] : sizes) {
    if (smallest == 0 || size < sizes[smallest]) smallest = n;
    if (largest == 0 || size > sizes[largest]) largest = n;
  }
  const double plainClass = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(trans);
    bench::PlainRead(students);
    bench::PlainRead(classes);
  });
  const pv::AnalysedCategory category{1, "01 Tuition"};
  // person.answer is set before the timed calls, so any input box they show receives this class
  // number.
  auto analysis = [&](int classNumber) {
    person.answer = std::to_string(classNumber);
    return bench::MedianSeconds(runs, [&] { pv::ClassPaymentAnalysis(session, category, true); });
  };
  // Both classes are measured against the same reference, so matching ratios show the time staying
  // flat in class size.
  const double small = analysis(smallest);
  const double large = analysis(largest);

  // Query 8 over every ledger.
  const double plainLedgers = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(students);
    bench::PlainRead(families);
    for (const auto& ledger : ledgers) bench::PlainRead(ledger);
  });
  const double query8 = bench::MedianSeconds(runs, [&] { pv::LedgerPostingAnalysis(session, "Shoes", true); });

  // ASCII 2 (temporarily deleted students left out).
  person.answerYesNo = pv::Answer::No;
  const double ascii2 = bench::MedianSeconds(runs, [&] { pv::MakeAscii(session, 2); });
  // The reference below writes exactly as many bytes as this export produced in the copied data
  // folder.
  const std::size_t written = std::filesystem::file_size(folder / "STUDENT2.TXT");
  const double plainAscii = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(students);
    // Written under the program folder so that the final remove_all deletes it.
    PlainWriteAndFlush(program / "plain.txt", written);
  });
  // Restored so later questions are answered Yes again.
  person.answerYesNo = pv::Answer::Yes;

  // Who's Not Here against the earlier year.
  person.answer = "2025-26";
  const double plainYears = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(students);
    bench::PlainRead(earlier / pv::kStudentsFile.name);
  });
  person.answerYesNo = pv::Answer::Yes;
  std::size_t listed = 0;
  const double notHere = bench::MedianSeconds(runs, [&] { listed = pv::WhosNotHere(session).size(); });

  // Each ratio divides a measurement by the reference taken in the same run on the same copied
  // files.
  std::printf("Query and other lists on a school's data: %ld students, %ld transactions, %zu ledgers, median of %d runs\n",
              studentCount, transactionCount, ledgers.size(), runs);
  std::printf("  plain read of TRANS.DAT                        : %8.2f ms (reference)\n", plainTrans * 1e3);
  std::printf("  query 3, reference \"1\" (%zu lines)            : %8.2f ms  ratio %.1f\n", found, query3 * 1e3,
              query3 / plainTrans);
  std::printf("  plain read of TRANS.DAT, STUDENTS.DAT, CLASS.DAT: %8.2f ms (reference)\n", plainClass * 1e3);
  std::printf("  class payment analysis, class of %4ld         : %8.2f ms  ratio %.1f\n", sizes[smallest], small * 1e3,
              small / plainClass);
  std::printf("  class payment analysis, class of %4ld         : %8.2f ms  ratio %.1f\n", sizes[largest], large * 1e3,
              large / plainClass);
  std::printf("  plain read of STUDENTS.DAT, FAMILY.DAT, ledgers: %8.2f ms (reference)\n", plainLedgers * 1e3);
  std::printf("  query 8 over every ledger, printed             : %8.2f ms  ratio %.1f\n", query8 * 1e3,
              query8 / plainLedgers);
  std::printf("  plain read of STUDENTS.DAT, write+flush of %zu bytes: %8.2f ms (reference)\n", written,
              plainAscii * 1e3);
  std::printf("  ASCII 2 (file and clipboard text)              : %8.2f ms  ratio %.1f\n", ascii2 * 1e3,
              ascii2 / plainAscii);
  std::printf("  plain read of both years' STUDENTS.DAT         : %8.2f ms (reference)\n", plainYears * 1e3);
  std::printf("  Who's Not Here, same-size year (%zu lines)      : %8.2f ms  ratio %.1f\n", listed, notHere * 1e3,
              notHere / plainYears);
  // Removes both year folders, every copied file and plain.txt; the given data folder itself is
  // never written to.
  std::filesystem::remove_all(program);
  return 0;
}
