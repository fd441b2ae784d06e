// CODES.DAT: the table as read from the file, and written back and read again.
#include "FuzzSupport.h"
#include "records/FileNames.h"
#include "tools/Codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  const std::string content(fuzz::Bytes(data, size));
  const CodeTable table = ParseCodes(content);
  fuzz::Expect(table.size() == static_cast<std::size_t>(kCodeEntries), "not 55 entries");
  for (const std::string& entry : table) fuzz::Expect(CodeDefinition(entry).size() <= kCodeDefinitionLength,
                                                      "a definition longer than 20");
  // Written back, the entries read are read again as they were (entry 0 is
  // always written as its default).
  const CodeTable again = ParseCodes(FormatCodes(table));
  fuzz::Expect(FormatCodes(again) == FormatCodes(table), "CODES.DAT changed on its way back");

  // The same bytes read from the file in a data folder.
  static fuzz::FuzzSession fuzzing(fuzz::TempRoot());
  std::filesystem::create_directories(fuzzing.session.dataFolder);
  fuzz::WriteFile(fuzzing.session.dataFolder / kCodesFile.name, content);
  const CodeTable loaded = LoadCodeTable(fuzzing.session, "fuzz");
  fuzz::Expect(loaded.empty() == (size < 10), "a short CODES.DAT read as codes, or a long one as none");
  if (!loaded.empty()) fuzz::Expect(loaded == table, "CODES.DAT read differently from the file");
  return 0;
}
