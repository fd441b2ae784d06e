/*
 * Reads STUDENTS.DAT whole through FileRoutine under a StudentFileHold, then builds the name list,
 * name order and number table from that one image and warns of students whose names repeat. When
 * the hold took the lock, it releases it as the read lambda returns, so every box afterwards is
 * shown with the file free. FindAStudent looks a number up in the session's StudentNumberTable and
 * checks the record against the freshly read count. Any other text is searched, upper-cased, as a
 * part of each name in record order.
 */
#include "records/StudentLookup.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>
#include <utility>

#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/NamedRecords.h"
#include "records/DataFileHold.h"
#include "records/RecordFields.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

using StudentFileImage = NamedRecordsImage;

// Reads the file whole through the routine at `location`; false on a quiet failure.
bool ReadStudentFile(Session& session, std::string_view location, StudentFileImage& image,
                     std::uint64_t* identity = nullptr) {
  return FileRoutine(session, location, [&] {
    StudentFileHold hold(session);
    image = ReadNamedRecords(session.studentFile);
    // The session's student count is refreshed from every whole read.
    session.studentCount = image.count;
    // Taken while the hold is still in place, so the identity names the file that was actually
    // read.
    if (identity) *identity = session.studentFile.identity();
  });
}

void WarnOfDuplicate(Session& session, std::string_view laterName) {
  session.dialogs.beep();
  session.dialogs.show({"WARNING!  -  WARNING!  -  WARNING!",
                        {"Pavolistra believes that you have more than one student named",
                         std::string(TrimBlanks(laterName)) + " in this studio.", "",
                         "This is a SERIOUS problem.  You need to immediately change one of",
                         "the names by using a unique middle initial or a middle name.", "",
                         "Or, possibly you have accidently registered the same student twice.",
                         "If so, you need to delete one instance of that student.", "",
                         "If you do not, then serious data corruption will probably result!", "",
                         "This is a very serious warning!"},
                        Buttons::Ok,
                        Icon::Error});
  session.dialogs.beep();
}

// One warning for every two listed students whose full names are equal
// regardless of case, in the order of a comparison of each name with every
// later one; each names the later record.
void WarnOfDuplicates(Session& session, const StudentFileImage& image, const Alphabetical& sorted) {
  // Pairs are collected first and sorted, so the warnings come in record-number order rather than
  // alphabetical order: equal names at records 3, 7 and 9 give (3,7), (3,9) and (7,9), three
  // warnings naming records 7, 9 and 9.
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  const std::vector<std::int32_t>& order = sorted.order;
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && sorted.key(order[end]) == sorted.key(order[first])) ++end;
    std::vector<std::int32_t> same;  // in record order, as sorted
    for (std::size_t i = first; i < end; ++i)
      if (IsListedName(image.name(order[i]))) same.push_back(order[i]);
    for (std::size_t i = 0; i < same.size(); ++i)
      for (std::size_t j = i + 1; j < same.size(); ++j) pairs.emplace_back(same[i], same[j]);
    first = end;
  }
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [earlier, later] : pairs) WarnOfDuplicate(session, image.name(later));
}

// LoadStudents reads under the busy pointer.
bool ReadForNameList(Session& session, StudentFileImage& image, std::uint64_t* identity = nullptr) {
  session.dialogs.setBusyPointer(true);
  const bool read = ReadStudentFile(session, "General LoadStudents frmSRD", image, identity);
  // The pointer is reset after a failed read as well.
  session.dialogs.setBusyPointer(false);
  return read;
}

std::string FoundLine(const StudentFileImage& image, std::int64_t r) {
  // Number 42 with the name "SMITH JOHN   " gives "42 SMITH JOHN".
  return std::to_string(image.number(r)) + " " + std::string(TrimBlanks(image.name(r)));
}

}  // namespace

void LoadStudents(Session& session) {
  StudentFileImage image;
  // When the read fails, the tables already in the session stay as they were.
  if (!ReadForNameList(session, image)) return;
  const Alphabetical sorted = SortByName(image);
  session.studentTables.nameList = BuildNameList(image, sorted);
  WarnOfDuplicates(session, image, sorted);
}

void MakeSTRecords(Session& session) {
  StudentFileImage image;
  if (ReadStudentFile(session, "General MakeSTRecords frmSRD", image))
    session.studentTables.StudentNameOrder = BuildNameOrder(SortByName(image));
}

void MakeSTNumbers(Session& session) {
  StudentFileImage image;
  if (ReadStudentFile(session, "General MakeSTNumbers frmSRD", image))
    session.studentTables.StudentNumberTable = BuildNumberTable(image);
}

void LoadStudentTables(Session& session) {
  StudentFileImage image;
  std::uint64_t identity = 0;
  if (!ReadForNameList(session, image, &identity)) return;
  StudentTables& tables = session.studentTables;
  // builtFrom keeps the identity of the file these tables were read from.
  tables.builtFrom = identity;
  const Alphabetical sorted = SortByName(image);
  tables.nameList = BuildNameList(image, sorted);
  tables.StudentNameOrder = BuildNameOrder(sorted);
  tables.StudentNumberTable = BuildNumberTable(image);
  WarnOfDuplicates(session, image, sorted);
}

std::int64_t StudentRecordNum(Session& session, long number, bool quiet) {
  // The lookup uses the session's number table, which may be older than any image just read.
  if (const std::int64_t r = RecordWithNumber(session.studentTables.StudentNumberTable, number)) return r;
  if (!quiet) MsgStudentNotFound(session, number);
  return 0;
}

std::int64_t FindAStudent(Session& session) {
  if (session.studentCount <= 0) return 0;
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the Number of the Student or any part of the Name of the Student you want to find.\r\n\r\n"
       "(The search is NOT case sensitive.)",
       "Find A Student", ""});
  // Cancel or an empty answer ends the search with 0 and no box.
  if (!answer || answer->empty()) return 0;
  const double value = LeadingNumber(*answer);
  // A number outside 0 to 32000 returns 0 without a box.
  if (value > 32000 || value < 0) return 0;

  // Read once; the boxes below are shown with the file already let go.
  StudentFileImage image;
  if (!ReadStudentFile(session, "General FindAStudent Brindel_bas", image)) return 0;

  // A positive leading number searches by number ("12" or " 1 2"); text with no leading number
  // gives 0 and is searched as a name.
  if (value > 0) {
    // Rounded to the nearest whole number, so "12.6" looks for student 13.
    const long number = static_cast<long>(WholeNumber(value));
    const std::int64_t r = StudentRecordNum(session, number, true);
    // A table entry beyond the count just read is treated as not found, since the table may
    // predate the file's current length.
    if (r == 0 || r > image.count) {
      MsgStudentNotFound(session, number);
      return 0;
    }
    session.dialogs.show({"Found . . .", {FoundLine(image, r)}, Buttons::Ok});
    return r;
  }
  // Both sides are upper-cased through the code-page table, so accented letters match regardless
  // of case too.
  const std::string wanted = UpperCase(*answer);
  for (std::int64_t r = 1; r <= image.count; ++r) {
    if (UpperCase(image.name(r)).find(wanted) == std::string::npos) continue;
    const Answer more = session.dialogs.show(
        {"Found . . .", {FoundLine(image, r), "", "Do you want to continue to search?"}, Buttons::YesNo});
    // Any answer but Yes stops the search at this record.
    if (more != Answer::Yes) return r;
  }
  // Reached when nothing matched or the user chose Yes past the last match.
  MsgNameNotFound(session, *answer);
  return 0;
}

}  // namespace pv
