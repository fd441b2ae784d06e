/*
 * Fills a new data folder with its starting files and never replaces one already there. Each file
 * is written only when missing: MONTHS.DAT and NSIC.DAT with their unused categories, the tuition
 * scales with empty text, CODES.DAT through WriteDefaultCodes, and the record files and deleted
 * lists created empty. The names written are returned in the order they were written.
 */
#include "dataset/NewDataFolder.h"

#include <filesystem>

#include "billing/TuitionScale.h"
#include "billing/IncomeCategories.h"
#include "records/FileNames.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "tools/Codes.h"

namespace pv {

std::string UnusedIncomeCategoriesText() { return FormatIncomeCategories(UnusedIncomeCategoryTable()); }

std::string UnusedNonStudentCategoriesText() {
  return FormatNonStudentCategories(UnusedNonStudentCategoryTable());
}

std::vector<std::string> WriteMissingDataFolderFiles(Session& session) {
  std::vector<std::string> written;
  const auto missing = [&](const FileName& file) {
    std::error_code ec;
    // With the error_code form, a file whose existence cannot be settled counts as missing, so
    // writing it is attempted.
    return !std::filesystem::exists(session.dataFolder / file.name, ec);
  };
  const auto writeText = [&](const FileName& file, const std::string& text) {
    if (!missing(file)) return;
    RewriteTextFile(session.dialogs, session.dataFolder / file.name, text);
    written.push_back(file.name);
  };
  // Both tuition scale files start from the same empty text.
  writeText(kTuitionScaleFile, EmptyTuitionScaleText());
  writeText(kTuitionScale2File, EmptyTuitionScaleText());
  writeText(kMonthsFile, UnusedIncomeCategoriesText());
  writeText(kNonStudentCategoriesFile, UnusedNonStudentCategoriesText());
  if (missing(kCodesFile)) {
    WriteDefaultCodes(session, "new data folder");
    written.push_back(kCodesFile.name);
  }
  // Empty files: no records yet, and no deleted students or families.
  for (const FileName& file : {kStudentsFile, kFamilyFile, kClassFile, kTransFile, kAttendFile,
                               kDeletedStudentsFile, kDeletedFamiliesFile}) {
    if (!missing(file)) continue;
    CreateTextFileIfMissing(session.dataFolder / file.name);
    written.push_back(file.name);
  }
  return written;
}

}  // namespace pv
