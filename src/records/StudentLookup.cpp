#include "records/StudentLookup.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>
#include <utility>

#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/StudentFileHold.h"
#include "records/RecordFields.h"
#include "records/TextCase.h"
#include "records/TextRecords.h"
#include "students/StudentRecord.h"

namespace pv {
namespace {

// The whole student file, as read in one go under the lock.
struct StudentFileImage {
  std::string bytes;
  std::int64_t count = 0;

  std::string_view record(std::int64_t r) const {
    return std::string_view(bytes).substr(static_cast<std::size_t>(r - 1) * kStudentRecordLength,
                                          kStudentRecordLength);
  }
  std::string_view name(std::int64_t r) const { return record(r).substr(kStudentNameOffset, kStudentNameWidth); }
  std::int16_t number(std::int64_t r) const { return GetInt16(record(r), 0); }
};

// Reads the file whole through the routine at `location`; false on a quiet failure.
bool ReadStudentFile(Session& session, std::string_view location, StudentFileImage& image) {
  return FileRoutine(session, location, [&] {
    StudentFileHold hold(session);
    image.count = session.studentFile.count();
    image.bytes = session.studentFile.readAll();
    // A last record cut short reads as if completed with zero bytes.
    image.bytes.resize(static_cast<std::size_t>(image.count) * kStudentRecordLength, '\0');
    session.studentCount = image.count;
  });
}

bool Listed(std::string_view name) { return !name.empty() && name.front() != ' '; }

// The records in alphabetical order of their full 30-character names,
// regardless of case; records with equal names keep their record order.
struct Alphabetical {
  std::string keys;  // the names in upper case, 30 bytes each, record after record
  std::vector<std::int32_t> order;

  std::string_view key(std::int32_t r) const {
    return std::string_view(keys).substr(static_cast<std::size_t>(r - 1) * kStudentNameWidth, kStudentNameWidth);
  }
};

Alphabetical SortByName(const StudentFileImage& image) {
  Alphabetical sorted;
  sorted.keys.reserve(static_cast<std::size_t>(image.count) * kStudentNameWidth);
  for (std::int64_t r = 1; r <= image.count; ++r) sorted.keys += image.name(r);
  for (char& c : sorted.keys) c = UpperCase(c);
  sorted.order.resize(static_cast<std::size_t>(image.count));
  std::iota(sorted.order.begin(), sorted.order.end(), 1);
  // Compared by character code (memcmp compares unsigned bytes).
  std::sort(sorted.order.begin(), sorted.order.end(), [&](std::int32_t a, std::int32_t b) {
    const int c = std::memcmp(sorted.key(a).data(), sorted.key(b).data(), kStudentNameWidth);
    return c != 0 ? c < 0 : a < b;
  });
  return sorted;
}

// The listed names in the same order: a trimmed name sorts as its padded
// form does, since the blank comes before every printable character.
std::vector<NameListItem> BuildNameList(const StudentFileImage& image, const Alphabetical& sorted) {
  std::vector<NameListItem> list;
  for (std::int32_t r : sorted.order)
    if (Listed(image.name(r))) list.push_back({std::string(TrimBlanks(image.name(r))), r});
  return list;
}

std::vector<std::int32_t> BuildNameOrder(const Alphabetical& sorted) {
  std::vector<std::int32_t> order;
  order.reserve(sorted.order.size() + 1);
  order.push_back(0);
  order.insert(order.end(), sorted.order.begin(), sorted.order.end());
  return order;
}

std::vector<std::int16_t> BuildNumberTable(const StudentFileImage& image) {
  std::vector<std::int16_t> numbers(static_cast<std::size_t>(image.count) + 1, 0);
  for (std::int64_t r = 1; r <= image.count; ++r) numbers[static_cast<std::size_t>(r)] = image.number(r);
  return numbers;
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
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  const std::vector<std::int32_t>& order = sorted.order;
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && sorted.key(order[end]) == sorted.key(order[first])) ++end;
    std::vector<std::int32_t> same;  // in record order, as sorted
    for (std::size_t i = first; i < end; ++i)
      if (Listed(image.name(order[i]))) same.push_back(order[i]);
    for (std::size_t i = 0; i < same.size(); ++i)
      for (std::size_t j = i + 1; j < same.size(); ++j) pairs.emplace_back(same[i], same[j]);
    first = end;
  }
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [earlier, later] : pairs) WarnOfDuplicate(session, image.name(later));
}

// LoadStudents reads under the busy pointer.
bool ReadForNameList(Session& session, StudentFileImage& image) {
  session.dialogs.setBusyPointer(true);
  const bool read = ReadStudentFile(session, "General LoadStudents frmSRD", image);
  session.dialogs.setBusyPointer(false);
  return read;
}

std::string FoundLine(const StudentFileImage& image, std::int64_t r) {
  return std::to_string(image.number(r)) + " " + std::string(TrimBlanks(image.name(r)));
}

}  // namespace

void LoadStudents(Session& session) {
  StudentFileImage image;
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
  if (!ReadForNameList(session, image)) return;
  StudentTables& tables = session.studentTables;
  const Alphabetical sorted = SortByName(image);
  tables.nameList = BuildNameList(image, sorted);
  tables.StudentNameOrder = BuildNameOrder(sorted);
  tables.StudentNumberTable = BuildNumberTable(image);
  WarnOfDuplicates(session, image, sorted);
}

std::int64_t StudentRecordNum(Session& session, long number, bool quiet) {
  const std::vector<std::int16_t>& numbers = session.studentTables.StudentNumberTable;
  if (numbers.size() > 1 && number >= INT16_MIN && number <= INT16_MAX) {
    const auto found = std::find(numbers.begin() + 1, numbers.end(), static_cast<std::int16_t>(number));
    if (found != numbers.end()) return found - numbers.begin();
  }
  if (!quiet) MsgStudentNotFound(session, number);
  return 0;
}

std::int64_t FindAStudent(Session& session) {
  if (session.studentCount <= 0) return 0;
  const std::optional<std::string> answer = session.dialogs.input(
      {"Enter the Number of the Student or any part of the Name of the Student you want to find.\r\n\r\n"
       "(The search is NOT case sensitive.)",
       "Find A Student", ""});
  if (!answer || answer->empty()) return 0;
  const double value = LeadingNumber(*answer);
  if (value > 32000 || value < 0) return 0;

  // Read once; the boxes below are shown with the file already let go.
  StudentFileImage image;
  if (!ReadStudentFile(session, "General FindAStudent Brindel_bas", image)) return 0;

  if (value > 0) {
    const long number = static_cast<long>(WholeNumber(value));
    const std::int64_t r = StudentRecordNum(session, number, true);
    if (r == 0 || r > image.count) {
      MsgStudentNotFound(session, number);
      return 0;
    }
    session.dialogs.show({"Found . . .", {FoundLine(image, r)}, Buttons::Ok});
    return r;
  }
  const std::string wanted = UpperCase(*answer);
  for (std::int64_t r = 1; r <= image.count; ++r) {
    if (UpperCase(image.name(r)).find(wanted) == std::string::npos) continue;
    const Answer more = session.dialogs.show(
        {"Found . . .", {FoundLine(image, r), "", "Do you want to continue to search?"}, Buttons::YesNo});
    if (more != Answer::Yes) return r;
  }
  MsgNameNotFound(session, *answer);
  return 0;
}

}  // namespace pv
