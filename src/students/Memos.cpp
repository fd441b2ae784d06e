/*
 * Keeps two kinds of notes. Memo 1 is fixed 300-byte records, each a 16-bit number followed by 298
 * blank-padded bytes of text, in a file in the program folder. Memo 2 is quoted-write lines of
 * number, date, initials and note in Memo2.txt in the data folder. Each file access runs inside
 * FileRoutine under a location name. Each write locks the file and then reads it again, so the
 * record or line is found as the disk holds it at that moment.
 */
#include "students/Memos.h"

#include <cstdio>

#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/RecordFields.h"
#include "records/SharedFile.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"

namespace pv {
namespace {

// The two bytes of the number plus kMemoTextWidth (298) bytes of text.
constexpr std::size_t kMemoRecordLength = 300;

std::string MemoRecord(std::int16_t number, std::string_view text) {
  std::string record(kMemoRecordLength, ' ');
  PutInt16(record, 0, number);
  PutText(record, 2, kMemoTextWidth, text.substr(0, kMemoTextWidth));
  return record;
}

// The record number (from 1) of the first record holding `number`, or 0.
std::int64_t MemoRecordOf(std::string_view bytes, std::int16_t number) {
  // The walk steps record by record and returns the first match, so a duplicate number later in
  // the file is never seen. A record at byte offset 600 is record 3.
  for (std::size_t at = 0; at + 2 <= bytes.size(); at += kMemoRecordLength)
    if (GetInt16(bytes.substr(at, 2), 0) == number) return static_cast<std::int64_t>(at / kMemoRecordLength) + 1;
  return 0;
}

std::string Trimmed(std::string_view text, std::size_t width) {
  return std::string(TrimBlanks(text).substr(0, width));
}

std::string Today(const Session& session) {
  const CivilDate date = CivilFromDay(session.clock.today());
  char text[16];
  // The year is padded to four digits and the month and day to two, matching the "yyyy/mm/dd" of a
  // note's date.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

std::string NoteLine(const Memo2Note& note) {
  TextRecordWriter line;
  line.write({note.number, note.date, note.initials, note.note});
  return line.text();
}

// Every line of the file as a note; a line that is not one is kept as it
// stands (`lines`), so a rewrite never loses it.
struct Memo2File {
  std::vector<std::string> lines;
  std::vector<std::optional<Memo2Note>> notes;
};

// Lines are split on '\n' with a trailing '\r' dropped, so both CRLF and LF files parse. Blank
// lines are skipped and so vanish on any rewrite. lines and notes stay the same length and share
// indexes, and a line the reader rejects with a FileError gets nullopt.
Memo2File ParseMemo2(const std::string& content) {
  Memo2File file;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.empty()) continue;
    file.lines.push_back(line);
    std::optional<Memo2Note> note;
    try {
      TextRecordReader reader(line);
      Memo2Note n;
      n.number = reader.field();
      n.date = reader.field();
      n.initials = reader.field();
      n.note = reader.field();
      note = n;
    } catch (const FileError&) {
    }
    file.notes.push_back(note);
  }
  return file;
}

std::filesystem::path Memo2Path(const Session& session) { return session.dataFolder / kMemo2File.name; }

}  // namespace

std::optional<std::string> ReadMemo1(Session& session, FileName file, std::int16_t number,
                                     std::string_view location) {
  std::optional<std::string> text;
  FileRoutine(session, location, [&] {
    RecordFile memos;
    text = "";
    // FileNotUsable passes on to FileRoutine; any other open error is taken as a file not made
    // yet, which leaves the empty text.
    try {
      memos.open(session.programFolder() / file.name, kMemoRecordLength, OpenMode::ReadOnlyExisting);
    } catch (const FileNotUsable&) {
      throw;
    } catch (const OtherFileError&) {
      return;  // no memos yet
    }
    memos.lock(session.dialogs);
    const std::string bytes = memos.readAll();
    // r counts from 1, and the +2 skips the number field; for r = 2 the text is bytes 302 to 599.
    if (const std::int64_t r = MemoRecordOf(bytes, number))
      text = std::string(TrimBlanks(std::string_view(bytes).substr(static_cast<std::size_t>(r - 1) * kMemoRecordLength + 2,
                                                                   kMemoTextWidth)));
  });
  return text;
}

bool SaveMemo1(Session& session, FileName file, std::int16_t number, std::string_view text,
               std::string_view location) {
  // An empty text returns false before any file is opened.
  if (text.empty() || session.accessMode == AccessMode::ReadOnly) return false;
  return FileRoutine(session, location, [&] {
    RecordFile memos(session.programFolder() / file.name, kMemoRecordLength);
    memos.lock(session.dialogs);
    // The search runs after the lock, so a record another workstation appended meanwhile is found
    // rather than duplicated.
    const std::int64_t r = MemoRecordOf(memos.readAll(), number);
    if (r == 0)
      memos.append(MemoRecord(number, text));
    else
      memos.write(r, MemoRecord(number, text));
  });
}

std::vector<Memo2Note> ReadMemo2(Session& session, std::int16_t number) {
  std::vector<Memo2Note> notes;
  FileRoutine(session, "Form_Load frmMemo2", [&] {
    const std::filesystem::path path = Memo2Path(session);
    // Only write access may create the file; in read-only access a missing file gives no notes.
    if (session.accessMode != AccessMode::ReadOnly) CreateTextFileIfMissing(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const Memo2File file = ParseMemo2(ReadTextFile(session.dialogs, path));
    // The match is on text: to_string(42) is "42", so a stored "042" or " 42" would not match.
    const std::string wanted = std::to_string(number);
    for (const auto& note : file.notes)
      if (note && note->number == wanted) notes.push_back(*note);
  });
  return notes;
}

std::optional<Memo2Note> AddMemo2(Session& session, std::int16_t number, std::string_view initials,
                                  std::string_view note) {
  if (RefuseReadOnly(session)) return std::nullopt;
  // Each value is trimmed and then cut; a 70-character note keeps its first 62 characters.
  Memo2Note added{std::to_string(number), Today(session), Trimmed(initials, kMemo2InitialsWidth),
                  Trimmed(note, kMemo2NoteWidth)};
  if (!FileRoutine(session, "cmdSave frmMemo2", [&] {
        SharedFile file;
        file.open(Memo2Path(session), OpenMode::ReadWriteCreate);
        file.lock(session.dialogs);
        // A last line without its line end (a file ended by hand, or by an
        // end-of-file mark) keeps it: the note starts a line of its own.
        const std::int64_t size = file.size();
        const bool ended = size == 0 || file.readAt(size - 1, 1) == "\n";
        file.append((ended ? "" : "\r\n") + NoteLine(added));
      }))
    return std::nullopt;
  // As the file keeps it: a double quote is stored as a single quote.
  return ParseMemo2(NoteLine(added)).notes.front().value_or(added);
}

bool DeleteMemo2(Session& session, const Memo2Note& note) {
  if (RefuseReadOnly(session)) return false;
  bool found = false;
  const bool ran = FileRoutine(session, "mnuDelete frmMemo2", [&] {
    SharedFile file;
    file.open(Memo2Path(session), OpenMode::ReadWriteExisting);
    file.lock(session.dialogs);
    // The note is found by its content in the file as it is now, so notes added or removed
    // elsewhere since the window was shown don't move the target.
    const Memo2File memos = ParseMemo2(file.readAll());
    std::string kept;
    for (std::size_t i = 0; i < memos.lines.size(); ++i) {
      if (!found && memos.notes[i] && *memos.notes[i] == note) {
        found = true;
        continue;
      }
      // Every kept line is rewritten with CRLF, whatever line end it had before.
      kept += memos.lines[i] + "\r\n";
    }
    // Nothing is written when no line matches, so an already-deleted note leaves the file
    // untouched.
    if (found) file.replace(kept);
  });
  // True only when the routine completed and a matching line was removed.
  return ran && found;
}

}  // namespace pv
