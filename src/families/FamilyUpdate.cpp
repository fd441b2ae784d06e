/*
 * Collects the fields a user changed into FamilyEdits and copies only those into a record. A
 * family is saved through SaveRecordChange, so the record is read again under the lock and changed
 * field by field. An unset optional keeps the file's value. empty() lets a save with nothing
 * changed skip the file altogether.
 */
#include "families/FamilyUpdate.h"

#include <algorithm>

#include "records/DataFileHold.h"
#include "records/MoneyText.h"

namespace pv {
namespace {

// The text field behind each entry; null for the tuition.
std::string* EntryField(FamilyRecord& f, int entry) {
  // Indexed in the display's entry order; slot 8 is null because the tuition is a Money field, not
  // text, so callers must never write through it for that entry.
  std::string* fields[kFamilyFields] = {&f.Address,   &f.City,      &f.State,  &f.PostalCode, &f.MailingName,
                                         &f.HomePhone, &f.WorkPhone, &f.Phone3, nullptr,        &f.Miscellaneous};
  return fields[entry];
}

template <class T, std::size_t N>
bool AnySet(const std::array<std::optional<T>, N>& values) {
  return std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
}

}  // namespace

bool FamilyEdits::empty() const {
  return !AnySet(entries) && !tuition && !name && !temporarilyDeleted && !AnySet(members) &&
         !AnySet(categoryBalance) && !AnySet(categoryStatus) && !familyClasses && !familyMinutes &&
         !prevStatementDate && !prevStatementBalance;
}

bool FamilyEdits::setEntry(int entry, std::string_view text) {
  // Entries outside 0 to kFamilyFields-1 are refused rather than indexing past the array.
  if (entry < 0 || entry >= kFamilyFields) return false;
  if (entry != kFamilyTuitionEntry) {
    entries[static_cast<std::size_t>(entry)] = std::string(text);
    return true;
  }
  const std::optional<Money> amount = ReadTypedAmount(text);
  // Unreadable text and negative amounts are refused, while zero is taken. For example, "12.50"
  // sets the tuition, but "-3" returns false and keeps any earlier tuition edit.
  if (!amount || *amount < Money{}) return false;
  tuition = *amount;
  return true;
}

void ApplyFamilyEdits(const FamilyEdits& edits, FamilyRecord& family) {
  for (int n = 0; n < kFamilyFields; ++n)
    if (const auto& text = edits.entries[static_cast<std::size_t>(n)]; text && n != kFamilyTuitionEntry)
      *EntryField(family, n) = *text;
  if (edits.tuition) family.FamilyTuition = *edits.tuition;
  if (edits.name) family.FamilyName = *edits.name;
  // Flag character 2 carries the temporary delete mark.
  if (edits.temporarilyDeleted) SetFamilyFlag(family, 2, *edits.temporarilyDeleted);
  // Member slots are numbered from 1, so index 0 of `members` is never read.
  for (int slot = 1; slot <= kMostMembers; ++slot)
    if (const auto& member = edits.members[static_cast<std::size_t>(slot)]) family.Members[slot] = *member;
  // Category index 0 is skipped in the same way.
  for (std::size_t i = 1; i < kFamilyCategoryEntries; ++i) {
    if (edits.categoryBalance[i]) family.CategoryBalance[i] = *edits.categoryBalance[i];
    if (edits.categoryStatus[i]) family.CategoryStatus[i] = *edits.categoryStatus[i];
  }
  if (edits.familyClasses) family.FamilyClasses = *edits.familyClasses;
  if (edits.familyMinutes) family.FamilyMinutes = *edits.familyMinutes;
  if (edits.prevStatementDate) family.PrevStatementDate = *edits.prevStatementDate;
  if (edits.prevStatementBalance) family.PrevStatementBalance = *edits.prevStatementBalance;
}

SavedFamily UpdateCurrentFamily(Session& session, std::int64_t& recordNum, std::int16_t familyNumber,
                                const FamilyEdits& edits) {
  // With nothing changed, no lock is taken and a default SavedFamily is returned.
  if (edits.empty()) return {};
  // The edits are applied to the record as read again under the lock, so fields another
  // workstation changed meanwhile are kept.
  return SaveRecordChange<FamilyFileHold>(session, "General UpdateCurrentFamily FRD_bas", session.familyFile,
                                          recordNum, familyNumber, DecodeFamilyRecord, EncodeFamilyRecord,
                                          [&](FamilyRecord& family) { ApplyFamilyEdits(edits, family); });
}

}  // namespace pv
