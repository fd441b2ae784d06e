// Opening an account ledger and posting one charge, on the largest school the
// data tool makes (32,000 students, 10,000 families, about 230,000
// transactions), or on the data folder given; each beside its physical
// reference in the same run:
// - opening the ledger of the account with the most payments (the categories,
//   the account's record, every payment of TRANS.DAT and the ledger file),
//   against one plain read of TRANS.DAT (goal: at most 1.5);
// - posting one charge to that account (record read again and written under
//   its lock, the ledger entry appended), against one plain read and write of
//   the account's record; measured on a school of 3,200 students too, so that
//   the ratio shows whether it grows with the school (goal: flat).
//   posting_bench [--data DATA_FOLDER [RUNS]]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "billing/AccountLedger.h"
#include "billing/Charges.h"
#include "billing/IncomeCategories.h"
#include "billing/TransactionRecord.h"
#include "dataset/DataSet.h"
#include "families/FamilyRecord.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/Session.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

// The family with the most payments, and its record number.
pv::AccountRef BusiestFamily(const std::filesystem::path& folder) {
  const std::string trans = bench::ReadAll(folder / pv::kTransFile.name);
  std::map<std::int16_t, int> payments;
  for (std::size_t at = 0; at + pv::kTransactionRecordLength <= trans.size(); at += pv::kTransactionRecordLength) {
    const pv::TransactionRecord t =
        pv::DecodeTransactionRecord(std::string_view(trans).substr(at, pv::kTransactionRecordLength));
    if (t.AccountCode < 0) ++payments[static_cast<std::int16_t>(-t.AccountCode)];
  }
  std::int16_t busiest = 0;
  for (const auto& [family, count] : payments)
    if (busiest == 0 || count > payments[busiest]) busiest = family;
  const std::string families = bench::ReadAll(folder / pv::kFamilyFile.name);
  for (std::size_t r = 0; (r + 1) * pv::kFamilyRecordLength <= families.size(); ++r)
    if (pv::DecodeFamilyRecord(std::string_view(families).substr(r * pv::kFamilyRecordLength)).FamilyNumber == busiest)
      return {pv::AccountKind::Family, busiest, static_cast<std::int64_t>(r + 1)};
  return {pv::AccountKind::Family, busiest, 1};
}

// The reference of opening: every byte of TRANS.DAT read once with plain
// system calls, a megabyte at a time into one buffer. (Reading the whole file
// into one fresh buffer of its size is far slower here: its first touch of
// every page costs more than the reading.)
std::size_t PlainRead(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string buffer(1 << 20, '\0');
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return done;
}

// The reference of posting: the account's record read and written back.
void PlainRecordReadAndWrite(const std::filesystem::path& path, std::int64_t recordNum) {
  const int fd = ::open(path.c_str(), O_RDWR);
  char record[pv::kFamilyRecordLength];
  const off_t at = static_cast<off_t>((recordNum - 1) * static_cast<std::int64_t>(pv::kFamilyRecordLength));
  if (::pread(fd, record, sizeof record, at) == static_cast<ssize_t>(sizeof record))
    (void)!::pwrite(fd, record, sizeof record, at);
  ::close(fd);
}

struct Figures {
  double open = 0, read = 0, post = 0, record = 0;
  std::size_t rows = 0, transBytes = 0;
  long families = 0;
};

Figures Measure(const std::filesystem::path& folder, int runs) {
  bench::NoPerson person;
  StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.postingDate = clock.today();
  pv::AccountRef account = BusiestFamily(folder);
  Figures f;
  f.families = bench::RecordsIn(folder / pv::kFamilyFile.name, pv::kFamilyRecordLength);
  f.open = bench::MedianSeconds(runs, [&] {
    pv::LoadIncomeCategories(session, "Activate frmAcctLedger");
    pv::ReadAccount(session, "Activate frmAcctLedger", account);
    pv::AccountLedger ledger;
    pv::LoadAccountLedger(session, account, ledger);
    f.rows = ledger.rows.size();
  });
  f.read = bench::MedianSeconds(runs, [&] { f.transBytes = PlainRead(folder / pv::kTransFile.name); });
  const int posts = runs * 20;
  f.post = bench::MedianSeconds(posts, [&] {
    pv::PostCharge(session, "cmdSave_click frmCharge", account, {2, pv::Money::FromCents(100), "Bench", session.postingDate});
  });
  f.record = bench::MedianSeconds(posts, [&] { PlainRecordReadAndWrite(folder / pv::kFamilyFile.name, account.recordNum); });
  return f;
}

void Print(const char* school, const Figures& f) {
  std::printf("%s: %ld families, %zu bytes of TRANS.DAT, the busiest family's ledger %zu rows\n", school, f.families,
              f.transBytes, f.rows);
  std::printf("  %-44s: %8.3f ms (reference)\n", "TRANS.DAT read plainly", f.read * 1e3);
  std::printf("  %-44s: %8.3f ms  ratio %.2f\n", "opening the ledger", f.open * 1e3, f.open / f.read);
  std::printf("  %-44s: %8.3f ms (reference)\n", "the account's record read and written plainly", f.record * 1e3);
  std::printf("  %-44s: %8.3f ms  ratio %.2f\n", "posting one charge", f.post * 1e3, f.post / f.record);
}

std::filesystem::path MadeSchool(const char* name, pv::SchoolSize size) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  pv::WriteDataFolder(folder, {size, 1, pv::DayFromCivil({2026, 12, 12})});
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  const int runs = data.more.empty() ? 5 : std::stoi(data.more.front());
  std::filesystem::path large;
  if (data.folder.empty()) {
    large = MadeSchool("pavolistra-posting-bench", {32000, 10000, 2000});
  } else {
    // Postings write: they work on a copy of the files they touch.
    const pv::AccountRef account = BusiestFamily(data.folder);
    large = bench::CopyToWorkFolder(data.folder, {pv::kFamilyFile.name, pv::kTransFile.name, pv::kMonthsFile.name});
    const std::string ledger = pv::LedgerFileName(account.kind, account.number);
    if (std::filesystem::exists(data.folder / ledger)) std::filesystem::copy_file(data.folder / ledger, large / ledger);
  }
  const std::filesystem::path small = MadeSchool("pavolistra-posting-bench-small", {3200, 1000, 200});
  Print("The school", Measure(large, runs));
  Print("A school of 3,200 students and 1,000 families", Measure(small, runs));
  std::filesystem::remove_all(large);
  std::filesystem::remove_all(small);
  return 0;
}
