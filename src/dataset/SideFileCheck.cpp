/*
 * Checks the side files of a data folder for presence, line count and the form of each line. The
 * months file, the non-student categories and the codes are read from the folder, while the two
 * tuition scales come from text the CheckedFolder already holds. Each problem is added to the
 * CheckReport under one kind. A missing file or a wrong line count ends the check of that file,
 * and every file is checked whatever the others gave.
 */
#include <optional>

#include "billing/IncomeCategories.h"
#include "dataset/CheckedFolder.h"
#include "records/FileNames.h"
#include "records/MoneyText.h"
#include "tools/Codes.h"

namespace pv {
namespace {

constexpr const char* kSideFileKind = "a side file missing or not well formed";

// The text between the double quotes of a quoted line; false when the line
// is not one quoted string.
bool Quoted(const std::string& line, std::string& text) {
  // Example: "AB" gives AB and true; "A"B" sets text to A"B yet returns false; a lone quote is too
  // short to pass.
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
  text = line.substr(1, line.size() - 2);
  return text.find('"') == std::string::npos;
}

// The file's lines, or a report that it is missing or has another count.
bool HasLines(const std::optional<std::string>& text, const char* name, std::size_t count,
              std::vector<std::string>& lines, CheckReport& report) {
  if (!text) {
    report.add(kSideFileKind, std::string(name) + " is missing");
    return false;
  }
  lines = TextLines(*text);
  if (lines.size() != count) {
    report.add(kSideFileKind, std::string(name) + " has " + std::to_string(lines.size()) + " lines, not " +
                                  std::to_string(count));
    return false;
  }
  return true;
}

// An absent file gives nullopt, which HasLines then reports as missing.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  return ReadWholeFile(path);
}

bool ReadLines(const std::filesystem::path& folder, const char* name, std::size_t count,
               std::vector<std::string>& lines, CheckReport& report) {
  return HasLines(ReadIfPresent(folder / name), name, count, lines, report);
}

void Problem(CheckReport& report, const char* name, std::size_t line, const std::string& what) {
  report.add(kSideFileKind, std::string(name) + " line " + std::to_string(line + 1) + ": " + what);
}

// A tax rate as a fraction: a plain number from 0 to 99 with at most six
// decimals, as the program keeps rates.
bool IsRate(const std::string& text) {
  if (!IsPlainNumber(text)) return false;
  const std::size_t point = text.find('.');
  // In 0.1234567 the point is at 1 and the last digit at 8, which is past 1 + 6, so seven decimals
  // are refused; a number without a point has no decimal limit here.
  if (point != std::string::npos && text.find_last_of("0123456789") > point + 6) return false;
  const std::optional<TaxRate> rate = ParseTaxRate(text);
  return rate && *rate >= TaxRate{} && *rate <= TaxRate{99'000'000};
}

bool IsZeroRate(const std::string& text) { return IsPlainNumber(text) && ParseTaxRate(text) == TaxRate{}; }

void CheckMonths(const std::filesystem::path& folder, CheckReport& report) {
  const char* name = kMonthsFile.name;
  std::vector<std::string> lines;
  if (!ReadLines(folder, name, 60, lines, report)) return;
  for (std::size_t c = 0; c < 20; ++c) {
    std::string title;
    std::string type;
    // A bad name also skips the rate and type checks of that category, since the kind of category
    // is read from the name.
    if (!Quoted(lines[c], title) || title.size() != 12) {
      Problem(report, name, c, "not a quoted name of 12 characters");
      continue;
    }
    const std::string& rate = lines[20 + c];
    if (!IsRate(rate)) Problem(report, name, 20 + c, "tax rate \"" + rate + "\" is not a number from 0 to 99 with at most six decimals");
    if (!Quoted(lines[40 + c], type)) {
      Problem(report, name, 40 + c, "type is not quoted");
      continue;
    }
    // The first three characters are left out, so the kind is read from the last nine.
    const std::string shown = title.substr(3);
    const Money value = IsPlainNumber(type) ? ParseMoney(type) : Money{};
    const bool rateZero = IsZeroRate(rate);
    if (shown.rfind("LATE FEE", 0) == 0) {
      if (!rateZero) Problem(report, name, 20 + c, "the LATE FEE category is taxable");
      // FromCents(9900) is 99.00, so a late fee type of 0, T or 99.01 is reported.
      if (value <= Money{} || value > Money::FromCents(9900))
        Problem(report, name, 40 + c, "the LATE FEE type \"" + type + "\" is not an amount above 0 and at most 99");
    } else if (shown == "---------") {
      if (!rateZero || type != "V") Problem(report, name, 40 + c, "an inactive category is not rate 0, type \"V\"");
    } else if (type != "T" && type != "V" && (value < Money::FromCents(100) || value > Money::FromCents(900000))) {
      Problem(report, name, 40 + c, "type \"" + type + "\" is not T, V or an amount from 1 to 9000");
    }
  }
}

void CheckNonStudentCategories(const std::filesystem::path& folder, CheckReport& report) {
  const char* name = kNonStudentCategoriesFile.name;
  std::vector<std::string> lines;
  // Ten names, then ten rates. Unlike the months file, a bad name does not skip its rate.
  if (!ReadLines(folder, name, 20, lines, report)) return;
  for (std::size_t k = 0; k < 10; ++k) {
    std::string title;
    if (!Quoted(lines[k], title) || title.size() != 9) Problem(report, name, k, "not a quoted name of 9 characters");
    if (!IsRate(lines[10 + k]))
      Problem(report, name, 10 + k, "tax rate \"" + lines[10 + k] + "\" is not a number from 0 to 99 with at most six decimals");
  }
}

void CheckCodes(const std::filesystem::path& folder, CheckReport& report) {
  const char* name = kCodesFile.name;
  std::vector<std::string> lines;
  if (!ReadLines(folder, name, kCodeEntries, lines, report)) return;
  // Entry 0 must equal DefaultCodeEntry(0) in full; the others only need their own code character,
  // a blank and kCodeEntryLength characters.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string entry;
    const int n = static_cast<int>(i);
    if (!Quoted(lines[i], entry) || entry.size() != kCodeEntryLength || entry[0] != CodeCharacter(n) ||
        entry[1] != ' ' || (n == 0 && entry != DefaultCodeEntry(0)))
      Problem(report, name, i, "not the code \"" + std::string(1, CodeCharacter(n)) + "\", a blank and 20 characters");
  }
}

void CheckScale(const std::optional<std::string>& text, const char* name, CheckReport& report) {
  std::vector<std::string> lines;
  // Fourteen lines, each a plain number of 0 or more.
  if (!HasLines(text, name, 14, lines, report)) return;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!IsPlainNumber(lines[i]) || ParseMoney(lines[i]) < Money{})
      Problem(report, name, i, "\"" + lines[i] + "\" is not an amount of 0 or more");
}

}  // namespace

void CheckSideFiles(const CheckedFolder& data, CheckReport& report) {
  // The reports come in this order: months, non-student categories, codes, then the two scales.
  CheckMonths(data.folder, report);
  CheckNonStudentCategories(data.folder, report);
  CheckCodes(data.folder, report);
  CheckScale(data.tuitionScale, kTuitionScaleFile.name, report);
  CheckScale(data.tuitionScale2, kTuitionScale2File.name, report);
}

}  // namespace pv
