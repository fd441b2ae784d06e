// The income ledgers on the largest school the data tool makes (about 230,000
// transactions): the master ledger's print lines, a monthly audit with its
// summary, the Master Apportionment Report, and the master ledger's largest
// Display Range part shown in the grid (a table view fed by the ledger model,
// laid out and painted); each beside one plain sequential read of TRANS.DAT in
// the same run. Goals: at most 2 for the first three, at most 3 for the grid.
//   ledgers_bench [--data DATA_FOLDER] [RUNS]
// Without a folder the school is made first, in a folder of its own.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "classes/ClassRecord.h"
#include "dataset/DataSet.h"
#include "ledgers/ApportionReports.h"
#include "ledgers/IncomeLedger.h"
#include "ledgers/QtLedgerModel.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Session.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

// The physical reference: TRANS.DAT read whole with plain system calls.
std::size_t PlainRead(const std::filesystem::path& path) {
  const std::size_t chunk = 1 << 20;
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  std::size_t done = 0;
  while (done < all.size()) {
    const ssize_t got = ::read(fd, all.data() + done, std::min(chunk, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return done;
}

// The same read through one reused megabyte: the floor of a reader that never
// holds the file whole.
std::size_t PlainChunkedRead(const std::filesystem::path& path) {
  static std::string buffer(1 << 20, '\0');
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return done;
}

struct Work {
  bench::NoPerson person;
  StillClock clock;
  pv::Session session{person, clock};
  pv::LedgerCategoryLabels labels;
  std::size_t sink = 0;  // keeps the lines from being optimised away

  explicit Work(const std::filesystem::path& folder) {
    session.dataFolder = folder;
    labels = pv::LoadLedgerCategoryLabels(session, "bench");
  }

  void masterLedger() {
    pv::Money running;
    pv::TransFileSource(session, "bench")(pv::kEveryTransaction, [&](std::int64_t n, const pv::TransactionRecord& r) {
      if (pv::IsVoided(r) || !pv::InLedgerCategories(r.CategoryNumber)) return;
      running += r.AllocatedAmount;
      sink += pv::MasterLedgerLine(n, r, labels, running).size();
    });
  }

  void monthlyAudit(const std::string& month) {
    std::string refusal;
    const pv::AuditRequest request = *pv::MonthlyAudit(month, refusal);
    pv::IncomeSums sums;
    pv::Money running;
    const pv::AccountNames names({}, {});
    pv::TransFileSource(session, "bench")(pv::kEveryTransaction, [&](std::int64_t n, const pv::TransactionRecord& r) {
      if (pv::IsVoided(r) || !pv::InLedgerCategories(r.CategoryNumber) || !pv::InAudit(request, n, r)) return;
      running += r.AllocatedAmount;
      sums.add(r);
      sink += pv::AuditLine(n, r, labels, names.of(r.AccountCode), running).size();
    });
    for (const std::string& line : pv::AuditSummaryLines(sums, labels, "Monthly Audit - Month " + month, 1))
      sink += line.size();
  }

  void masterApportionment(std::int64_t classCount) {
    const std::vector<pv::ClassMonths> sums =
        pv::MasterApportionment(pv::TransFileSource(session, "bench"), classCount);
    for (std::size_t c = 1; c < sums.size(); ++c) sink += pv::MasterApportionmentAmounts(sums[c]).size();
  }

  void gridPart(QTableView& view, pv::QtLedgerModel& model) {
    // As the window does it: the count, then the part's records.
    pv::CountIncome(session, "bench");
    const pv::TransactionSource source = pv::TransFileSource(session, "bench");
    pv::TransactionRange largest{};
    for (const pv::TransactionRange& r : pv::DisplayRanges(session.transactionCount))
      if (r.to - r.from > largest.to - largest.from) largest = r;
    model.setRows(pv::CollectTransactions(source, largest, [](std::int64_t, const pv::TransactionRecord&) { return true; }),
                  labels);
    sink += model.total().tenThousandths != 0;
    view.grab();  // laid out and painted
    QApplication::processEvents();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  int runs = 5;
  if (!data.more.empty()) runs = std::stoi(data.more[0]);
  else if (data.folder.empty() && argc >= 2) runs = std::stoi(argv[1]);
  std::filesystem::path folder;
  std::filesystem::path made;
  if (data.folder.empty()) {
    made = bench::CopyToWorkFolder(std::filesystem::temp_directory_path(), {});
    pv::DataSetRequest request;
    request.size = {32000, 10000, 2000};
    request.today = pv::DayFromCivil({2026, 12, 12});
    pv::WriteDataFolder(made, request);
    folder = made;
  } else {
    folder = bench::CopyToWorkFolder(data.folder, {pv::kTransFile.name, pv::kClassFile.name,
                                                   pv::kMonthsFile.name, pv::kNonStudentCategoriesFile.name});
  }
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const std::filesystem::path trans = folder / pv::kTransFile.name;
  const long count = bench::RecordsIn(trans, pv::kTransactionRecordLength);
  const long classes = bench::RecordsIn(folder / pv::kClassFile.name, pv::kClassRecordLength);
  Work work(folder);

  QTableView view;
  pv::QtLedgerModel model;
  view.setModel(&model);
  view.verticalHeader()->hide();
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 2);
  view.resize(960, 460);
  view.show();

  std::size_t bytes = 0;
  const double plain = bench::MedianSeconds(runs, [&] { bytes += PlainRead(trans); });
  const double chunked = bench::MedianSeconds(runs, [&] { bytes += PlainChunkedRead(trans); });
  const double master = bench::MedianSeconds(runs, [&] { work.masterLedger(); });
  const double audit = bench::MedianSeconds(runs, [&] { work.monthlyAudit("10"); });
  const double apportion = bench::MedianSeconds(runs, [&] { work.masterApportionment(classes); });
  const double grid = bench::MedianSeconds(runs, [&] { work.gridPart(view, model); });

  std::printf("Income ledgers on a school's TRANS.DAT: %ld transactions, %ld classes, median of %d runs\n", count,
              classes, runs);
  std::printf("  plain sequential read of TRANS.DAT, whole: %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  the same through a reused megabyte        : %8.2f ms (second reference)\n", chunked * 1e3);
  const auto line = [&](const char* what, double seconds, const char* goal) {
    std::printf("  %-42s: %8.2f ms  ratio %.2f (goal %s; %.2f to the second reference)\n", what, seconds * 1e3,
                seconds / plain, goal, seconds / chunked);
  };
  line("master ledger, every print line", master, "2");
  line("monthly audit (October) with its summary", audit, "2");
  line("Master Apportionment Report", apportion, "2");
  line("largest Display Range part in the grid", grid, "3");
  std::printf("  (the grid's part: %d rows)\n", model.rowCount());
  if (work.sink == 0 || bytes == 0) std::printf("  (nothing was made)\n");
  std::filesystem::remove_all(folder);
  return 0;
}
