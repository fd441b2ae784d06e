// MONTHS.DAT: the twenty income categories as read, written back, and with one
// category replaced in place as a save replaces it.
#include "FuzzSupport.h"
#include "billing/IncomeCategories.h"
#include "records/FileNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::string_view text = fuzz::Bytes(data, size);
  const std::optional<IncomeCategoryTable> table = ParseIncomeCategories(text);
  if (table) {
    for (const IncomeCategory& category : *table) {
      IncomeCategoryListLine(category);
      category.active();
      category.lateFeePercent();
    }
    // Written back, what was read reads back as it was written.
    const std::string written = FormatIncomeCategories(*table);
    const std::optional<IncomeCategoryTable> again = ParseIncomeCategories(written);
    fuzz::Expect(again.has_value(), "MONTHS.DAT as written cannot be read");
    fuzz::Expect(FormatIncomeCategories(*again) == written, "MONTHS.DAT changed on its way back");
  }

  // A save replaces one category's three lines and keeps every other category.
  const int number = 1 + static_cast<int>(size % kIncomeCategories);
  const TypedCategory typed{number, std::string(text.substr(0, 12)), "0.08375", "V"};
  const IncomeCategory category = TypedIncomeCategory(typed, text.substr(0, 3));
  if (const std::optional<std::string> replaced = ReplaceIncomeCategory(text, number, category)) {
    fuzz::Expect(table.has_value(), "a file that cannot be read was rewritten");
    const std::optional<IncomeCategoryTable> saved = ParseIncomeCategories(*replaced);
    fuzz::Expect(saved.has_value(), "a rewritten MONTHS.DAT cannot be read");
    for (int c = 1; c <= kIncomeCategories; ++c) {
      const IncomeCategory& now = (*saved)[static_cast<std::size_t>(c - 1)];
      if (c == number) {
        fuzz::Expect(now == category, "the saved category reads back otherwise");
      } else {
        fuzz::Expect(now == (*table)[static_cast<std::size_t>(c - 1)], "a save changed another category");
      }
    }
  }

  // The same bytes read from the file in a data folder.
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  std::filesystem::create_directories(fuzzing.session.dataFolder);
  fuzz::WriteFile(fuzzing.session.dataFolder / kMonthsFile.name, text);
  fuzz::Expect(LoadIncomeCategories(fuzzing.session, "fuzz") == table, "MONTHS.DAT read differently from the file");
  return 0;
}
