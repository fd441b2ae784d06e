/*
 * Reads one family and its members for display inside one file routine that holds both
 * STUDENTS.DAT and FAMILY.DAT. It then derives the family class list from the members that were
 * read. A member that cannot be found leaves its slot empty, and the first such slot is recorded
 * so the caller can offer a repair.
 */
#include "families/FamilyShow.h"

#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/StudentLookup.h"

namespace pv {

std::optional<ShownFamily> ReadShownFamily(Session& session, std::int64_t recordNum) {
  std::optional<ShownFamily> shown;
  FileRoutine(session, "General ShowAFamily FRD_bas", [&] {
    StudentFileHold students(session);
    FamilyFileHold families(session);
    // A record number of 0, a negative one, or one past the count leaves `shown` empty.
    if (recordNum < 1 || recordNum > session.familyFile.count()) return;
    ShownFamily read;
    read.family = DecodeFamilyRecord(session.familyFile.read(recordNum));
    for (int slot = 1; slot <= kMostMembers; ++slot) {
      const std::int16_t number = read.family.Members[slot];
      if (number == 0) continue;
      // The table may lag behind another workstation's new student or delete:
      // only a student the file itself lacks makes a damaged family.
      const std::int64_t r =
          RecordHoldingNumber(session.studentFile, number, StudentRecordNum(session, number, true));
      if (r > 0)
        read.members[static_cast<std::size_t>(slot)] = DecodeStudentRecord(session.studentFile.read(r));
      else if (read.missingSlot == 0)
        read.missingSlot = slot;
    }
    shown = std::move(read);
  });
  return shown;
}

std::vector<int> FamilyClassList(const ShownFamily& shown) {
  std::vector<int> classes;
  for (const auto& member : shown.members) {
    if (!member) continue;
    const int count = ClassCount(*member);
    // Slot 0 of the class array is not read, and the count is also bounded by the array's size.
    for (int slot = 1; slot <= count && slot < kClassSlots; ++slot) {
      const int number = member->classSlots[static_cast<std::size_t>(slot)];
      // Once 50 numbers are collected, later ones are dropped one by one while the loop goes on.
      if (number != 0 && classes.size() < kMostFamilyClasses) classes.push_back(number);
    }
  }
  return classes;
}

}  // namespace pv
