#pragma once
// One charge or adjustment of an account: an entry of the account's ledger
// file ST<n>.DAT (a student in no family) or FM<n>.DAT (a family), 34 bytes,
// field for field. Entries stay in the order they were posted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"
#include "records/Money.h"

namespace pv {

inline constexpr std::size_t kLedgerEntryLength = 34;
inline constexpr std::size_t kEntryDescriptionWidth = 16;

struct LedgerEntry {
  DayNumber EntryDate = 0;          // the posting date in force
  std::int16_t EntryCategory = 0;   // income category 1 to 20
  Money EntryAmount;                // a charge is positive; an adjustment carries its sign
  std::string EntryDescription;

  friend bool operator==(const LedgerEntry&, const LedgerEntry&) = default;
};

std::string EncodeLedgerEntry(const LedgerEntry& entry);
// Bytes missing at the end (a short last entry) read as zero bytes.
LedgerEntry DecodeLedgerEntry(std::string_view bytes);

// The two kinds of account: a student in no family, and a family.
enum class AccountKind { Student, Family };

// "ST17.DAT", "FM42.DAT": the number without leading zeros or blanks.
std::string LedgerFileName(AccountKind kind, std::int16_t number);

// What a global charge cancelled by Delete A Global Charge leaves in its place.
inline constexpr const char* kCancelledChargeDescription = "Posting Error";

}  // namespace pv
