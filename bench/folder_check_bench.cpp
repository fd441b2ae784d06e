// The folder check on a consistent school of 32,000 students (30,000 of them
// in 10,000 families), 2,000 classes, 300,000 payments and a ledger for
// every account; beside a plain read of every file of the folder in the same
// run.
//   folder_check_bench [FOLDER] [RUNS]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchSupport.h"
#include "attendance/AttendanceSheet.h"
#include "billing/LedgerEntry.h"
#include "billing/TransactionRecord.h"
#include "classes/ClassRecord.h"
#include "dataset/FolderCheck.h"
#include "families/FamilyRecord.h"
#include "records/FileNames.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"

namespace {

constexpr int kStudents = 32000;
constexpr int kFamilies = 10000;
constexpr int kClasses = 2000;
constexpr int kPayments = 300000;
constexpr int kAccounts = kFamilies + (kStudents - 3 * kFamilies);

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

// Student i (from 0) takes two classes; students 3f to 3f + 2 are family f + 1,
// the rest pay on their own. Every account has one charge of 100.00 in
// category 1 and pays 25 times 1.00.
void MakeSchool(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const pv::Money charge = pv::Money::FromCents(10000);
  const pv::Money payment = pv::Money::FromCents(100);
  const pv::Money balance = pv::Money::FromCents(10000 - 100 * (kPayments / kAccounts));
  std::vector<std::vector<std::int16_t>> holders(kClasses + 1);
  std::string students;
  for (int i = 0; i < kStudents; ++i) {
    pv::StudentRecord s = pv::NewStudentRecord("Student, " + std::to_string(i), pv::Settings{}, 30000);
    s.StudentNumber = static_cast<std::int16_t>(i + 1);
    const bool member = i < 3 * kFamilies;
    s.FamilyNumber = static_cast<std::int16_t>(member ? i / 3 + 1 : 0);
    const int first = i % kClasses + 1;
    const int second = (i + kClasses / 2) % kClasses + 1;
    s.classSlots = {2, static_cast<std::int16_t>(first), static_cast<std::int16_t>(second)};
    holders[first].push_back(s.StudentNumber);
    holders[second].push_back(s.StudentNumber);
    s.weeklyMinutes = 120;
    if (!member) {
      s.CategoryBalance[1] = balance;
      s.CategoryStatus[1] = '+';
    }
    students += pv::EncodeStudentRecord(s);
  }
  Write(folder / pv::kStudentsFile.name, students);

  std::string families;
  for (int f = 0; f < kFamilies; ++f) {
    pv::FamilyRecord family = pv::NewFamilyRecord("Family, " + std::to_string(f), static_cast<std::int16_t>(f + 1),
                                                  pv::Settings{});
    for (int m = 1; m <= 3; ++m) family.Members[static_cast<std::size_t>(m)] = static_cast<std::int16_t>(3 * f + m);
    family.FamilyClasses = 6;
    family.FamilyMinutes = 360;
    family.CategoryBalance[1] = balance;
    family.CategoryStatus[1] = '+';
    families += pv::EncodeFamilyRecord(family);
  }
  Write(folder / pv::kFamilyFile.name, families);

  std::string classes;
  std::string attend;
  for (int c = 1; c <= kClasses; ++c) {
    pv::ClassRecord record;
    record.ClassNumber = pv::ClassNumberText(c);
    record.Day = pv::DayName(c % 7 + 1);
    record.Time = pv::StoredClassTime("4:00P-5:00");
    record.Description = "Tap";
    record.Studio = "Studio 1";
    record.ChronoKey = pv::MakeChronoKey(c % 7 + 1, "4:00P-5:00");
    record.EnrolledCount = static_cast<std::int16_t>(holders[static_cast<std::size_t>(c)].size());
    record.Extras = pv::MakeExtras('\0', 60, pv::Money::FromCents(4000));
    classes += pv::EncodeClassRecord(record);
    pv::AttendanceSheet sheet = pv::BlankSheet();
    for (std::size_t s = 0; s < holders[static_cast<std::size_t>(c)].size(); ++s)
      sheet.StudentNumbers[s] = holders[static_cast<std::size_t>(c)][s];
    attend += pv::EncodeAttendanceSheet(sheet);
  }
  Write(folder / pv::kClassFile.name, classes);
  Write(folder / pv::kAttendFile.name, attend);

  // Account k (from 0): families first, then the students on their own.
  auto code = [](int k) {
    return k < kFamilies ? pv::FamilyAccountCode(static_cast<std::int16_t>(k + 1))
                         : static_cast<std::int16_t>(3 * kFamilies + (k - kFamilies) + 1);
  };
  const std::string ledger = pv::EncodeLedgerEntry({30000, 1, charge, "Tuition"});
  for (int k = 0; k < kAccounts; ++k) {
    const std::int16_t c = code(k);
    Write(folder / pv::LedgerFileName(c < 0 ? pv::AccountKind::Family : pv::AccountKind::Student,
                                      static_cast<std::int16_t>(c < 0 ? -c : c)),
          ledger);
  }
  std::string trans;
  trans.reserve(static_cast<std::size_t>(kPayments) * pv::kTransactionRecordLength);
  for (int t = 0; t < kPayments; ++t) {
    pv::TransactionRecord record;
    record.PostingDate = 30001;
    record.AccountCode = code(t % kAccounts);
    record.Reference = "Cash";
    record.DocumentTotal = payment;
    record.CategoryNumber = 1;
    record.AllocatedAmount = payment;
    record.PaymentMethod = 4;
    trans += pv::EncodeTransactionRecord(record);
  }
  Write(folder / pv::kTransFile.name, trans);

  pv::TextRecordWriter months;
  for (int c = 1; c <= 20; ++c) months.write({std::string(c < 10 ? "0" : "") + std::to_string(c) + " ---------"});
  for (int c = 1; c <= 20; ++c) months.write({0.0});
  for (int c = 1; c <= 20; ++c) months.write({std::string("V")});
  Write(folder / pv::kMonthsFile.name, months.text());
  Write(folder / pv::kNonStudentCategoriesFile.name, Lines(10, "\"---------\"") + Lines(10, "0"));
  Write(folder / pv::kCodesFile.name, pv::FormatCodes(pv::DefaultCodeTable()));
  Write(folder / pv::kTuitionScaleFile.name, Lines(14, "0"));
  Write(folder / pv::kTuitionScale2File.name, Lines(14, "0"));
}

// The physical reference: every file of the folder read whole.
std::size_t ReadEveryFile(const std::filesystem::path& folder) {
  std::size_t bytes = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(item.path(), std::ios::binary);
    bytes += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()).size();
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "pavolistra-check-bench";
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  std::filesystem::remove_all(folder);
  MakeSchool(folder);

  std::size_t problems = 0;
  const double check = bench::MedianSeconds(runs, [&] { problems = pv::CheckDataFolder(folder).size(); });
  std::size_t bytes = 0;
  const double read = bench::MedianSeconds(runs, [&] { bytes = ReadEveryFile(folder); });
  std::printf("folder check of %d students, %d families, %d classes, %d payments: %.3f s (%zu problem lines)\n",
              kStudents, kFamilies, kClasses, kPayments, check, problems);
  std::printf("reference, every file read whole (%zu bytes): %.3f s\n", bytes, read);
  std::filesystem::remove_all(folder);
  return problems == 0 ? 0 : 1;
}
