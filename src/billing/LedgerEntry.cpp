/*
 * Converts a ledger entry to and from its 34 fixed bytes, with date, category, amount and
 * description at fixed offsets, and names the account's ledger file.
 */
#include "billing/LedgerEntry.h"

#include "records/RecordFields.h"

namespace pv {
namespace {

constexpr std::size_t kDateOffset = 0;
// Each offset is where the previous field ends: 8 bytes of date, 2 of category, 8 of amount, then
// 16 of description (18 + 16 = 34).
constexpr std::size_t kCategoryOffset = 8;
constexpr std::size_t kAmountOffset = 10;
constexpr std::size_t kDescriptionOffset = 18;

}  // namespace

std::string EncodeLedgerEntry(const LedgerEntry& entry) {
  std::string bytes(kLedgerEntryLength, ' ');
  PutDate(bytes, kDateOffset, entry.EntryDate);
  PutInt16(bytes, kCategoryOffset, entry.EntryCategory);
  PutMoney(bytes, kAmountOffset, entry.EntryAmount);
  PutText(bytes, kDescriptionOffset, kEntryDescriptionWidth, entry.EntryDescription);
  return bytes;
}

LedgerEntry DecodeLedgerEntry(std::string_view bytes) {
  std::string raw(bytes.substr(0, kLedgerEntryLength));
  // Padding a short input with zero bytes keeps every Get within the string.
  raw.resize(kLedgerEntryLength, '\0');
  LedgerEntry entry;
  entry.EntryDate = GetDate(raw, kDateOffset);
  entry.EntryCategory = GetInt16(raw, kCategoryOffset);
  entry.EntryAmount = GetMoney(raw, kAmountOffset);
  entry.EntryDescription = GetText(raw, kDescriptionOffset, kEntryDescriptionWidth);
  return entry;
}

std::string LedgerFileName(AccountKind kind, std::int16_t number) {
  return (kind == AccountKind::Student ? "ST" : "FM") + std::to_string(number) + ".DAT";
}

}  // namespace pv
