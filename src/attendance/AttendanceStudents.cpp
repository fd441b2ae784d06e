/*
 * Works out who the number in an attendance slot stands for. DeletedStudents keeps the archive
 * file's lines in memory, and its find returns the first line whose number part matches, with the
 * trailing deletion date cut off. CurrentStudent and FindSlotStudent look up one number at a time
 * in the student file. StudentNames reads the whole file once into a table of 65,536 entries for
 * sweeps over many classes. Both lookups fall back to the archive and then to Nowhere, and
 * RowLabel and GridPrintName turn the resulting SlotStudent into fixed-width text.
 */
#include "attendance/AttendanceStudents.h"

#include "records/DataFiles.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"
#include "records/RecordFields.h"
#include "records/StudentLookup.h"
#include "records/TextFile.h"
#include "records/TextRecords.h"
#include "records/TypedNumber.h"
#include "reports/MasterLists.h"

namespace pv {

namespace {

constexpr std::string_view kNumberPart = ", No. ";
constexpr std::size_t kDeletionDateWidth = 12;  // ", 08-20-2008"

// Takes the text after the first ", No. " up to the next comma, with blanks trimmed. For example,
// "Smith, Jane, No. 12, mm-dd-yyyy" gives 12. A line with no number part, text that is not a whole
// number, or a value outside 1 to 32767 gives 0.
std::int16_t ArchivedNumber(std::string_view line) {
  const std::size_t at = line.find(kNumberPart);
  if (at == std::string_view::npos) return 0;
  std::string_view rest = line.substr(at + kNumberPart.size());
  rest = rest.substr(0, rest.find(','));
  const std::optional<std::int64_t> number = ReadTypedWhole(std::string(TrimBlanks(rest)));
  return number && *number >= 1 && *number <= 32767 ? static_cast<std::int16_t>(*number) : 0;
}

}  // namespace

// Reads fields until the reader reports the end. A FileError part way through keeps the lines
// already read.
DeletedStudents::DeletedStudents(std::string_view fileText) {
  TextRecordReader reader{std::string(fileText)};
  try {
    while (!reader.atEndOfFields()) lines_.push_back(reader.field());
  } catch (const FileError&) {
    // An unfinished last item ends the list.
  }
}

// A file that cannot be read gives an empty list, so find returns empty for every number.
DeletedStudents DeletedStudents::Read(Session& session) {
  try {
    return DeletedStudents(ReadTextFile(session.dialogs, session.dataFolder / kDeletedStudentsFile.name));
  } catch (const FileError&) {
    return {};  // no archive yet
  }
}

// Only the first matching line is used. Later archive lines for the same number are never reached.
std::string DeletedStudents::find(std::int16_t number) const {
  for (const std::string& line : lines_) {
    if (ArchivedNumber(line) != number) continue;
    // A line too short to end in a deletion date after its number part is
    // shown whole rather than cut into its number.
    if (line.size() > kDeletionDateWidth) {
      std::string withoutDate = line.substr(0, line.size() - kDeletionDateWidth);
      // This check runs again after the cut. If the 12 characters removed reached into the number
      // part, the number no longer matches, and the whole line is returned instead.
      if (ArchivedNumber(withoutDate) == number) return withoutDate;
    }
    return line;
  }
  return {};
}

// StudentRecordNum gives a likely record number as a starting point. RecordHoldingNumber confirms
// which record actually holds the number and returns 0 when none does. Numbers below 1 are never
// looked up.
std::optional<StudentRecord> CurrentStudent(Session& session, std::int16_t number) {
  if (number < 1) return std::nullopt;
  const std::int64_t likely = StudentRecordNum(session, number, true);
  const std::int64_t r = RecordHoldingNumber(session.studentFile, number, likely);
  if (r == 0) return std::nullopt;
  return DecodeStudentRecord(session.studentFile.read(r));
}

// The current file is searched before the archive. A number that is both current and archived
// therefore shows the current student.
SlotStudent FindSlotStudent(Session& session, const DeletedStudents& deleted, std::int16_t number) {
  if (const std::optional<StudentRecord> student = CurrentStudent(session, number))
    return {SlotStudent::Kind::Current, number, student->StudentName};
  std::string archived = deleted.find(number);
  if (!archived.empty()) return {SlotStudent::Kind::Archived, number, std::move(archived)};
  return {SlotStudent::Kind::Nowhere, number, {}};
}

StudentNames StudentNames::Read(Session& session) {
  StudentNames names;
  names.bytes_ = session.studentFile.readAll();
  const std::string_view bytes = names.bytes_;
  names.names_.resize(65536);
  names.found_.resize(65536);
  for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength) {
    const std::string_view record = bytes.substr(at, kStudentRecordLength);
    const std::size_t index = static_cast<std::size_t>(GetInt16(record, 0) + 32768);
    if (names.found_[index]) continue;  // the first record of a number, as a search finds it
    names.found_[index] = true;
    names.names_[index] = TrimTrailingBlanks(record.substr(kStudentNameOffset, kStudentNameWidth));
  }
  return names;
}

// Numbers below 1 are never reported as current, even when a record holds one. They go on to the
// archive.
SlotStudent StudentNames::find(const DeletedStudents& deleted, std::int16_t number) const {
  const std::size_t index = static_cast<std::size_t>(number + 32768);
  if (number >= 1 && index < found_.size() && found_[index])
    return {SlotStudent::Kind::Current, number, std::string(names_[index])};
  std::string archived = deleted.find(number);
  if (!archived.empty()) return {SlotStudent::Kind::Archived, number, std::move(archived)};
  return {SlotStudent::Kind::Nowhere, number, {}};
}

// A current student gets the name fitted to 20 characters, then the number in five. An archived
// student gets "* " and the archive line.
std::string RowLabel(const SlotStudent& student) {
  switch (student.kind) {
    case SlotStudent::Kind::Current: return Fit(student.name, 20) + Number5(student.number);
    case SlotStudent::Kind::Archived: return "* " + student.name;
    case SlotStudent::Kind::Nowhere: break;
  }
  return "* No Such Student " + std::to_string(student.number);
}

// An archived line is split at ", No.". For "Smith, Jane, No. 12", the name "Smith, Jane" is
// padded to 15, giving "*Smith, Jane    " + " No. 12", which is fitted to 25. A name longer than
// 15 characters is cut to 15 plus a blank, so the number part starts in the same column.
std::string GridPrintName(const SlotStudent& student) {
  switch (student.kind) {
    case SlotStudent::Kind::Current: return Fit(student.name, 24) + " ";
    case SlotStudent::Kind::Archived: {
      const std::size_t comma = student.name.find(", No.");
      const std::string name = student.name.substr(0, comma);
      const std::string rest = comma == std::string::npos ? std::string() : student.name.substr(comma + 1);
      return Fit("*" + (name.size() > 15 ? name.substr(0, 15) + " " : Fit(name, 15)) + rest, 25);
    }
    case SlotStudent::Kind::Nowhere: break;
  }
  return Fit(" * No Such Student " + std::to_string(student.number) + " ", 25);
}

}  // namespace pv
