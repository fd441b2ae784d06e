#pragma once
// Saving what the Family Record Display (and the windows working on its
// family) changed: only those fields, so that another workstation's payment,
// statement, member change or enrolment totals are never undone (see
// records/RecordSave.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "families/FamilyFieldRules.h"
#include "families/FamilyRecord.h"
#include "records/RecordSave.h"
#include "records/Session.h"

namespace pv {

// What changed; a field without a value is left as the file holds it.
struct FamilyEdits {
  // Entries 0 to 9 as their text boxes show them (the tuition entry's amount
  // is in `tuition`); texts are cut to their widths when written.
  std::array<std::optional<std::string>, kFamilyFields> entries;
  std::optional<Money> tuition;
  std::optional<std::string> name;
  // Flag character 2: '1' temporarily deleted, '0' reinstated.
  std::optional<char> temporarilyDeleted;
  // Member slots 1 to 5 by slot number; 0 empties a slot.
  std::array<std::optional<std::int16_t>, kMemberSlots> members;
  // For the windows that post to the family's account or count its classes.
  std::array<std::optional<Money>, kFamilyCategoryEntries> categoryBalance;
  std::array<std::optional<char>, kFamilyCategoryEntries> categoryStatus;
  std::optional<std::int16_t> familyClasses;
  std::optional<std::int16_t> familyMinutes;
  std::optional<DayNumber> prevStatementDate;
  std::optional<Money> prevStatementBalance;

  bool empty() const;
  // Entry `entry` (0 to 9) as its box shows it: the tuition as an amount, the
  // others as typed. A tuition that is no amount is not taken (false): the
  // stored value stays.
  bool setEntry(int entry, std::string_view text);
};

// Copies what `edits` holds into `family`; every other field keeps its value.
void ApplyFamilyEdits(const FamilyEdits& edits, FamilyRecord& family);

using SavedFamily = SavedRecord<FamilyRecord>;

// UpdateCurrentFamily: under the family file's lock, reads record `recordNum`
// again; when it no longer holds `familyNumber`, finds the family's record by
// number in the file (`recordNum` follows it, 0 when the family is gone) and
// writes nothing when there is none. Writes the record with the edits applied.
// Read-only access never writes. The lock is taken only when this workstation
// does not hold it already, and then let go.
SavedFamily UpdateCurrentFamily(Session& session, std::int64_t& recordNum, std::int16_t familyNumber,
                                const FamilyEdits& edits);

}  // namespace pv
