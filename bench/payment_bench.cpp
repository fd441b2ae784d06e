// Saving a payment split over three categories, on the largest school the data
// tool makes (32,000 students, 10,000 families, about 230,000 transactions),
// or on the data folder given, beside its physical reference in the same run:
// TRANS.DAT opened and locked as the payment window holds it, and three
// allocations each posted (the family's record read again and written under
// its lock, the record appended), against appending the same three records to
// TRANS.DAT with plain system calls plus one plain read and write of the
// family's record. Measured on a school of 3,200 students too, so that the
// ratio shows whether it grows with TRANS.DAT (goal: flat; no whole-file
// rewrite).
//   payment_bench [--data DATA_FOLDER [RUNS]]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "billing/Payments.h"
#include "billing/TransactionFile.h"
#include "dataset/DataSet.h"
#include "families/FamilyRecord.h"
#include "records/Clock.h"
#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/Session.h"

namespace {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

pv::AccountRef FirstFamily(const std::filesystem::path& folder) {
  const std::string families = bench::ReadAll(folder / pv::kFamilyFile.name);
  const pv::FamilyRecord first = pv::DecodeFamilyRecord(std::string_view(families).substr(0, pv::kFamilyRecordLength));
  return {pv::AccountKind::Family, first.FamilyNumber, 1};
}

pv::Allocation Allocation(pv::Session& session, int category) {
  pv::Allocation a;
  a.date = session.postingDate;
  a.reference = "1017";
  a.total = pv::Money::FromCents(3000);
  a.method = static_cast<std::int16_t>(pv::PaymentMethod::Check);
  a.category = category;
  a.payment = pv::Money::FromCents(1000);
  a.statusAtZero = pv::kZeroBalance;
  return a;
}

// The reference: three records appended and the account's record read and
// written back, with plain system calls.
void PlainPayment(const std::filesystem::path& folder, const std::string& records, std::int64_t recordNum) {
  const int trans = ::open((folder / pv::kTransFile.name).c_str(), O_RDWR);
  const off_t end = ::lseek(trans, 0, SEEK_END);
  (void)!::pwrite(trans, records.data(), records.size(), end);
  ::close(trans);
  const int fd = ::open((folder / pv::kFamilyFile.name).c_str(), O_RDWR);
  char record[pv::kFamilyRecordLength];
  const off_t at = static_cast<off_t>((recordNum - 1) * static_cast<std::int64_t>(pv::kFamilyRecordLength));
  if (::pread(fd, record, sizeof record, at) == static_cast<ssize_t>(sizeof record))
    (void)!::pwrite(fd, record, sizeof record, at);
  ::close(fd);
}

struct Figures {
  double pay = 0, plain = 0;
  std::uintmax_t transBytes = 0;
};

Figures Measure(const std::filesystem::path& folder, int runs) {
  bench::NoPerson person;
  StillClock clock;
  pv::Session session(person, clock);
  session.dataFolder = folder;
  session.postingDate = clock.today();
  pv::AccountRef account = FirstFamily(folder);
  Figures f;
  f.transBytes = std::filesystem::file_size(folder / pv::kTransFile.name);
  const int payments = runs * 20;
  f.pay = bench::MedianSeconds(payments, [&] {
    pv::RecordFile trans;
    pv::FileRoutine(session, "Form Load frmPayment", [&] { pv::OpenAndLockTrans(session, trans); });
    for (int category : {4, 5, 6})
      pv::PostAllocation(session, "cmdSave_Click frmPayment", account, trans, Allocation(session, category));
    trans.close();
  });
  std::string records;
  for (int category : {4, 5, 6})
    records += pv::EncodeTransactionRecord(pv::AllocationRecord(account, Allocation(session, category)));
  f.plain = bench::MedianSeconds(payments, [&] { PlainPayment(folder, records, account.recordNum); });
  return f;
}

void Print(const char* school, const Figures& f) {
  std::printf("%s: %ju bytes of TRANS.DAT\n", school, f.transBytes);
  std::printf("  %-56s: %8.3f ms (reference)\n", "three records appended and the record read and written", f.plain * 1e3);
  std::printf("  %-56s: %8.3f ms  ratio %.2f\n", "a payment over three categories saved", f.pay * 1e3, f.pay / f.plain);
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
  if (data.folder.empty())
    large = MadeSchool("pavolistra-payment-bench", {32000, 10000, 2000});
  else  // Payments write: they work on a copy of the files they touch.
    large = bench::CopyToWorkFolder(data.folder, {pv::kFamilyFile.name, pv::kTransFile.name});
  const std::filesystem::path small = MadeSchool("pavolistra-payment-bench-small", {3200, 1000, 200});
  Print("The school", Measure(large, runs));
  Print("A school of 3,200 students and 1,000 families", Measure(small, runs));
  std::filesystem::remove_all(large);
  std::filesystem::remove_all(small);
  return 0;
}
