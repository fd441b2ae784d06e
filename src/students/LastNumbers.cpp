#include "students/LastNumbers.h"

#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"

namespace pv {

std::filesystem::path LastNumbersPath(const Session& session) {
  const bool practice = session.yearName() == kPracticeYear;
  return session.programFolder() / (practice ? kPracticeNumbersFile.name : kLastNumbersFile.name);
}

LastNumbers ReadLastNumbers(Session& session, const std::filesystem::path& path) {
  LastNumbers numbers;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return numbers;
  TextRecordReader reader(ReadTextFile(session.dialogs, path));
  if (!reader.atEndOfFields()) numbers.student = WholeValue(reader.field());
  if (!reader.atEndOfFields()) numbers.family = WholeValue(reader.field());
  return numbers;
}

void WriteLastNumbers(Session& session, const std::filesystem::path& path, const LastNumbers& numbers) {
  TextRecordWriter writer;
  writer.write({std::int64_t{numbers.student}}).write({std::int64_t{numbers.family}});
  RewriteTextFile(session.dialogs, path, writer.text());
}

}  // namespace pv
