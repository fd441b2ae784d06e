// One entry of a ledger file, ST<n>.DAT or FM<n>.DAT.
#include "FuzzSupport.h"
#include "billing/LedgerEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kLedgerEntryLength, &pv::DecodeLedgerEntry, &pv::EncodeLedgerEntry);
  return 0;
}
