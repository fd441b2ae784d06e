#pragma once
// The two tuition scales of the data folder and the prices they give.
// TuitionScale.dat prices by the number of classes (S1 to S7, then F2 to F8 for
// families); TuitionScale2.dat by weekly class time (R1 to R14, the price of a
// half hour in each bracket of minutes). The user edits these files outside
// the program; the program only creates them, with every value 0.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/Money.h"
#include "records/Dialogs.h"

namespace pv {

inline constexpr int kScaleLines = 14;

struct TuitionScale {
  std::array<Money, kScaleLines> lines{};  // lines[0] is S1 or R1

  // A scale whose first value is 0 (or less) prices nothing.
  bool inUse() const { return lines[0] > Money{}; }
  friend bool operator==(const TuitionScale&, const TuitionScale&) = default;
};

// The text's lines read as amounts: CR LF or LF line ends, a missing line 0,
// lines after the fourteenth ignored.
TuitionScale ParseTuitionScale(std::string_view text);
// Fourteen lines "0", each ended by CR LF: a scale out of use.
std::string EmptyTuitionScaleText();

// Reads the scale file at `path`; a file missing or shorter than 2 bytes is
// first created as EmptyTuitionScaleText. Throws the file errors of
// records/FileErrors.h.
TuitionScale ReadTuitionScale(Dialogs& dialogs, const std::filesystem::path& path);
// As ReadTuitionScale, but a file missing or shorter than 2 bytes is left as
// it is and read as a scale out of use.
TuitionScale ReadTuitionScaleIfPresent(Dialogs& dialogs, const std::filesystem::path& path);

// `amount` times a whole number, held at the largest amount either way rather
// than wrapping.
Money Times(Money amount, long count);

// A student's tuition by classes, `classes` being its class count: S1 for one
// class, n x Sn for 2 to 6, n x S7 above 6, 0 for none.
Money StudentTuitionByClasses(const TuitionScale& scale, int classes);
// A family's tuition by the classes its members take in all: k x Fk for 2 to
// 7, k x F8 above 7, 0 below 2.
Money FamilyTuitionByClasses(const TuitionScale& scale, int classes);
// The bracket (1 to 14) of a week of `minutes` (1 or more): 1 below 60, then
// one bracket for each half hour, 14 from 420 minutes on.
int MinuteBracket(int minutes);
// Tuition by weekly minutes, for a student or a family alike: the whole half
// hours in `minutes` times the rate of its bracket; 0 for no minutes.
Money TuitionByMinutes(const TuitionScale& scale, int minutes);

}  // namespace pv
