#pragma once
// The school's income categories. MONTHS.DAT in the data folder names the
// twenty categories every charge and payment belongs to: 60 lines, each item
// followed by CR LF — 20 quoted name lines of 12 characters (a 3-character
// prefix the system never changes, then the 9-character name), 20 tax rates as
// plain decimal fractions, 20 quoted types ("T" tuition, "V" variable, or the
// amount of a fixed category; the LATE FEE category's fee or percentage).
// NSIC.DAT names the ten non-student income categories: 10 quoted names of 9
// characters, then 10 tax rates.
//
// Tax rates are exact: a count of millionths (0.08375 is 83750), never a
// binary fraction. A rate is typed with at most 7 characters, so at most six
// decimals (".083755"); a stored rate with more is rounded to six, halves to
// even.
//
// The system never creates MONTHS.DAT; it reads it and rewrites it. A rewrite
// reads the file again under its lock and replaces the three lines of the one
// category saved, so every other line stays byte for byte as it was (another
// workstation's change meanwhile included), and a file that is not 60 lines is
// never written.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/Money.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kIncomeCategories = 20;
inline constexpr int kNonStudentCategories = 10;
inline constexpr std::size_t kCategoryLineLength = 12;   // prefix and name, as MONTHS.DAT holds it
inline constexpr std::size_t kCategoryPrefixLength = 3;
inline constexpr std::size_t kCategoryNameLength = 9;    // what the system shows
inline constexpr std::size_t kTypedTaxRateLength = 7;
inline constexpr std::size_t kTypedCategoryTypeLength = 6;
inline constexpr const char* kUnusedCategoryName = "---------";
inline constexpr const char* kLateFeeName = "LATE FEE";

// A tax rate as a fraction, exact to six decimals: 0.0825 is 82500.
struct TaxRate {
  std::int64_t millionths = 0;
  friend constexpr auto operator<=>(const TaxRate&, const TaxRate&) = default;
};

// The rate a text holds: blanks around it, a sign, digits with at most one
// point, and an exponent ("8.25E-02") as another writer may have stored it;
// nullopt for anything else, or a value too large to hold.
std::optional<TaxRate> ParseTaxRate(std::string_view text);
// Plain decimal: "0.08375", "0", "-0.5"; no needless zeros.
std::string FormatTaxRate(TaxRate rate);
// As a percentage with three decimals, half away from zero: "8.375%".
std::string FormatTaxPercent(TaxRate rate);

enum class CategoryKind { Tuition, Variable, Fixed };

// One category of MONTHS.DAT.
struct IncomeCategory {
  std::string line;    // the 12 characters between the quotes: prefix, then name
  TaxRate taxRate;
  std::string type;    // as stored: "T", "V", an amount, or the LATE FEE fee

  std::string prefix() const;  // the first 3 characters
  std::string name() const;    // the 9 characters from character 4: how the system shows it
  // Given a name: "--" appears nowhere from the line's second character on
  // (the rule of the posting windows; "---------" is the unused name).
  bool active() const;
  CategoryKind kind() const;   // "T", "V", else a fixed amount
  Money amount() const;        // the type's leading value (the fixed amount, the fee); 0 when none
  bool lateFee() const;        // the name begins with "LATE FEE"
  bool lateFeePercent() const; // a LATE FEE category whose name ends with "%": the type is a percentage
  friend bool operator==(const IncomeCategory&, const IncomeCategory&) = default;
};

// Category 1 first.
using IncomeCategoryTable = std::array<IncomeCategory, kIncomeCategories>;

// One category of NSIC.DAT.
struct NonStudentCategory {
  std::string name;  // 9 characters
  TaxRate taxRate;
  friend bool operator==(const NonStudentCategory&, const NonStudentCategory&) = default;
};
using NonStudentCategoryTable = std::array<NonStudentCategory, kNonStudentCategories>;

// The 12-character line of a category: the prefix (padded or cut to 3) and
// the name padded or cut to 9. A double quote becomes a single quote and a
// line end a blank, so the line always reads back as one quoted item.
std::string CategoryLine(std::string_view prefix, std::string_view name);
// A name of NSIC.DAT: padded or cut to 9, quotes and line ends as above.
std::string NonStudentCategoryName(std::string_view name);
// An unused category: the prefix, "---------", rate 0, type "V".
IncomeCategory UnusedIncomeCategory(std::string_view prefix);
// The categories of a new data folder: all unused, each prefixed with its
// number in two digits and a blank ("01 " to "20 ").
IncomeCategoryTable UnusedIncomeCategoryTable();
NonStudentCategoryTable UnusedNonStudentCategoryTable();

// The items of the file's text, read as the system reads them (quoted or
// plain fields, one after another); nullopt when it holds fewer than 60 (20).
// A rate that is not a number reads as 0. Format(Parse(text)) is `text` for
// every file the system writes.
std::optional<IncomeCategoryTable> ParseIncomeCategories(std::string_view text);
std::optional<NonStudentCategoryTable> ParseNonStudentCategories(std::string_view text);
// The whole file: 60 (20) items, each followed by CR LF; lines and names
// as CategoryLine and NonStudentCategoryName make them, rates by FormatTaxRate.
std::string FormatIncomeCategories(const IncomeCategoryTable& table);
std::string FormatNonStudentCategories(const NonStudentCategoryTable& table);

// The category list line: the 12-character line, two blanks, the rate as
// "0.000%", two blanks, then "Variable", "Tuition" or the amount as currency
// and " - Fixed"; when the name holds "%", the type as stored and "%".
std::string IncomeCategoryListLine(const IncomeCategory& category);

// Both files read under their locks. nullopt when the routine fails quietly
// (a missing file included) or the file holds too few items; `location`
// names the caller in the fatal box.
std::optional<IncomeCategoryTable> LoadIncomeCategories(Session& session, std::string_view location);
std::optional<NonStudentCategoryTable> LoadNonStudentCategories(Session& session, std::string_view location);

// A category as typed in the Income Categories window: the category chosen
// (1 to 20, 0 when none was) and the three fields as they stand.
struct TypedCategory {
  int number = 0;
  std::string name;
  std::string taxRate;
  std::string type;
};

enum class CategoryRefusal {
  None,
  LateFeeTaxable,      // "LATE FEE can't be taxable."
  LateFeeNoAmount,     // "LATE FEE must have an amount." (a fee of 0 or less, or no number)
  LateFeeUnreasonable, // "LATE FEE amount is unreasonable." (above 99)
  NotACategory,        // "Category creation error.  ..." and the help
};

// Whether the typed category may be saved. The LATE FEE category (name
// beginning "LATE FEE") has its own rules, and like every other category
// needs a category chosen. A tax rate that is not empty and not a number, and
// a type that is neither "T", "V" (either case) nor a plain amount, are
// refused: a typo never replaces a stored value.
CategoryRefusal CheckTypedCategory(const TypedCategory& typed);
// A LATE FEE category whose name ends with "%" is confirmed before saving.
bool NeedsLateFeeConfirmation(const TypedCategory& typed);
// The sentence the data-entry problem message shows for a refusal (empty for None).
std::string CategoryRefusalText(CategoryRefusal refusal);

// The category the typed fields make, with the stored category's prefix:
// the name padded or cut to 9, the rate exact (empty is 0), the type upper
// case when "t" or "v", else as typed without blanks around it.
IncomeCategory TypedIncomeCategory(const TypedCategory& typed, std::string_view storedPrefix);

// The file's text with the three lines of category `number` (1 to 20)
// replaced by `category` and every other byte kept; nullopt when the text is
// not 60 CR LF (or LF) ended lines or `number` is out of range.
std::optional<std::string> ReplaceIncomeCategory(std::string_view text, int number, const IncomeCategory& category);
// The same for NSIC.DAT (20 lines, `number` 1 to 10).
std::optional<std::string> ReplaceNonStudentCategory(std::string_view text, int number,
                                                     const NonStudentCategory& category);

enum class CategorySave { Saved, NotWritten };
// Saves a checked category: MONTHS.DAT is read again under its lock, the
// chosen category's lines are replaced (its stored prefix kept) and the file
// is rewritten crash-safe, under the same lock. NotWritten when the file is
// missing, not 60 lines, or the routine failed quietly. `table` becomes what
// was written.
CategorySave SaveIncomeCategory(Session& session, const TypedCategory& typed, IncomeCategoryTable& table,
                                std::string_view location);
// NSIC.DAT alike, for category `number` 1 to 10.
CategorySave SaveNonStudentCategory(Session& session, int number, const NonStudentCategory& category,
                                    std::string_view location);

}  // namespace pv
