/*
 * Reads, formats and writes the student code table kept in CODES.DAT. Each file access runs inside
 * FileRoutine with the file opened and locked, and a file under 10 bytes reads as an empty table.
 * ParseCodes and FormatCodes convert between the file text and a 55-entry table, filling gaps with
 * defaults. DefineCode reads the file again under its lock and changes a single entry before
 * rewriting.
 */
#include "tools/Codes.h"

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

// A file this short has never had its entries written.
constexpr std::int64_t kShortestCodesFile = 10;

std::filesystem::path CodesPath(const Session& session) { return session.dataFolder / kCodesFile.name; }

// A double quote would end the entry early when the file is read back, and a
// line end would split it: they are kept as a single quote and a blank.
std::string Quotable(std::string_view text) {
  std::string quotable(text);
  for (char& c : quotable) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return quotable;
}

CodeTable ReadOpenCodes(const SharedFile& file) {
  if (file.size() < kShortestCodesFile) return {};
  return ParseCodes(file.readAll());
}

}  // namespace

// Entry 1 gives character 38, '&'; entry 53 gives 90, 'Z'.
char CodeCharacter(int entry) { return static_cast<char>(37 + entry); }

std::string DefaultCodeEntry(int entry) {
  if (entry == 0) return "% ALL STUDENTS        ";
  // 22 characters in all: the code character followed by 21 blanks.
  std::string text(kCodeEntryLength, ' ');
  text[0] = CodeCharacter(entry);
  return text;
}

CodeTable DefaultCodeTable() {
  CodeTable table;
  for (int i = 0; i < kCodeEntries; ++i) table.push_back(DefaultCodeEntry(i));
  return table;
}

std::string CodeEntry(int entry, std::string_view definition) {
  // Cut to 20 before quoting, which keeps the length, then padded: entry 1 with "Ballet" becomes
  // "& Ballet" followed by 14 blanks, 22 characters.
  std::string text = Quotable(definition.substr(0, kCodeDefinitionLength));
  text.resize(kCodeDefinitionLength, ' ');
  return std::string(1, CodeCharacter(entry)) + ' ' + text;
}

std::string CodeDefinition(std::string_view entry) {
  // The last 20 characters of a 22-character entry drop the code character and its blank; a
  // shorter entry is trimmed whole.
  if (entry.size() > kCodeDefinitionLength) entry = entry.substr(entry.size() - kCodeDefinitionLength);
  return std::string(TrimBlanks(entry));
}

CodeTable ParseCodes(const std::string& content) {
  CodeTable table;
  TextRecordReader reader(content);
  while (static_cast<int>(table.size()) < kCodeEntries && !reader.atEndOfFields()) table.push_back(reader.field());
  for (int i = static_cast<int>(table.size()); i < kCodeEntries; ++i) table.push_back(DefaultCodeEntry(i));
  return table;
}

std::string FormatCodes(const CodeTable& table) {
  TextRecordWriter writer;
  for (int i = 0; i < kCodeEntries; ++i) {
    // Entry 0 and any entry beyond the table's size are written as their defaults.
    const bool read = i > 0 && i < static_cast<int>(table.size());
    // An entry read from a damaged file may hold a quote.
    writer.write({read ? Quotable(table[static_cast<std::size_t>(i)]) : DefaultCodeEntry(i)});
  }
  return writer.text();
}

CodeTable LoadCodeTable(Session& session, std::string_view location) {
  CodeTable table;
  // Only read: a missing file is an empty table.
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(CodesPath(session), OpenMode::ReadOnlyExisting);
    file.lock(session.dialogs);
    table = ReadOpenCodes(file);
  });
  // Stays empty when the routine fails.
  return table;
}

void WriteDefaultCodes(Session& session, std::string_view location) {
  // Read-only access writes nothing.
  if (session.readAccessHeld) return;
  FileRoutine(session, location, [&] {
    SharedFile file;
    file.open(CodesPath(session), OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    // The size is checked under the lock, so a file another workstation filled meanwhile is not
    // overwritten.
    if (file.size() < kShortestCodesFile) file.replace(FormatCodes(DefaultCodeTable()));
  });
}

bool MayOpenCodes(Session& session) { return !RefuseReadOnly(session); }

bool DefineCode(Session& session, CodeTable& table, int entry) {
  if (entry < 1 || entry > kLastDefinableCode) return false;
  std::optional<std::string> answer = session.dialogs.input(
      {"Enter your Code Definition below.  You are limited to 20 Characters.", "Define A Code", ""});
  if (!answer) return false;
  return FileRoutine(session, "DefineCode frmCode", [&] {
    SharedFile file;
    file.open(CodesPath(session), OpenMode::ReadWriteCreate);
    file.lock(session.dialogs);
    CodeTable current = ReadOpenCodes(file);
    // A file that holds no codes yet starts from the defaults, so the rewritten file has all 55
    // entries.
    if (current.empty()) current = DefaultCodeTable();
    current[0] = DefaultCodeEntry(0);
    current[static_cast<std::size_t>(entry)] = CodeEntry(entry, *answer);
    file.replace(FormatCodes(current));
    // The caller's table changes only after the file was replaced.
    table = std::move(current);
  });
}

}  // namespace pv
