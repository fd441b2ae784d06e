#pragma once
// The notes that hang off a student or a family. Memo 1 is one text of up to
// 298 characters per number (sMemo.dat, fMemo.dat in the program folder, so it
// follows a student from year to year); Memo 2 is a dated list of short notes
// with the writer's initials per student (Memo2.txt in the data folder).
//
// Another workstation may add or remove notes while a memo window is open: a
// save finds the number's record again under the lock, and a Memo 2 delete
// finds its note again by content, never by the position it was shown at.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/FileNames.h"
#include "records/Session.h"

namespace pv {

inline constexpr std::size_t kMemoTextWidth = 298;
inline constexpr std::size_t kMemo2InitialsWidth = 3;
inline constexpr std::size_t kMemo2NoteWidth = 62;

// Memo 1 of `number` in `file` (kStudentMemoFile or kFamilyMemoFile): the
// trimmed text of the first record holding the number, empty when none;
// nullopt when the file could not be read.
std::optional<std::string> ReadMemo1(Session& session, FileName file, std::int16_t number,
                                     std::string_view location);
// An empty text writes nothing (a memo on file stays). Otherwise the first
// 298 characters are written, under the lock, into the record that holds the
// number then, or a new record after the last. Read-only access writes
// nothing. True when written.
bool SaveMemo1(Session& session, FileName file, std::int16_t number, std::string_view text,
               std::string_view location);

struct Memo2Note {
  std::string number;    // the student number as text, no blanks
  std::string date;      // "yyyy/mm/dd"
  std::string initials;  // at most 3 characters
  std::string note;      // at most 62 characters
  friend bool operator==(const Memo2Note&, const Memo2Note&) = default;
};

// The student's notes in file order; Memo2.txt is made when missing.
std::vector<Memo2Note> ReadMemo2(Session& session, std::int16_t number);
// The note appended (today's date, initials and note trimmed and cut to their
// widths); nullopt in read-only access (after the box) or on a failure.
std::optional<Memo2Note> AddMemo2(Session& session, std::int16_t number, std::string_view initials,
                                  std::string_view note);
// Memo2.txt rewritten crash-safe without the first line holding `note`,
// every other line kept in its order. False when no line holds it any more,
// in read-only access, or on a failure.
bool DeleteMemo2(Session& session, const Memo2Note& note);

}  // namespace pv
