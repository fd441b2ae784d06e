#pragma once
// One family of FAMILY.DAT: 460 bytes, field for field. Texts are held without
// their trailing blanks and written back cut to their width. Members slots 0
// and 6 are always written as 0; the seven flag characters are kept as read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"
#include "records/Settings.h"

namespace pv {

inline constexpr std::size_t kFamilyRecordLength = 460;
inline constexpr std::size_t kFamilyNameOffset = 2;
inline constexpr std::size_t kFamilyNameWidth = 30;
inline constexpr std::size_t kMailingNameWidth = 35;  // the display accepts 30 of them
inline constexpr int kMemberSlots = 7;   // slots 1 to 5 hold members; 0 and 6 are always 0
inline constexpr int kMostMembers = 5;
inline constexpr int kFamilyCategoryEntries = 21;  // entry 0 unused; 1 to 20: the income categories
inline constexpr std::size_t kFamilyFlagsWidth = 7;
// The tuition and totals pass reads and rewrites these in place.
inline constexpr std::size_t kFamilyTuitionOffset = 162;
inline constexpr std::size_t kFamilyMiscellaneousOffset = 170;
inline constexpr std::size_t kFamilyClassesOffset = 230;
inline constexpr std::size_t kFamilyMembersOffset = 248;
inline constexpr std::size_t kFamilyCategoryBalanceOffset = 262;  // kFamilyCategoryEntries amounts
inline constexpr std::size_t kFamilyCategoryStatusOffset = 430;   // kFamilyCategoryEntries letters
inline constexpr std::size_t kFamilyMinutesOffset = 458;

struct FamilyRecord {
  std::int16_t FamilyNumber = 0;
  std::string FamilyName;  // "Last, First"
  std::string Address;
  std::string City;
  std::string State;
  std::string PostalCode;
  std::string MailingName;
  std::string HomePhone;
  std::string WorkPhone;
  std::string Phone3;
  Money FamilyTuition;
  std::string Miscellaneous;  // a "Z" first: the tuition scale leaves FamilyTuition alone
  std::int16_t FamilyClasses = 0;
  DayNumber PrevStatementDate = 0;
  Money PrevStatementBalance;
  std::array<std::int16_t, kMemberSlots> Members{};
  std::array<Money, kFamilyCategoryEntries> CategoryBalance{};
  std::array<char, kFamilyCategoryEntries> CategoryStatus{};
  // Character 1 "1": on the automatic credit card list; character 2 "1":
  // temporarily deleted; 3 to 7 carry nothing. Exactly seven characters.
  std::string FamilyFlags = std::string(kFamilyFlagsWidth, ' ');
  std::int16_t FamilyMinutes = 0;

  friend bool operator==(const FamilyRecord&, const FamilyRecord&) = default;
};

std::string EncodeFamilyRecord(const FamilyRecord& family);
// Bytes missing at the end (a short last record) read as zero bytes.
FamilyRecord DecodeFamilyRecord(std::string_view bytes);

// A family as registered: "--" in the free-text fields, the school's city,
// state and postal code, no tuition, every category "V", all flags blank.
FamilyRecord NewFamilyRecord(std::string_view name, std::int16_t number, const Settings& settings);

bool IsFamilyTemporarilyDeleted(const FamilyRecord& family);  // flag character 2 is "1"
bool IsOnCreditCardList(const FamilyRecord& family);          // flag character 1 is "1"
// Sets flag character `position` (1 to 7) to `value`, keeping the others.
void SetFamilyFlag(FamilyRecord& family, std::size_t position, char value);
bool FamilyOwesMoney(const FamilyRecord& family);       // a "+" in categories 1 to 20
bool IsFamilyTuitionKept(const FamilyRecord& family);   // Miscellaneous begins with "Z"
int FilledMemberSlots(const FamilyRecord& family);      // slots 1 to 5 holding a student
// The lowest empty slot from 1 to 5, or 0 when the family is full.
int FreeMemberSlot(const FamilyRecord& family);

}  // namespace pv
