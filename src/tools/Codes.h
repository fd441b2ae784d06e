#pragma once
// The student codes: CODES.DAT in the data folder gives each one-character code
// a student's Codes field may hold a short definition. The file is 55 quoted
// lines, entries 0 to 54: entry 0 is the code "%" every student has, entry i the
// code character 37 + i, a blank and a definition of 20 characters. Entries 1
// to 53 ("&" to "Z") can be defined; entry 54 ("[") is never shown or defined.
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"

namespace pv {

inline constexpr int kCodeEntries = 55;
inline constexpr int kLastDefinableCode = 53;
inline constexpr std::size_t kCodeEntryLength = 22;
inline constexpr std::size_t kCodeDefinitionLength = 20;

// The entries of CODES.DAT as read, entry 0 first.
using CodeTable = std::vector<std::string>;

char CodeCharacter(int entry);
// Entry 0 "% ALL STUDENTS        "; any other the code character and 21 blanks.
std::string DefaultCodeEntry(int entry);
CodeTable DefaultCodeTable();
// The code character, a blank and the definition padded or cut to 20. A double
// quote would end the entry early when the file is read back, so it is kept as
// a single quote; a line end would split the entry, so it is kept as a blank.
std::string CodeEntry(int entry, std::string_view definition);
// The last 20 characters of an entry without surrounding blanks.
std::string CodeDefinition(std::string_view entry);

// The items of the file's text, at most 55; entries a short file lacks are
// their defaults.
CodeTable ParseCodes(const std::string& content);
// The 55 entries as quoted lines; a table shorter than 55 is completed with
// defaults, entry 0 is always the default. Quotes and line ends in an entry
// are written as CodeEntry writes them, so every entry reads back as one.
std::string FormatCodes(const CodeTable& table);

// CODES.DAT read under its lock (created empty when missing). A file shorter
// than 10 bytes holds no codes yet: the table is empty. Empty too when the
// routine fails quietly; `location` names the caller in the fatal box.
CodeTable LoadCodeTable(Session& session, std::string_view location);
// Writes the 55 default entries when CODES.DAT (created when missing) is
// shorter than 10 bytes; a longer file is left as it is. Under one lock.
void WriteDefaultCodes(Session& session, std::string_view location);

// The Student Codes window may open: refused with the read-only box in
// read-only access.
bool MayOpenCodes(Session& session);

// Asks the definition of entry `entry` of the list and writes it. Nothing
// happens for entry 0, an entry beyond 53, no selection (-1) or a cancelled
// input box; an empty answer makes the code undefined again. The file is read
// again under its lock and only this entry changes in it, so a definition
// another workstation made meanwhile is kept; `table` becomes what was written.
// True when the file was rewritten.
bool DefineCode(Session& session, CodeTable& table, int entry);

}  // namespace pv
