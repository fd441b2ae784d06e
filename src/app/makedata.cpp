// pavolistra-makedata: the data tool of the installation.
//   pavolistra-makedata practice PROGRAM_FOLDER [--today YYYY-MM-DD]
//   pavolistra-makedata school PROGRAM_FOLDER YEAR LOCATION [--students N] [--families N]
//                       [--classes N] [--seed N] [--today YYYY-MM-DD]
//   pavolistra-makedata new-year SETTINGS_FILE YEAR [LOCATION]
//   pavolistra-makedata check PROGRAM_FOLDER
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "dataset/DataSet.h"
#include "dataset/EmptyYear.h"
#include "dataset/FolderCheck.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  pavolistra-makedata practice PROGRAM_FOLDER [--today YYYY-MM-DD]\n"
    "  pavolistra-makedata school PROGRAM_FOLDER YEAR LOCATION [--students N] [--families N]\n"
    "                      [--classes N] [--seed N] [--today YYYY-MM-DD]\n"
    "  pavolistra-makedata new-year SETTINGS_FILE YEAR [LOCATION]\n"
    "  pavolistra-makedata check PROGRAM_FOLDER\n";

struct Arguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
};

// Splits the arguments into words and options. Each "--name" takes the argument after it as its
// value, so "school F Y 1 --seed 7" gives four words and {seed: 7}. A "--name" given as the last
// argument stays a word, which makes no command match, so usage is printed.
Arguments Split(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word.rfind("--", 0) == 0 && i + 1 < argc)
      a.options[word.substr(2)] = argv[++i];
    else
      a.words.push_back(word);
  }
  return a;
}

// Returns the --today date when one is given. A value that does not parse as three numbers throws,
// which main reports with exit 1. Otherwise it returns the current day of system_clock, floored to
// whole days.
pv::DayNumber Today(const Arguments& a) {
  auto found = a.options.find("today");
  if (found != a.options.end()) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(found->second.c_str(), "%d-%d-%d", &y, &m, &d) != 3) throw std::invalid_argument("--today");
    return pv::DayFromCivil({y, m, d});
  }
  const auto now = std::chrono::system_clock::now();
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
  return pv::DayFromCivil({static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                           static_cast<int>(static_cast<unsigned>(ymd.day()))});
}

// Returns the fallback when the option is absent. std::stoi throws on a non-number, and main
// catches that and exits with 1.
int Option(const Arguments& a, const std::string& name, int fallback) {
  auto found = a.options.find(name);
  return found == a.options.end() ? fallback : std::stoi(found->second);
}

// Prints each problem that CheckProgramFolder found, or one "consistent" line when there are none.
// Exits with 0 only when the folder has no problems.
int Check(const std::string& folder) {
  const std::vector<std::string> problems = pv::CheckProgramFolder(folder);
  for (const std::string& line : problems) std::printf("%s\n", line.c_str());
  if (problems.empty()) std::printf("%s: consistent\n", folder.c_str());
  return problems.empty() ? 0 : 1;
}

int Run(const Arguments& a) {
  const std::vector<std::string>& w = a.words;
  if (w.size() == 2 && w[0] == "practice") {
    pv::WritePracticeYear(w[1], Today(a));
    return 0;
  }
  if (w.size() == 4 && w[0] == "school") {
    pv::DataSetRequest request;
    // The default school is 32000 students, 10000 families and 2000 classes, with seed 1 unless
    // the options say otherwise.
    request.size = {Option(a, "students", 32000), Option(a, "families", 10000), Option(a, "classes", 2000)};
    request.seed = static_cast<std::uint32_t>(Option(a, "seed", 1));
    request.today = Today(a);
    pv::WriteSchool(w[1], w[2], std::stoi(w[3]), request);
    return 0;
  }
  if ((w.size() == 3 || w.size() == 4) && w[0] == "new-year") {
    // The location word is optional and is 1 when it is left out. The result's message is always
    // printed, and its `made` flag gives the exit code.
    const pv::EmptyYearResult result = pv::MakeEmptyYear(w[1], w[2], w.size() == 4 ? std::stoi(w[3]) : 1);
    std::printf("%s\n", result.message.c_str());
    return result.made ? 0 : 1;
  }
  if (w.size() == 2 && w[0] == "check") return Check(w[1]);
  // Any other word count or command prints the usage and exits with 2, which is kept apart from
  // the 1 used for failures.
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(Split(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pavolistra-makedata: %s\n", e.what());
    return 1;
  }
}
