// NSIC.DAT: the ten non-student income categories as read, written back, and
// with one category replaced in place.
#include "FuzzSupport.h"
#include "billing/IncomeCategories.h"
#include "records/FileNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::string_view text = fuzz::Bytes(data, size);
  // An unreadable text gives nullopt, and the later checks compare against this same result.
  const std::optional<NonStudentCategoryTable> table = ParseNonStudentCategories(text);
  if (table) {
    // Only a readable file gets the round trip, where writing, reading and writing again must give
    // the same bytes.
    const std::string written = FormatNonStudentCategories(*table);
    const std::optional<NonStudentCategoryTable> again = ParseNonStudentCategories(written);
    fuzz::Expect(again.has_value(), "NSIC.DAT as written cannot be read");
    fuzz::Expect(FormatNonStudentCategories(*again) == written, "NSIC.DAT changed on its way back");
  }

  // The input's size picks the category to replace, always within 1..kNonStudentCategories. For
  // example, a 23-byte input with ten categories picks 1 + 3 = 4.
  const int number = 1 + static_cast<int>(size % kNonStudentCategories);
  // The name comes from the input's first 11 bytes, or fewer when the input is shorter.
  const NonStudentCategory category{NonStudentCategoryName(text.substr(0, 11)), TaxRate{82500}};
  if (const std::optional<std::string> replaced = ReplaceNonStudentCategory(text, number, category)) {
    // A replacement counts only when the original text parsed, and the loop below relies on this
    // when it reads *table.
    fuzz::Expect(table.has_value(), "a file that cannot be read was rewritten");
    const std::optional<NonStudentCategoryTable> saved = ParseNonStudentCategories(*replaced);
    fuzz::Expect(saved.has_value(), "a rewritten NSIC.DAT cannot be read");
    for (int k = 1; k <= kNonStudentCategories; ++k) {
      const NonStudentCategory& now = (*saved)[static_cast<std::size_t>(k - 1)];
      // The chosen category must read back as the new one, and every other category as it was.
      fuzz::Expect(now == (k == number ? category : (*table)[static_cast<std::size_t>(k - 1)]),
                   "a save changed the wrong category");
    }
  }

  // Because it is static, the session is made once and reused by every input.
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  std::filesystem::create_directories(fuzzing.session.dataFolder);
  fuzz::WriteFile(fuzzing.session.dataFolder / kNonStudentCategoriesFile.name, text);
  // Loading from the file on disk must match parsing the same bytes, including nullopt for an
  // unreadable file.
  fuzz::Expect(LoadNonStudentCategories(fuzzing.session, "fuzz") == table, "NSIC.DAT read differently from the file");
  return 0;
}
