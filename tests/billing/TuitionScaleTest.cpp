/*
 * Checks the fourteen-line tuition scale: pricing by class count, where S1–S7 are student
 * per-class rates and F2–F8 family ones, pricing by minutes in half-hour brackets, exact Money
 * arithmetic, and reading the scale from text and from disk. Every amount is a Money counting
 * ten-thousandths of a dollar, so Dollars(45) is Money{450000}. The file tests contrast two
 * readers: one writes fourteen zero lines over a missing or too-short file, the start-up one never
 * writes.
 */
#include "billing/TuitionScale.h"

#include <gtest/gtest.h>

#include <limits>

#include "ScriptedDialogs.h"
#include "TempFolder.h"

namespace pv::test {
namespace {

Money Dollars(double whole) { return Money{static_cast<std::int64_t>(whole * 10000)}; }

// A class scale with S1 = 50.00, Sn = 50 - n dollars, F2..F8 = 40 - k.
TuitionScale ClassScale() {
  TuitionScale scale;
  // Indices 0–6 hold S1–S7 and indices 7–13 hold F2–F8; k + 5 maps F2 to index 7 and F8 to index
  // 13.
  scale.lines[0] = Dollars(50);
  for (int n = 2; n <= 7; ++n) scale.lines[n - 1] = Dollars(50 - n);
  for (int k = 2; k <= 8; ++k) scale.lines[k + 5] = Dollars(40 - k);
  return scale;
}

TEST(TuitionByClasses, PricesEachCountByItsLine) {
  const TuitionScale scale = ClassScale();
  // Student price is classes × Sn, with counts past 7 priced at S7 (8 × 43); family price is
  // classes × Fn from 2 up, past 8 at F8 (25 × 32); one class costs a family nothing and
  // non-positive counts cost 0.
  struct Case {
    int classes;
    double student, family;
  } cases[] = {
      {-1, 0, 0},          {0, 0, 0},           {1, 50, 0},
      {2, 2 * 48, 2 * 38}, {6, 6 * 44, 6 * 34}, {7, 7 * 43, 7 * 33},
      {8, 8 * 43, 8 * 32}, {25, 25 * 43, 25 * 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StudentTuitionByClasses(scale, c.classes), Dollars(c.student)) << c.classes;
    EXPECT_EQ(FamilyTuitionByClasses(scale, c.classes), Dollars(c.family)) << c.classes;
  }
}

TEST(TuitionByClasses, TheExamplesOfTheOffice) {
  TuitionScale scale;
  scale.lines[0] = Dollars(45);
  scale.lines[2] = Dollars(40);   // S3
  scale.lines[6] = Dollars(35);   // S7
  scale.lines[13] = Dollars(30);  // F8
  // A count prices at its own line even when the others are zero: 3 × S3 = 120, 8 × S7 = 280, 9 ×
  // F8 = 270.
  EXPECT_EQ(StudentTuitionByClasses(scale, 3), Dollars(120));
  EXPECT_EQ(StudentTuitionByClasses(scale, 8), Dollars(280));
  EXPECT_EQ(FamilyTuitionByClasses(scale, 1), Money{});
  EXPECT_EQ(FamilyTuitionByClasses(scale, 9), Dollars(270));
  scale.lines[0] = Money{};
  EXPECT_FALSE(scale.inUse()) << "S1 = 0 puts the whole class scale out of use";
}

TEST(TuitionByMinutes, WholeHalfHoursAtTheRateOfTheBracket) {
  TuitionScale scale;
  for (int b = 1; b <= kScaleLines; ++b) scale.lines[b - 1] = Dollars(10 + b);  // Rb = 10 + b
  // The bracket is whole half-hours capped at 14 and at least 1 for positive minutes; tuition is
  // whole half-hours × that bracket's rate, so 450 minutes is bracket 14 but 15 × 24, and 29
  // minutes is bracket 1 yet 0 half-hours.
  struct Case {
    int minutes, bracket;
    double tuition;
  } cases[] = {
      {0, 1, 0},          {1, 1, 0},          {29, 1, 0},          {30, 1, 11},
      {59, 1, 11},        {60, 2, 2 * 12},    {89, 2, 2 * 12},     {90, 3, 3 * 13},
      {390, 13, 13 * 23}, {419, 13, 13 * 23}, {420, 14, 14 * 24},  {450, 14, 15 * 24},
      {32767, 14, 1092 * 24},
  };
  for (const Case& c : cases) {
    if (c.minutes > 0) EXPECT_EQ(MinuteBracket(c.minutes), c.bracket) << c.minutes;
    EXPECT_EQ(TuitionByMinutes(scale, c.minutes), Dollars(c.tuition)) << c.minutes;
  }
  EXPECT_EQ(TuitionByMinutes(scale, -30), Money{});
}

TEST(TuitionScaleArithmetic, IsExactAndHoldsAtTheLargestAmount) {
  EXPECT_EQ(Times(Money{3333}, 3), Money{9999}) << "0.3333 three times is 0.9999, not 1.00";
  const auto most = std::numeric_limits<std::int64_t>::max();
  // (2^62 − 1) × 3 exceeds 2^63 − 1, so the product pins to the int64 maximum instead of wrapping;
  // the negative case pins to the minimum.
  EXPECT_EQ(Times(Money{most / 2}, 3), Money{most});
  EXPECT_EQ(Times(Money{-most / 2}, 3), Money{std::numeric_limits<std::int64_t>::min()});
}

TEST(TuitionScaleText, ReadsFourteenLinesOfAmounts) {
  // Lines split on CRLF or LF, a leading space is accepted, 12.34567 rounds to four places as
  // 123457, and blank or non-numeric lines read 0.
  const TuitionScale scale = ParseTuitionScale("45\r\n40.5\r\n 39.99\r\n\r\nabc\r\n12.34567\n7");
  EXPECT_EQ(scale.lines[0], Dollars(45));
  EXPECT_EQ(scale.lines[1], Money{405000});
  EXPECT_EQ(scale.lines[2], Money{399900});
  EXPECT_EQ(scale.lines[3], Money{});
  EXPECT_EQ(scale.lines[4], Money{}) << "a line that is no number reads as 0";
  EXPECT_EQ(scale.lines[5], Money{123457});
  EXPECT_EQ(scale.lines[6], Dollars(7));
  EXPECT_EQ(scale.lines[13], Money{}) << "a missing line reads as 0";

  // Fifteen lines are given; the fifteenth is ignored, so index 13 still reads 14.
  std::string fifteen;
  for (int i = 1; i <= 15; ++i) fifteen += std::to_string(i) + "\r\n";
  EXPECT_EQ(ParseTuitionScale(fifteen).lines[13], Dollars(14));
}

TEST(TuitionScaleFile, AFileMissingOrShortIsCreatedWithFourteenZeros) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  const std::string zeros = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  EXPECT_EQ(EmptyTuitionScaleText(), zeros);

  const auto path = folder / "TuitionScale2.dat";
  EXPECT_FALSE(ReadTuitionScale(dialogs, path).inUse());
  EXPECT_EQ(ReadBytes(path), zeros);

  WriteBytes(path, "5");
  EXPECT_FALSE(ReadTuitionScale(dialogs, path).inUse()) << "one byte is too short to hold a scale";
  EXPECT_EQ(ReadBytes(path), zeros);

  // Five bytes are long enough for the file to be read as it is.
  WriteBytes(path, "12\r\n3");
  const TuitionScale scale = ReadTuitionScale(dialogs, path);
  EXPECT_EQ(scale.lines[0], Dollars(12));
  EXPECT_EQ(scale.lines[1], Dollars(3));
  EXPECT_EQ(ReadBytes(path), "12\r\n3") << "the user's file is never rewritten";
}

TEST(TuitionScaleFile, TheStartUpReadLeavesAMissingOrShortFileAlone) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  const auto path = folder / "TuitionScale.dat";
  // Unlike ReadTuitionScale, nothing is created here and an empty file stays empty, yet a file
  // with content is parsed.
  EXPECT_FALSE(ReadTuitionScaleIfPresent(dialogs, path).inUse());
  EXPECT_FALSE(std::filesystem::exists(path));

  WriteBytes(path, "");
  EXPECT_FALSE(ReadTuitionScaleIfPresent(dialogs, path).inUse());
  EXPECT_EQ(ReadBytes(path), "");

  WriteBytes(path, "45\r\n");
  EXPECT_EQ(ReadTuitionScaleIfPresent(dialogs, path).lines[0], Dollars(45));
}

}  // namespace
}  // namespace pv::test
