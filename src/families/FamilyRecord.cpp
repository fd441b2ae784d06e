/*
 * Converts a family between its 460-byte FAMILY.DAT record and FamilyRecord, and answers questions
 * about a decoded family. Encoding and decoding walk the same offsets, and one table of text
 * fields serves both. The fields sit end to end: the name at 2, the texts through 161, then
 * tuition, Miscellaneous, classes, date and statement balance to 247, members 248 to 261, then 21
 * eight-byte balances at 262, 21 status letters at 430, 7 flags at 451 and the two-byte minutes at
 * 458, ending at 460.
 */
#include "families/FamilyRecord.h"
#include "families/FamilyRecordParts.h"

#include <algorithm>

#include "records/RecordFields.h"

namespace pv {
namespace {

constexpr std::size_t kHomePhoneOffset = 126;
constexpr std::size_t kWorkPhoneOffset = 138;
constexpr std::size_t kPhoneWidth = 12;

// Pairs a member pointer with its place in the record, so encode and decode can loop over one
// list.
struct TextField {
  std::string FamilyRecord::*field;
  std::size_t offset;
  std::size_t width;
};

constexpr TextField kTextFields[] = {
    {&FamilyRecord::FamilyName, kFamilyNameOffset, kFamilyNameWidth},
    {&FamilyRecord::Address, 32, 30},
    {&FamilyRecord::City, 62, 15},
    {&FamilyRecord::State, 77, 4},
    {&FamilyRecord::PostalCode, 81, 10},
    {&FamilyRecord::MailingName, 91, kMailingNameWidth},
    {&FamilyRecord::HomePhone, kHomePhoneOffset, kPhoneWidth},
    {&FamilyRecord::WorkPhone, kWorkPhoneOffset, kPhoneWidth},
    {&FamilyRecord::Phone3, 150, 12},
    {&FamilyRecord::Miscellaneous, kFamilyMiscellaneousOffset, 60},
};

constexpr std::size_t kNumberOffset = 0;
constexpr std::size_t kPrevStatementDateOffset = 232;
constexpr std::size_t kPrevStatementBalanceOffset = 240;
constexpr std::size_t kFlagsOffset = 451;

// Positions count from 1. A flags string shorter than `position` reads as a blank, so such a
// record counts as neither deleted nor on the credit card list.
char Flag(const FamilyRecord& family, std::size_t position) {
  return position <= family.FamilyFlags.size() ? family.FamilyFlags[position - 1] : ' ';
}

}  // namespace

std::string EncodeFamilyRecord(const FamilyRecord& family) {
  std::string bytes(kFamilyRecordLength, ' ');
  PutInt16(bytes, kNumberOffset, family.FamilyNumber);
  for (const TextField& text : kTextFields) PutText(bytes, text.offset, text.width, family.*text.field);
  PutMoney(bytes, kFamilyTuitionOffset, family.FamilyTuition);
  PutInt16(bytes, kFamilyClassesOffset, family.FamilyClasses);
  PutDate(bytes, kPrevStatementDateOffset, family.PrevStatementDate);
  PutMoney(bytes, kPrevStatementBalanceOffset, family.PrevStatementBalance);
  // All seven slots are written, so slots 0 and 6 hold 0 whatever the struct carries. Slot 6 lands
  // at 248 + 12 = 260, just before the balances at 262.
  for (int i = 0; i < kMemberSlots; ++i) {
    const bool memberSlot = i >= 1 && i <= kMostMembers;
    PutInt16(bytes, kFamilyMembersOffset + 2 * i, memberSlot ? family.Members[i] : 0);
  }
  // Balance i sits at 262 + 8·i and its letter at 430 + i. Entry 20 is at 422 and 450, the last
  // bytes before the flags.
  for (int i = 0; i < kFamilyCategoryEntries; ++i) {
    PutMoney(bytes, kFamilyCategoryBalanceOffset + 8 * i, family.CategoryBalance[i]);
    bytes[kFamilyCategoryStatusOffset + i] = family.CategoryStatus[i];
  }
  // The flags are written as they were read, blanks included.
  std::string flags = family.FamilyFlags;
  // The resize pads short flags with blanks and cuts long ones, so the replace always writes
  // exactly seven bytes and leaves the minutes in place.
  flags.resize(kFamilyFlagsWidth, ' ');
  bytes.replace(kFlagsOffset, kFamilyFlagsWidth, flags);
  PutInt16(bytes, kFamilyMinutesOffset, family.FamilyMinutes);
  return bytes;
}

FamilyRecord DecodeFamilyRecord(std::string_view bytes) {
  // A short last record is padded with zero bytes so every read below stays inside the buffer.
  // Bytes past 460 are ignored.
  std::string record(bytes.substr(0, kFamilyRecordLength));
  record.resize(kFamilyRecordLength, '\0');
  FamilyRecord family;
  family.FamilyNumber = GetInt16(record, kNumberOffset);
  for (const TextField& text : kTextFields) family.*text.field = GetText(record, text.offset, text.width);
  family.FamilyTuition = GetMoney(record, kFamilyTuitionOffset);
  family.FamilyClasses = GetInt16(record, kFamilyClassesOffset);
  family.PrevStatementDate = GetDate(record, kPrevStatementDateOffset);
  family.PrevStatementBalance = GetMoney(record, kPrevStatementBalanceOffset);
  // Slots 0 and 6 are not read and keep the struct's 0.
  for (int i = 1; i <= kMostMembers; ++i) family.Members[i] = GetInt16(record, kFamilyMembersOffset + 2 * i);
  for (int i = 0; i < kFamilyCategoryEntries; ++i) {
    family.CategoryBalance[i] = GetMoney(record, kFamilyCategoryBalanceOffset + 8 * i);
    family.CategoryStatus[i] = record[kFamilyCategoryStatusOffset + i];
  }
  family.FamilyFlags = record.substr(kFlagsOffset, kFamilyFlagsWidth);
  family.FamilyMinutes = GetInt16(record, kFamilyMinutesOffset);
  return family;
}

// Tuition, classes, minutes, members and balances keep their zero defaults. Status entry 0 goes
// back to a zero byte after the fill, because entry 0 is no category.
FamilyRecord NewFamilyRecord(std::string_view name, std::int16_t number, const Settings& settings) {
  FamilyRecord family;
  family.FamilyNumber = number;
  family.FamilyName = name;
  for (std::string* text : {&family.Address, &family.MailingName, &family.HomePhone, &family.WorkPhone,
                            &family.Phone3, &family.Miscellaneous})
    *text = "--";
  family.City = settings.defaultCity;
  family.State = settings.defaultState;
  family.PostalCode = settings.defaultZipCode;
  family.CategoryStatus.fill('V');
  family.CategoryStatus[0] = '\0';
  return family;
}

bool IsFamilyTemporarilyDeleted(const FamilyRecord& family) { return Flag(family, 2) == '1'; }

bool IsOnCreditCardList(const FamilyRecord& family) { return Flag(family, 1) == '1'; }

// Positions outside 1 to 7 change nothing. Short flags are padded with blanks before the one
// character is set.
void SetFamilyFlag(FamilyRecord& family, std::size_t position, char value) {
  if (position < 1 || position > kFamilyFlagsWidth) return;
  family.FamilyFlags.resize(kFamilyFlagsWidth, ' ');
  family.FamilyFlags[position - 1] = value;
}

// The search starts at entry 1, so entry 0 never counts. Only a "+" status counts, whatever the
// amount.
bool FamilyOwesMoney(const FamilyRecord& family) {
  return std::find(family.CategoryStatus.begin() + 1, family.CategoryStatus.end(), '+') !=
         family.CategoryStatus.end();
}

bool IsFamilyTuitionKept(const FamilyRecord& family) {
  return !family.Miscellaneous.empty() && family.Miscellaneous.front() == 'Z';
}

int FilledMemberSlots(const FamilyRecord& family) {
  return static_cast<int>(
      std::count_if(family.Members.begin() + 1, family.Members.begin() + 1 + kMostMembers,
                    [](std::int16_t member) { return member != 0; }));
}

// Slot 0 is never a member slot, so 0 can mean "full". For slots 1 to 5 holding {12, 0, 7, 0, 0},
// the answer is 2.
int FreeMemberSlot(const FamilyRecord& family) {
  for (int i = 1; i <= kMostMembers; ++i)
    if (family.Members[i] == 0) return i;
  return 0;
}

}  // namespace pv

namespace pv {

// These use the same offsets as kTextFields, so a phone read from raw bytes matches the decoded
// record's.
std::string FamilyHomePhoneOf(std::string_view record) { return GetText(record, kHomePhoneOffset, kPhoneWidth); }
std::string FamilyWorkPhoneOf(std::string_view record) { return GetText(record, kWorkPhoneOffset, kPhoneWidth); }

}  // namespace pv
