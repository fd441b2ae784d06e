#pragma once
// The in-memory tables that take the program from a student's or a family's
// number or name to a record, so that no look-up reads the file. Each set is
// built from its file in one read and rebuilt whenever its records move (see
// records/StudentLookup.h and records/FamilyLookup.h).
#include <cstdint>
#include <string>
#include <vector>

namespace pv {

struct NameListItem {
  std::string text;  // the name without leading or trailing blanks
  std::int32_t recordNumber = 0;
};

struct StudentTables {
  // The name list of the Student Record Display: every student whose name does
  // not begin with a blank, in alphabetical order regardless of case.
  std::vector<NameListItem> nameList;
  // Entries 1 to StudentCount: record numbers in alphabetical order of the full
  // 30-character names, regardless of case. Entry 0 is not used.
  std::vector<std::int32_t> StudentNameOrder;
  // Entries 1 to StudentCount: entry r is the StudentNumber of record r.
  std::vector<std::int16_t> StudentNumberTable;
  // The identity of the STUDENTS.DAT they were built from (SharedFile::identity):
  // a permanent delete elsewhere replaces the file and moves records, even when
  // a registration meanwhile leaves the count as it was.
  std::uint64_t builtFrom = 0;
};

// The twins for FAMILY.DAT: the name list of the Family Record Display, the
// record numbers in name order, and entry r = the FamilyNumber of record r.
struct FamilyTables {
  std::vector<NameListItem> nameList;
  std::vector<std::int32_t> FamilyNameOrder;
  std::vector<std::int16_t> FamilyNumberTable;
  std::uint64_t builtFrom = 0;  // the FAMILY.DAT they were built from
};

}  // namespace pv
