/*
 * Reads the two tuition scale files and turns their lines into prices. ReadLocked opens and locks
 * a scale file and parses it when it holds at least two bytes. Otherwise, only for
 * ReadTuitionScale, it writes fourteen zero lines into the file; in either short case it returns a
 * scale of all zeros. The price functions pick one line of the scale by class count or by minutes
 * and multiply it with Times, which saturates at the int64 bounds instead of wrapping.
 */
#include "billing/TuitionScale.h"

#include <limits>

#include "records/MoneyText.h"
#include "records/SharedFile.h"

namespace pv {
namespace {

// Files of fewer bytes than this hold no scale.
constexpr std::int64_t kShortestScaleFile = 2;

// The short-file branch returns an all-zero scale even after it writes the empty text, so a new
// file is never parsed in the same call.
TuitionScale ReadLocked(Dialogs& dialogs, const std::filesystem::path& path, OpenMode mode, bool createWhenShort) {
  SharedFile file;
  file.open(path, mode);
  file.lock(dialogs);
  if (file.size() >= kShortestScaleFile) return ParseTuitionScale(file.readAll());
  if (createWhenShort) file.replace(EmptyTuitionScaleText());
  return {};
}

}  // namespace

TuitionScale ParseTuitionScale(std::string_view text) {
  TuitionScale scale;
  std::size_t start = 0;
  // The loop stops at fourteen lines or at the end of the text. A text ending in a line feed moves
  // start to its size and ends the loop there, and any line not reached stays 0.
  for (int line = 0; line < kScaleLines && start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    scale.lines[static_cast<std::size_t>(line)] = ParseMoney(text.substr(start, end - start));
    start = end + 1;
  }
  return scale;
}

std::string EmptyTuitionScaleText() {
  std::string text;
  for (int line = 0; line < kScaleLines; ++line) text += "0\r\n";
  return text;
}

TuitionScale ReadTuitionScale(Dialogs& dialogs, const std::filesystem::path& path) {
  return ReadLocked(dialogs, path, OpenMode::ReadWriteCreate, true);
}

TuitionScale ReadTuitionScaleIfPresent(Dialogs& dialogs, const std::filesystem::path& path) {
  std::error_code ec;
  // An error while checking counts as a missing file, so the scale reads as out of use.
  if (!std::filesystem::exists(path, ec)) return {};
  return ReadLocked(dialogs, path, OpenMode::ReadWriteExisting, false);
}

Money Times(Money amount, long count) {
  std::int64_t product = 0;
  // Only a product outside the int64 range reaches the bound. The sign of the true product picks
  // which one: a negative amount times a positive count gives the lowest value.
  if (!__builtin_mul_overflow(amount.tenThousandths, static_cast<std::int64_t>(count), &product)) return {product};
  const bool negative = (amount.tenThousandths < 0) != (count < 0);
  return {negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max()};
}

Money StudentTuitionByClasses(const TuitionScale& scale, int classes) {
  if (classes < 1) return {};
  if (classes == 1) return scale.lines[0];
  // Example: 4 classes use lines[3] (S4) times 4; 9 classes use lines[6] (S7) times 9.
  const int line = classes <= 6 ? classes : 7;  // Sn is line n
  return Times(scale.lines[static_cast<std::size_t>(line - 1)], classes);
}

Money FamilyTuitionByClasses(const TuitionScale& scale, int classes) {
  if (classes < 2) return {};
  // Example: 5 classes give k 5 and lines[10] (F5) times 5; 10 classes give k 8 and lines[13] (F8)
  // times 10.
  const int k = classes <= 7 ? classes : 8;  // F2 is line 8, F8 line 14
  return Times(scale.lines[static_cast<std::size_t>(k + 5)], classes);
}

int MinuteBracket(int minutes) {
  const int halfHours = minutes / 30;
  if (halfHours < 2) return 1;
  return halfHours < kScaleLines ? halfHours : kScaleLines;
}

Money TuitionByMinutes(const TuitionScale& scale, int minutes) {
  if (minutes <= 0) return {};
  const int bracket = MinuteBracket(minutes);
  // Example: 95 minutes are 3 whole half hours, so bracket 3 and lines[2] times 3. From 1 to 29
  // minutes the bracket is 1, but the count is 0 and so is the tuition.
  return Times(scale.lines[static_cast<std::size_t>(bracket - 1)], minutes / 30);
}

}  // namespace pv
