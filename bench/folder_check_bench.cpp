// The folder check on the largest school the data tool makes (32,000
// students, 10,000 families, 2,000 classes, a ledger for every account and
// hundreds of thousands of transactions), or on the data folder given;
// beside a plain read of every file of the folder in the same run.
//   folder_check_bench [--data DATA_FOLDER [RUNS]]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchSupport.h"
#include "dataset/DataSet.h"
#include "dataset/FolderCheck.h"
#include "records/FileNames.h"

namespace {

// The physical reference: every file of the folder read whole.
std::size_t ReadEveryFile(const std::filesystem::path& folder) {
  std::size_t bytes = 0;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(item.path(), std::ios::binary);
    bytes += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()).size();
  }
  return bytes;
}

std::uintmax_t Records(const std::filesystem::path& folder, const pv::FileName& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(folder / file.name, ec);
  return ec ? 0 : size / file.recordLength;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  std::filesystem::path folder = data.folder;
  const int runs = data.more.empty() ? 3 : std::stoi(data.more.front());
  const bool made = folder.empty();
  if (made) {
    // The check only reads the folder, so it works on the one it makes.
    folder = std::filesystem::temp_directory_path() / "pavolistra-check-bench";
    std::filesystem::remove_all(folder);
    pv::WriteDataFolder(folder, {{32000, 10000, 2000}, 1, pv::DayFromCivil({2026, 12, 12})});
  }

  std::size_t problems = 0;
  const double check = bench::MedianSeconds(runs, [&] { problems = pv::CheckDataFolder(folder).size(); });
  std::size_t bytes = 0;
  const double read = bench::MedianSeconds(runs, [&] { bytes = ReadEveryFile(folder); });
  std::printf("Folder check: %ju students, %ju families, %ju classes, %ju transactions, median of %d runs\n",
              Records(folder, pv::kStudentsFile), Records(folder, pv::kFamilyFile), Records(folder, pv::kClassFile),
              Records(folder, pv::kTransFile), runs);
  const std::string reference = "every file read whole (" + std::to_string(bytes) + " bytes)";
  const std::string checked = "the check (" + std::to_string(problems) + " problem lines)";
  std::printf("  %-38s: %8.2f ms (reference)\n", reference.c_str(), read * 1e3);
  std::printf("  %-38s: %8.2f ms  ratio %.2f\n", checked.c_str(), check * 1e3, check / read);
  if (made) std::filesystem::remove_all(folder);
  return problems == 0 ? 0 : 1;
}
