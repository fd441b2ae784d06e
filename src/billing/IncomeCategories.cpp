/*
 * Reads, checks, formats and saves the income category table in MONTHS.DAT and the non-student
 * category table. Each table is stored as blocks of one-item lines: the name lines, then the tax
 * rates, then (income table only) the type items, read in order by TextRecordReader. Saving one
 * category reads the file again under its lock, checks that every line still has the expected
 * one-item shape, and replaces only that category's lines. Every other line and line end stays as
 * stored. Tax rates are fixed-point millionths, parsed and printed with integer arithmetic.
 */
#include "billing/IncomeCategories.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MoneyText.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

constexpr std::int64_t kMillion = 1'000'000;
// The highest rate accepted is the one typed as 99, which ParseTaxRate reads as 99 * kMillion.
constexpr TaxRate kHighestRate{99 * kMillion};
// In Money's cents: fixed amounts run from 1 to 9000, and a late fee goes up to 99.
constexpr Money kHighestFixedAmount = Money::FromCents(900000);
constexpr Money kLowestFixedAmount = Money::FromCents(100);
constexpr Money kHighestLateFee = Money::FromCents(9900);

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A double quote would end the item early when the file is read back, and a
// line end would split it: they are kept as a single quote and a blank.
std::string Quotable(std::string_view text) {
  std::string quotable(text);
  for (char& c : quotable) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return quotable;
}

std::string Fitted(std::string_view text, std::size_t width) {
  // The text is cut to the width, then padded with blanks; Quotable keeps the length, so the
  // result is always exactly `width` characters.
  std::string fitted = Quotable(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `digits` (no sign, no point) times ten to the `shift`, rounded to a whole
// number, halves to even; nullopt beyond the 64-bit range.
std::optional<std::int64_t> ScaledDigits(std::string digits, std::int64_t shift) {
  // Leading zeros are dropped so the 18-digit limit counts significant digits only; a string of
  // all zeros gives 0.
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return 0;
  digits.erase(0, firstNonZero);
  std::string kept;
  std::string dropped;
  if (shift >= 0) {
    // Eighteen digits fit in a signed 64-bit integer even after rounding up by one, so the loop
    // below cannot overflow.
    if (static_cast<std::int64_t>(digits.size()) + shift > 18) return std::nullopt;
    kept = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const std::uint64_t cut = static_cast<std::uint64_t>(-shift);
    if (cut > digits.size()) return 0;  // below half of the last place kept
    if (cut == digits.size()) {
      // When every digit is dropped, kept is empty and whole starts at 0, so only rounding can
      // make it 1: "6" with shift -1 (0.6) gives 1, while "5" (exactly half) stays 0.
      dropped = digits;
    } else {
      kept = digits.substr(0, digits.size() - cut);
      dropped = digits.substr(digits.size() - cut);
    }
    if (kept.size() > 18) return std::nullopt;
  }
  std::int64_t whole = 0;
  for (char c : kept) whole = whole * 10 + (c - '0');
  if (!dropped.empty()) {
    // Above half when the first dropped digit exceeds 5, or is 5 with a nonzero digit after it.
    // For example, kept "12" with dropped "50" is exactly half and stays 12, while kept "13" with
    // "50" rounds to 14.
    const bool aboveHalf = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    if (aboveHalf || (half && whole % 2 != 0)) ++whole;
  }
  return whole;
}

// The lines of a text and the line end each had ("\r\n", "\r", "\n" or none
// for a last line without one), as the text reader splits them.
struct Lines {
  std::vector<std::string> text;
  std::vector<std::string> ends;
};

Lines SplitLines(std::string_view text) {
  Lines lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.text.emplace_back(text.substr(pos));
      // An empty end marks a last line without a line end; a text ending in a line end adds no
      // empty final line, because the loop stops at the end.
      lines.ends.emplace_back();
      break;
    }
    // A CR followed by an LF is one line end; a lone CR or a lone LF is also one.
    const std::size_t endLength = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    lines.text.emplace_back(text.substr(pos, end - pos));
    lines.ends.emplace_back(text.substr(end, endLength));
    pos = end + endLength;
  }
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::string text;
  // Each line is rejoined with the exact end it had, so unchanged lines come back byte for byte.
  for (std::size_t i = 0; i < lines.text.size(); ++i) text += lines.text[i] + lines.ends[i];
  return text;
}

// A line holding one quoted item and nothing else but blanks.
bool OneQuotedItem(std::string_view line) {
  const std::string_view item = Trimmed(line);
  // The inside must hold no quote, so a line such as "a","b" is not taken for one item.
  return item.size() >= 2 && item.front() == '"' && item.back() == '"' &&
         item.substr(1, item.size() - 2).find('"') == std::string_view::npos;
}

// A line holding one plain item.
bool OnePlainItem(std::string_view line) { return line.find_first_of(",\"") == std::string_view::npos; }

// The writer quotes the item and ends the line; WithoutLineEnd strips that end so the stored line
// end can be kept.
std::string QuotedLine(std::string_view text) { return TextRecordWriter().write({Quotable(text)}).text(); }

// Without its CR LF: the writer's line for the item.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// An unreadable stored rate reads as zero rather than failing the whole table.
TaxRate ReadRate(const std::string& field) { return ParseTaxRate(field).value_or(TaxRate{}); }

TaxRate TypedRate(std::string_view typed) {
  // A blank rate means no tax.
  if (Trimmed(typed).empty()) return {};
  return ParseTaxRate(typed).value_or(TaxRate{});
}

// A plain amount typed: digits, at most one point and four decimals, a sign.
std::optional<Money> PlainAmount(std::string_view typed) {
  // Any comma refuses the amount before ReadTypedAmount sees it.
  if (typed.find(',') != std::string_view::npos) return std::nullopt;
  return ReadTypedAmount(typed);
}

// The line a category is written with: its prefix and name refitted to 3 and 9.
std::string RefittedLine(const IncomeCategory& category) {
  const std::string_view line = category.line;
  // std::min keeps substr from starting past the end of a short line, which would throw; a line
  // under three characters gets an empty name.
  return CategoryLine(line.substr(0, kCategoryPrefixLength), line.substr(std::min(line.size(), kCategoryPrefixLength)));
}

bool BeginsWithLateFee(std::string_view name) { return name.substr(0, 8) == kLateFeeName; }

std::filesystem::path MonthsPath(const Session& session) { return session.dataFolder / kMonthsFile.name; }
std::filesystem::path NonStudentPath(const Session& session) {
  return session.dataFolder / kNonStudentCategoriesFile.name;
}

// Reads the file again under its lock, lets `change` make the new text from
// the one stored, and replaces the file with it under the same lock.
template <class Change>
CategorySave RewriteUnderLock(Session& session, const std::filesystem::path& path, std::string_view location,
                              Change&& change) {
  bool written = false;
  // FileRoutine's result is not used; written records whether the replace ran.
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(path, OpenMode::ReadWriteExisting);
    file.lock(session.dialogs);
    // The text is read under the same lock that guards the replace, so no change from another
    // workstation can land between the read and the write.
    const std::optional<std::string> text = change(file.readAll());
    // A nullopt from change leaves the file untouched and reports NotWritten.
    if (!text) return;
    file.replace(*text);
    written = true;
  });
  return written ? CategorySave::Saved : CategorySave::NotWritten;
}

}  // namespace

std::optional<TaxRate> ParseTaxRate(std::string_view text) {
  const std::string_view t = Trimmed(text);
  std::size_t i = 0;
  bool negative = false;
  // One leading sign is allowed; a lone sign with no digits fails below.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  std::string digits;
  std::int64_t decimals = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      digits += t[i];
      if (point) ++decimals;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // At least one digit is required, so "." and "-" are refused; ".5" and "5." are accepted.
  if (digits.empty()) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativeExponent = t[i++] == '-';
    // An exponent marker must be followed by at least one digit, so "1e" and "1e+" fail.
    if (i == t.size() || !IsDigit(t[i])) return std::nullopt;
    for (; i < t.size() && IsDigit(t[i]); ++i)
      if (exponent < 1000) exponent = exponent * 10 + (t[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  if (i != t.size()) return std::nullopt;
  // The rate in millionths is the digits times ten to (exponent - decimals + 6). For example,
  // "7.25" has digits 725, 2 decimals and shift 4, giving 7250000.
  const std::optional<std::int64_t> millionths = ScaledDigits(digits, exponent - decimals + 6);
  if (!millionths) return std::nullopt;
  // The sign is applied after rounding, so rounding is symmetric about zero.
  return TaxRate{negative ? -*millionths : *millionths};
}

std::string FormatTaxRate(TaxRate rate) {
  const bool negative = rate.millionths < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(rate.millionths) : static_cast<std::uint64_t>(rate.millionths);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / kMillion);
  std::string fraction = std::to_string(magnitude % kMillion);
  if (fraction != "0") {
    // The fraction is padded back to six digits before its trailing zeros go. For example, 7050000
    // gives whole "7" and fraction "50000", padded to "050000", trimmed to "05", printed "7.05".
    fraction.insert(0, 6 - fraction.size(), '0');
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

std::string FormatTaxPercent(TaxRate rate) {
  // A percentage with three decimals is the rate in hundred-thousandths.
  const bool negative = rate.millionths < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(rate.millionths) : static_cast<std::uint64_t>(rate.millionths);
  // Rounded half up to thousandths of a percent: 70005 millionths gives (70005 + 5) / 10 = 7001,
  // shown as "7.001%".
  const std::uint64_t thousandths = (magnitude + 5) / 10;
  std::string decimals = std::to_string(thousandths % 1000);
  decimals.insert(0, 3 - decimals.size(), '0');
  // The minus sign is dropped when a negative rate rounds to 0.000%.
  return (negative && thousandths ? "-" : "") + std::to_string(thousandths / 1000) + "." + decimals + "%";
}

std::string IncomeCategory::prefix() const { return line.substr(0, kCategoryPrefixLength); }

std::string IncomeCategory::name() const {
  // A line no longer than the prefix has no name.
  return line.size() > kCategoryPrefixLength ? line.substr(kCategoryPrefixLength, kCategoryNameLength) : std::string();
}

// The same rule as IsInactiveCategoryLine: a "--" from the second character on marks the category
// unused.
bool IncomeCategory::active() const { return line.find("--", 1) == std::string::npos; }

CategoryKind IncomeCategory::kind() const {
  // The type item holds "T", "V", or, for a fixed category, its amount as text; anything other
  // than T or V counts as fixed.
  if (type == "T") return CategoryKind::Tuition;
  if (type == "V") return CategoryKind::Variable;
  return CategoryKind::Fixed;
}

// Meaningful for fixed categories only, where type holds the amount text.
Money IncomeCategory::amount() const { return ParseMoney(type); }

bool IncomeCategory::lateFee() const { return BeginsWithLateFee(name()); }

bool IncomeCategory::lateFeePercent() const {
  const std::string name9 = name();  // the view below points into it
  const std::string_view shown = Trimmed(name9);
  return lateFee() && !shown.empty() && shown.back() == '%';
}

std::string CategoryLine(std::string_view prefix, std::string_view name) {
  return Fitted(prefix, kCategoryPrefixLength) + Fitted(name, kCategoryNameLength);
}

std::string NonStudentCategoryName(std::string_view name) { return Fitted(name, kCategoryNameLength); }

IncomeCategory UnusedIncomeCategory(std::string_view prefix) {
  return {CategoryLine(prefix, kUnusedCategoryName), TaxRate{}, "V"};
}

IncomeCategoryTable UnusedIncomeCategoryTable() {
  IncomeCategoryTable table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    char prefix[4];
    // Prefixes are two digits and a blank ("01 ", "02 " and so on), filling the 4-byte buffer with
    // its terminator.
    std::snprintf(prefix, sizeof prefix, "%02d ", static_cast<int>(i + 1));
    table[i] = UnusedIncomeCategory(prefix);
  }
  return table;
}

NonStudentCategoryTable UnusedNonStudentCategoryTable() {
  NonStudentCategoryTable table;
  table.fill({NonStudentCategoryName(kUnusedCategoryName), TaxRate{}});
  return table;
}

std::optional<IncomeCategoryTable> ParseIncomeCategories(std::string_view text) {
  TextRecordReader reader{std::string(text)};
  std::array<std::string, 3 * kIncomeCategories> items;
  for (std::string& item : items) {
    // A text with fewer items than the three blocks need refuses the whole table; items after them
    // are ignored.
    if (reader.atEndOfFields()) return std::nullopt;
    item = reader.field();
  }
  IncomeCategoryTable table;
  for (std::size_t c = 0; c < table.size(); ++c)
    table[c] = {items[c], ReadRate(items[kIncomeCategories + c]), items[2 * kIncomeCategories + c]};
  return table;
}

std::optional<NonStudentCategoryTable> ParseNonStudentCategories(std::string_view text) {
  TextRecordReader reader{std::string(text)};
  std::array<std::string, 2 * kNonStudentCategories> items;
  for (std::string& item : items) {
    if (reader.atEndOfFields()) return std::nullopt;
    item = reader.field();
  }
  NonStudentCategoryTable table;
  // Names come first, then rates: item k of each block belongs to category k + 1.
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = {items[k], ReadRate(items[kNonStudentCategories + k])};
  return table;
}

std::string FormatIncomeCategories(const IncomeCategoryTable& table) {
  TextRecordWriter writer;
  for (const IncomeCategory& category : table)
    writer.write({RefittedLine(category)});
  // Rates are printed unquoted and types quoted, which is the layout ReplaceIncomeCategory checks
  // for.
  for (const IncomeCategory& category : table) writer.print(FormatTaxRate(category.taxRate));
  for (const IncomeCategory& category : table) writer.write({Quotable(category.type)});
  return writer.text();
}

std::string FormatNonStudentCategories(const NonStudentCategoryTable& table) {
  TextRecordWriter writer;
  for (const NonStudentCategory& category : table) writer.write({NonStudentCategoryName(category.name)});
  for (const NonStudentCategory& category : table) writer.print(FormatTaxRate(category.taxRate));
  return writer.text();
}

std::string IncomeCategoryListLine(const IncomeCategory& category) {
  std::string last;
  // A '%' anywhere in the name line shows the type followed by "%", whatever kind() would say.
  if (category.line.find('%') != std::string::npos) {
    last = category.type + "%";
  } else if (category.kind() == CategoryKind::Variable) {
    last = "Variable";
  } else if (category.kind() == CategoryKind::Tuition) {
    last = "Tuition";
  } else {
    last = FormatCurrency(category.amount()) + " - Fixed";
  }
  return category.line + "  " + FormatTaxPercent(category.taxRate) + "  " + last;
}

std::optional<IncomeCategoryTable> LoadIncomeCategories(Session& session, std::string_view location) {
  std::optional<IncomeCategoryTable> table;
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(MonthsPath(session), OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    // table stays nullopt when the text is short of items or the routine stops before this line.
    table = ParseIncomeCategories(file.readAll());
  });
  return table;
}

std::optional<NonStudentCategoryTable> LoadNonStudentCategories(Session& session, std::string_view location) {
  std::optional<NonStudentCategoryTable> table;
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(NonStudentPath(session), OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    table = ParseNonStudentCategories(file.readAll());
  });
  return table;
}

CategoryRefusal CheckTypedCategory(const TypedCategory& typed) {
  const std::string_view rateText = Trimmed(typed.taxRate);
  // A blank rate counts as zero; an unreadable rate is nullopt and is refused below.
  const std::optional<TaxRate> rate = rateText.empty() ? TaxRate{} : ParseTaxRate(rateText);
  // A late fee has its own rules (no tax, a fee above zero and at most 99), and the type and
  // fixed-amount checks below do not apply to it.
  if (BeginsWithLateFee(typed.name)) {
    if (!rate) return CategoryRefusal::NotACategory;
    if (*rate != TaxRate{}) return CategoryRefusal::LateFeeTaxable;
    const std::optional<Money> fee = PlainAmount(typed.type);
    if (!fee || *fee <= Money{}) return CategoryRefusal::LateFeeNoAmount;
    if (*fee > kHighestLateFee) return CategoryRefusal::LateFeeUnreasonable;
    if (typed.number < 1 || typed.number > kIncomeCategories) return CategoryRefusal::NotACategory;
    return CategoryRefusal::None;
  }
  if (Trimmed(typed.name).empty()) return CategoryRefusal::NotACategory;
  if (!rate || *rate < TaxRate{} || *rate > kHighestRate) return CategoryRefusal::NotACategory;
  if (typed.number < 1 || typed.number > kIncomeCategories) return CategoryRefusal::NotACategory;
  // The unused name is accepted whatever the type says, because TypedIncomeCategory stores it in
  // the unused form.
  if (std::string(typed.name.substr(0, kCategoryNameLength)) == kUnusedCategoryName) return CategoryRefusal::None;
  const std::string_view type = Trimmed(typed.type);
  // T and V in either case mean tuition and variable; any other type must be a plain amount from 1
  // to 9000.
  if (type == "T" || type == "t" || type == "V" || type == "v") return CategoryRefusal::None;
  const std::optional<Money> amount = PlainAmount(type);
  if (!amount || *amount < kLowestFixedAmount || *amount > kHighestFixedAmount) return CategoryRefusal::NotACategory;
  return CategoryRefusal::None;
}

bool NeedsLateFeeConfirmation(const TypedCategory& typed) {
  const std::string_view name = Trimmed(typed.name);
  // The same trailing '%' test as lateFeePercent, made on the typed name before it is saved.
  return BeginsWithLateFee(typed.name) && !name.empty() && name.back() == '%';
}

std::string CategoryRefusalText(CategoryRefusal refusal) {
  switch (refusal) {
    case CategoryRefusal::LateFeeTaxable: return "LATE FEE can't be taxable.";
    case CategoryRefusal::LateFeeNoAmount: return "LATE FEE must have an amount.";
    case CategoryRefusal::LateFeeUnreasonable: return "LATE FEE amount is unreasonable.";
    case CategoryRefusal::NotACategory: return "Category creation error.  Press <Enter> for a Help Window.";
    case CategoryRefusal::None: break;
  }
  // None gives an empty text.
  return {};
}

IncomeCategory TypedIncomeCategory(const TypedCategory& typed, std::string_view storedPrefix) {
  // The prefix comes from the stored line, not from the typed text, so an edit cannot change it.
  IncomeCategory category{CategoryLine(storedPrefix, typed.name), TypedRate(typed.taxRate),
                          Quotable(Trimmed(typed.type))};
  // A lower-case t or v is stored upper-case so that kind() recognizes it.
  if (category.type == "t" || category.type == "v") category.type[0] = static_cast<char>(category.type[0] - 'a' + 'A');
  // A category renamed to the unused name is stored in the standard unused form, dropping the rate
  // and type typed.
  if (category.name() == kUnusedCategoryName) category = UnusedIncomeCategory(storedPrefix);
  return category;
}

std::optional<std::string> ReplaceIncomeCategory(std::string_view text, int number, const IncomeCategory& category) {
  if (number < 1 || number > kIncomeCategories) return std::nullopt;
  Lines lines = SplitLines(text);
  // The text must hold exactly the three blocks as lines; an extra blank line refuses, though a
  // missing final line end does not.
  if (lines.text.size() != 3 * kIncomeCategories) return std::nullopt;
  for (int c = 0; c < kIncomeCategories; ++c) {
    const auto at = [&](int block) { return lines.text[static_cast<std::size_t>(block * kIncomeCategories + c)]; };
    // Every line is checked before any is replaced, so a file of another shape is left as it is.
    if (!OneQuotedItem(at(0)) || !OnePlainItem(at(1)) || !OneQuotedItem(at(2))) return std::nullopt;
  }
  const std::size_t n = static_cast<std::size_t>(number - 1);
  // Only category n's three lines change; every other line and every line end stay as stored.
  lines.text[n] = WithoutLineEnd(QuotedLine(RefittedLine(category)));
  lines.text[kIncomeCategories + n] = FormatTaxRate(category.taxRate);
  lines.text[2 * kIncomeCategories + n] = WithoutLineEnd(QuotedLine(category.type));
  return JoinLines(lines);
}

std::optional<std::string> ReplaceNonStudentCategory(std::string_view text, int number,
                                                     const NonStudentCategory& category) {
  if (number < 1 || number > kNonStudentCategories) return std::nullopt;
  Lines lines = SplitLines(text);
  if (lines.text.size() != 2 * kNonStudentCategories) return std::nullopt;
  for (int k = 0; k < kNonStudentCategories; ++k)
    if (!OneQuotedItem(lines.text[static_cast<std::size_t>(k)]) ||
        !OnePlainItem(lines.text[static_cast<std::size_t>(kNonStudentCategories + k)]))
      return std::nullopt;
  const std::size_t n = static_cast<std::size_t>(number - 1);
  lines.text[n] = WithoutLineEnd(QuotedLine(NonStudentCategoryName(category.name)));
  lines.text[kNonStudentCategories + n] = FormatTaxRate(category.taxRate);
  return JoinLines(lines);
}

CategorySave SaveIncomeCategory(Session& session, const TypedCategory& typed, IncomeCategoryTable& table,
                                std::string_view location) {
  // Checked before the lock, so an out-of-range number never opens the file.
  if (typed.number < 1 || typed.number > kIncomeCategories) return CategorySave::NotWritten;
  return RewriteUnderLock(session, MonthsPath(session), location, [&](const std::string& stored) {
    std::optional<std::string> text;
    const std::optional<IncomeCategoryTable> current = ParseIncomeCategories(stored);
    if (!current) return text;
    // The prefix is taken from the category as it is stored now, read under the lock.
    const IncomeCategory& old = (*current)[static_cast<std::size_t>(typed.number - 1)];
    text = ReplaceIncomeCategory(stored, typed.number, TypedIncomeCategory(typed, old.prefix()));
    // The caller's table is refreshed from the new text inside the change step, before the file is
    // replaced.
    if (text) table = *ParseIncomeCategories(*text);
    return text;
  });
}

CategorySave SaveNonStudentCategory(Session& session, int number, const NonStudentCategory& category,
                                    std::string_view location) {
  return RewriteUnderLock(session, NonStudentPath(session), location, [&](const std::string& stored) {
    // ReplaceNonStudentCategory range-checks the number and returns nullopt when it is out of
    // range, so nothing is written.
    return ReplaceNonStudentCategory(stored, number, category);
  });
}

}  // namespace pv
