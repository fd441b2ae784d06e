/*
 * Reads, writes and advances the last student and family numbers issued, kept as two lines of the
 * quoted write. The Practice Year uses a file of its own, and every other year shares one.
 * TakeNextNumber does its read, raise and rewrite under one lock of the file. ReadLastNumbers and
 * WriteLastNumbers each go through the text-file helpers on their own.
 */
#include "students/LastNumbers.h"

#include <algorithm>

#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/SharedFile.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"

namespace pv {

std::filesystem::path LastNumbersPath(const Session& session) {
  const bool practice = session.yearName() == kPracticeYear;
  return session.programFolder() / (practice ? kPracticeNumbersFile.name : kLastNumbersFile.name);
}

namespace {

// The student number is read first, then the family number; any field the file lacks stays at 0.
LastNumbers ParseLastNumbers(std::string content) {
  LastNumbers numbers;
  TextRecordReader reader(std::move(content));
  if (!reader.atEndOfFields()) numbers.student = WholeValue(reader.field());
  if (!reader.atEndOfFields()) numbers.family = WholeValue(reader.field());
  return numbers;
}

std::string LastNumbersText(const LastNumbers& numbers) {
  TextRecordWriter writer;
  writer.write({std::int64_t{numbers.student}}).write({std::int64_t{numbers.family}});
  return writer.text();
}

}  // namespace

LastNumbers ReadLastNumbers(Session& session, const std::filesystem::path& path) {
  std::error_code ec;
  // A file that is missing, or whose existence can't be checked, reads as both numbers 0, and
  // nothing is created.
  if (!std::filesystem::exists(path, ec)) return {};
  return ParseLastNumbers(ReadTextFile(session.dialogs, path));
}

void WriteLastNumbers(Session& session, const std::filesystem::path& path, const LastNumbers& numbers) {
  RewriteTextFile(session.dialogs, path, LastNumbersText(numbers));
}

std::optional<int> TakeNextNumber(Session& session, const std::filesystem::path& path, NumberKind kind) {
  SharedFile file;
  // ReadWriteCreate makes the file when it is missing, so the first number taken from a new file
  // is 1.
  file.open(path, OpenMode::ReadWriteCreate);
  file.lock(session.dialogs);
  LastNumbers numbers = ParseLastNumbers(file.readAll());
  int& last = kind == NumberKind::Student ? numbers.student : numbers.family;
  // At 32000 or above, nullopt returns before replace, so the file keeps its old text.
  if (last >= kHighestNumber) return std::nullopt;
  // A negative stored value restarts at 1; for example, -5 gives 1 and 41 gives 42.
  last = std::max(last, 0) + 1;
  file.replace(LastNumbersText(numbers));
  return last;
}

}  // namespace pv
