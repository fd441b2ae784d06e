// Accounts receivable on a school's data: the Master AR List of every
// account over all twenty categories, beside one plain read of STUDENTS.DAT
// and FAMILY.DAT in the same run; and a statement run of every account with a
// balance to a printer that keeps nothing, each a print document of its own
// with its previous statement written back, given per account.
//   receivables_bench --data DATA_FOLDER [RUNS]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPrinter.h"
#include "BenchSupport.h"
#include "billing/Balances.h"
#include "receivables/ReceivableLists.h"
#include "receivables/StatementPrinting.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Printer.h"
#include "records/Session.h"

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: receivables_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 5 : std::stoi(data.more[0]);
  const std::filesystem::path folder =
      bench::CopyToWorkFolder(data.folder, {pv::kStudentsFile.name, pv::kFamilyFile.name});
  const long studentCount = bench::RecordsIn(folder / pv::kStudentsFile.name, pv::kStudentRecordLength);
  const long familyCount = bench::RecordsIn(folder / pv::kFamilyFile.name, pv::kFamilyRecordLength);

  bench::NoPerson person;
  bench::StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.settings.programFolder = folder.string();
  session.settings.locationNumber = 1;
  bench::NullPrinter printer;
  session.printer = &printer;

  pv::CategoryChoice all{};
  for (int c = 1; c <= pv::kLastCategory; ++c) all[c] = true;
  pv::CategoryNameLines names;
  for (int c = 1; c <= pv::kLastCategory; ++c) names[c] = "01 TUITION  ";

  const double plain = bench::MedianSeconds(runs, [&] {
    bench::PlainRead(folder / pv::kStudentsFile.name);
    bench::PlainRead(folder / pv::kFamilyFile.name);
  });
  std::size_t listed = 0;
  const double master = bench::MedianSeconds(runs, [&] {
    const pv::ReceivableAccounts accounts = pv::ReadListedAccounts(session, "bench", all);
    listed = pv::MakeMasterDisplay(accounts, all).lines.size();
  });

  pv::StatementRun run;
  run.checked = all;
  run.statementDate = clock.today();
  run.previousLine = true;
  run.pleaseReturn = true;
  pv::StatementsPrinted printed;
  printer.jobs = 0;
  const double statements = bench::MedianSeconds(1, [&] {
    const pv::AccountRecords records = pv::ReadAccountRecords(session, "bench");
    const pv::ReceivableAccounts accounts = pv::MakeReceivableAccounts(records.students, records.families);
    const std::vector<const pv::ReceivableAccount*> taken =
        pv::StatementAccounts(accounts, all, {true, true, true, true});
    printed = pv::PrintStatements(session, records, taken, run, names, {"Courier New", 12});
  });
  const int documents = printed.printed > 0 ? printed.printed : 1;

  std::printf("Accounts receivable on a school's data: %ld students, %ld families, median of %d runs\n",
              studentCount, familyCount, runs);
  std::printf("  plain read of STUDENTS.DAT and FAMILY.DAT     : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  Master AR List, all categories (%zu lines)  : %8.2f ms  ratio %.1f (goal: at most 2)\n", listed,
              master * 1e3, master / plain);
  std::printf("  statement run of every account (%d documents): %8.2f ms  %.1f us per account\n", printer.jobs,
              statements * 1e3, statements * 1e6 / documents);
  std::filesystem::remove_all(folder);
  return 0;
}
