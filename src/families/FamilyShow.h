#pragma once
// What ShowAFamily reads: the family's record and its members' student records,
// in one routine that holds both files locked.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

inline constexpr std::size_t kMostFamilyClasses = 50;

struct ShownFamily {
  FamilyRecord family;
  // By member slot (1 to 5): the student the slot names, when it is there.
  std::array<std::optional<StudentRecord>, kMemberSlots> members;
  // The first slot naming a student that cannot be found (a damaged family);
  // 0 when every member was found.
  int missingSlot = 0;
};

// Reads record `recordNum` of FAMILY.DAT and each member's record of
// STUDENTS.DAT (found through the student number table, and checked to hold
// that student). nullopt when the routine failed quietly or the record is past
// the end of the file.
std::optional<ShownFamily> ReadShownFamily(Session& session, std::int64_t recordNum);

// The family class list: the members' class numbers in member order, at most 50.
std::vector<int> FamilyClassList(const ShownFamily& shown);

}  // namespace pv
