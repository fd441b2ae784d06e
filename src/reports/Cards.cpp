/*
 * Builds each card's printed lines as pieces at Tab columns and places laser cards on their page.
 * CardTypeOf and ColumnsFor turn the type number and horizontal adjustment into a stock and
 * columns. CardRows joins the heading, the SRC or SSC middle lines and the class block, reading
 * class records and codes through the CardContext. CardSheet keeps its counter between calls so
 * that consecutive cards step down the page.
 */
#include "reports/Cards.h"

#include <algorithm>

#include "records/DisplayNames.h"
#include "records/MoneyText.h"
#include "records/RecordFields.h"
#include "reports/MasterListPrint.h"
#include "reports/MasterLists.h"

namespace pv {
namespace {

std::string Trimmed(std::string_view text) { return std::string(TrimTrailingBlanks(text)); }

// Pads to five digits with the sign outside the zeros: 42 gives "00042", -42 gives "-00042", and
// 123456 is left whole.
std::string FiveDigits(long value) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::string SlotText(const StudentRecord& s, int slot, const CardContext& context) {
  const int n = s.classSlots[static_cast<std::size_t>(slot)];
  if (n <= 0) return std::string(10, ' ');
  ClassRecord record;  // a class past the end of CLASS.DAT shows as blanks
  if (context.classes && n <= static_cast<int>(context.classes->size()))
    record = (*context.classes)[static_cast<std::size_t>(n - 1)];
  return Fit(record.ClassNumber, 4) + Fit(record.Day, 4) + Fit(record.Time, 14) + Trimmed(record.Description);
}

}  // namespace

// Types 0 to 3 are continuous form, with 1 and 3 tall and 2 and 3 SSC. Types 5 and 7 are 4 x 6 SRC
// and SSC, and 6 is 3 x 5 SSC. Type 4 and any other number give 3 x 5 SRC.
CardType CardTypeOf(int optType) {
  switch (optType) {
    case 0: return {false, CardStock::ContinuousForm, false};
    case 1: return {false, CardStock::ContinuousForm, true};
    case 2: return {true, CardStock::ContinuousForm, false};
    case 3: return {true, CardStock::ContinuousForm, true};
    case 5: return {false, CardStock::Laser4x6, false};
    case 6: return {true, CardStock::Laser3x5, false};
    case 7: return {true, CardStock::Laser4x6, false};
    default: return {false, CardStock::Laser3x5, false};
  }
}

// On continuous form the name stays at column 2 whatever the adjustment; an adjustment of -1 gives
// columns 2, 3 and 66 there, and 17, 29 and 92 on laser stock.
CardColumns ColumnsFor(CardStock stock, int horizontal) {
  if (stock == CardStock::ContinuousForm) return {2, horizontal + 4, horizontal + 67};
  return {horizontal + 18, horizontal + 30, horizontal + 93};
}

std::pair<std::string, std::string> SplitMessage(std::string_view message) {
  std::string padded = Fit(message, kSscMessageLength);
  // The search starts at index 72, the 73rd character. If the last blank before it is at index 60,
  // the first line is characters 0 to 59 and the second begins at 61, so the blank itself is
  // dropped.
  const std::size_t blank = padded.find_last_of(' ', kSscFirstLineLongest - 1);
  std::string first;
  std::string rest;
  if (blank == std::string::npos) {
    first = padded.substr(0, kSscFirstLineLongest);
    rest = padded.substr(kSscFirstLineLongest);
  } else {
    first = padded.substr(0, blank);
    rest = padded.substr(blank + 1);
  }
  return {Trimmed(first), Trimmed(rest)};
}

std::vector<CardRow> ClassBlock(const StudentRecord& s, const CardContext& context) {
  const int left = context.columns.left;
  std::vector<CardRow> rows;
  // Odd slots go in the left column and the next even slot 40 columns to the right; slot 15 has no
  // partner, so the block is eight rows plus the blank line.
  for (int slot = 1; slot <= kCardClassSlots; slot += 2) {
    CardRow row{{left, SlotText(s, slot, context)}};
    if (slot + 1 <= kCardClassSlots) row.push_back({left + 40, SlotText(s, slot + 1, context)});
    rows.push_back(row);
  }
  rows.push_back({{left, std::string(10, ' ')}});
  return rows;
}

std::vector<CardRow> CardRows(const StudentRecord& s, const CardContext& context) {
  const CardColumns& c = context.columns;
  const bool postCard = context.type.stock == CardStock::Laser4x6;
  std::vector<CardRow> rows;
  rows.push_back({{c.name, Trimmed(s.StudentName) + " (" + Fit(s.Codes, 4) + ") No. " + FiveDigits(s.StudentNumber), true}});
  rows.push_back({});
  const std::string guardianLine = Fit(s.Guardian, 30) + " Tuition: " + FormatCurrency(s.StudentTuition);
  const CardPiece family{c.right, "Fam: " + FiveDigits(s.FamilyNumber)};
  // Code definitions are built only when a code table is given, and they are printed only on 4 x 6
  // cards.
  const std::string definitions = context.codes ? CodeDefinitions(s, *context.codes) : std::string();
  if (!context.type.schedule) {
    rows.push_back({{c.left, Trimmed(s.Address) + "  " + Trimmed(s.City) + " " + Trimmed(s.State) + " " +
                                  Trimmed(s.PostalCode)},
                    {c.right - 1, FormatMmmDdYyyy(context.today)}});
    rows.push_back({{c.left, s.Phone1 + " or " + s.Phone2 + " or " + s.Phone3}, {c.right, "Year: " + s.YearEnrolled}});
    rows.push_back({{c.left, guardianLine}, family});
    rows.push_back({{c.left, "Birthday-Age: " + FormatMmmDdYyyy(s.BirthDate) + "-" + s.Age},
                    {c.right, "Grade: " + s.Grade}});
    rows.push_back({{c.left, Trimmed(s.Miscellaneous)}});
    rows.push_back({{c.left, "B: " + Fit(s.Bust, 4) + " W: " + Fit(s.Waist, 4) + " H: " + Fit(s.Hips, 4) +
                                 " I: " + Fit(s.Inseam, 4) + " O: " + Fit(s.Outseam, 4) + "G: " + Fit(s.Girth, 4) +
                                 " H: " + Fit(s.Height, 4) + " S: " + Fit(s.Size, 4) + " M: " + Fit(s.MeasureMisc, 4)}});
    if (postCard) rows.push_back({{c.left, definitions}});
    rows.push_back({});
  } else {
    rows.push_back({{c.left, guardianLine}, family});
    // On other stock an empty line takes the place of the definitions.
    rows.push_back(postCard ? CardRow{{c.left, definitions}} : CardRow{});
    const auto [first, rest] = SplitMessage(context.message);
    rows.push_back({{c.left, first}});
    rows.push_back({{c.left, rest}});
    rows.push_back({});
    rows.push_back({{c.left, "Class Schedule", true}});
    rows.push_back({});
  }
  for (CardRow& row : ClassBlock(s, context)) rows.push_back(std::move(row));
  return rows;
}

// The counter skips the value of each page break. On 3 x 5 stock with no adjustment, cards 1 to 3
// get tops 1480, 5800 and 10120 twips. Card 4 brings the counter to 4, which starts a new page and
// moves the counter to 5, and cards 4 to 6 reuse those same tops. On 4 x 6 stock the tops are 2160
// and 7920, two a page. Each step of vertical adjustment moves every top by 90 twips.
int CardSheet::place(Printer& printer, CardStock stock, int vertical) {
  const bool postCard = stock == CardStock::Laser4x6;
  const int pageEvery = postCard ? 3 : 4;
  const int firstTop = vertical * 90 + (postCard ? 2160 : 1480);
  const int pitch = postCard ? 5760 : 4320;
  ++counter_;
  if (counter_ == 1) {
    lastTop_ = firstTop;
  } else if (counter_ % pageEvery == 0) {
    printer.newPage();
    lastTop_ = firstTop;
    ++counter_;
  } else {
    lastTop_ += pitch;
  }
  return lastTop_;
}

}  // namespace pv
