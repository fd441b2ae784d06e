/*
 * Checks that families and students agree on who belongs where, adding one report line per
 * disagreement. CheckFamilies first walks every family's member slots, checking that each named
 * student exists, is listed by only one family and carries that family's number. It then walks
 * every student with a nonzero FamilyNumber, checking that the family exists and lists the student
 * back. Both passes only read the folder, so their order decides only the order of the report's
 * lines.
 */
#include "dataset/CheckedFolder.h"

namespace pv {
namespace {

// Scans only slots 1 to kMostMembers, the same slots CheckMemberSlots treats as members.
bool ListsMember(const FamilyRecord& family, std::int16_t student) {
  for (int slot = 1; slot <= kMostMembers; ++slot)
    if (family.Members[static_cast<std::size_t>(slot)] == student) return true;
  return false;
}

// Each member slot names an existing student carrying the family's number,
// and no student is listed twice.
void CheckMemberSlots(const CheckedFolder& data, CheckReport& report) {
  // Maps each student number to the first family that listed it, 0 meaning none yet; 65536 entries
  // cover every int16_t value once it is taken as unsigned.
  std::vector<std::int16_t> listedBy(1 << 16, 0);
  for (std::size_t i = 0; i < data.families.size(); ++i) {
    const FamilyRecord& f = data.families[i];
    const std::string place = FamilyPlace(i, f.FamilyNumber);
    // The slots outside 1 to kMostMembers hold no member and must stay 0.
    if (f.Members[0] != 0 || f.Members[kMemberSlots - 1] != 0)
      report.add("member slot 0 or 6 not 0", place + ": member slot 0 or 6 is not 0");
    for (int slot = 1; slot <= kMostMembers; ++slot) {
      const std::int16_t m = f.Members[static_cast<std::size_t>(slot)];
      if (m == 0) continue;
      const std::string slotText = ": member slot " + std::to_string(slot) + " names student " + std::to_string(m);
      const StudentRecord* s = data.student(m);
      if (s == nullptr) {
        report.add("a member who is not in STUDENTS.DAT", place + slotText + ", who is not in STUDENTS.DAT");
        continue;
      }
      // A reference, so the first family's number is stored in place. If student 12 is in family 3
      // and then in family 5, the second listing reports "already a member of family 3".
      std::int16_t& first = listedBy[static_cast<std::uint16_t>(m)];
      if (first != 0) {
        report.add("a student listed as a member twice",
                   place + slotText + ", already a member of family " + std::to_string(first));
        continue;
      }
      first = f.FamilyNumber;
      // Reached only on a student's first listing, so a duplicate never also gives a FamilyNumber
      // line.
      if (s->FamilyNumber != f.FamilyNumber)
        report.add("a member whose FamilyNumber is another",
                   place + slotText + ", whose FamilyNumber is " + std::to_string(s->FamilyNumber));
    }
  }
}

// Every student with a family number is among that family's members.
void CheckStudentFamilies(const CheckedFolder& data, CheckReport& report) {
  for (std::size_t i = 0; i < data.students.size(); ++i) {
    const StudentRecord& s = data.students[i];
    if (s.FamilyNumber == 0) continue;
    const std::string place = StudentPlace(i, s.StudentNumber);
    const std::string familyText = ": FamilyNumber is " + std::to_string(s.FamilyNumber);
    const FamilyRecord* f = data.family(s.FamilyNumber);
    if (f == nullptr)
      report.add("a FamilyNumber naming no family", place + familyText + ", which is not in FAMILY.DAT");
    else if (!ListsMember(*f, s.StudentNumber))
      report.add("a student missing from its family's members",
                 place + familyText + ", but the family does not list the student among its members");
  }
}

}  // namespace

void CheckFamilies(const CheckedFolder& data, CheckReport& report) {
  CheckMemberSlots(data, report);
  CheckStudentFamilies(data, report);
}

}  // namespace pv
