#pragma once
// Roster attendance sheets: for each class of a range, a ruled sheet of its
// students in name order with up to nine date columns, for marking by hand;
// one print job per class. The classes come in class-number order, or in
// chronological order when the class list setting asks for it.
#include <optional>
#include <string>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Session.h"

namespace pv {

inline constexpr int kAttendanceRosterJob = 11;

// LoadTheClasses: the class numbers of the classes that are not deleted, in
// class-number order, or sorted by their keys (ChronoKey first) when
// `chronological`.
std::vector<int> LoadTheClasses(const std::vector<ClassRecord>& classes, bool chronological);

// The classes a Print covers, from the two boxes: "All" in both, or the
// numbers typed. In the chronological order From and To are positions in it,
// and To runs to its end whenever they differ. A range outside the classes
// (or outside the chronological order, which leaves deleted classes out)
// gets "FROM/TO WHAT CLASS not valid." and nothing.
std::optional<std::vector<int>> RosterClasses(Session& session, const std::string& from, const std::string& to,
                                              const std::vector<int>& order, std::int64_t classCount,
                                              bool chronological);

struct RosterOptions {
  bool phones = false;
  bool codes = false;
  bool dates = false;
  int month = 0;  // 1 to 12 with dates
};

// Prints one sheet for each class of `classNumbers` that is not deleted and
// has enrolled students, then "Operation complete". The font is the one
// already chosen.
void PrintAttendanceRosters(Session& session, const std::vector<int>& classNumbers, const RosterOptions& options);

// What a sheet shows of a student.
struct RosterStudent {
  std::int16_t number = 0;
  std::string name;
  std::string codes;
  std::string phone1;
  std::string phone2;
};
// The 30-character student line of a sheet.
std::string RosterStudentLine(const RosterStudent& student, bool codes);

}  // namespace pv
