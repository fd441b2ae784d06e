// One record of TRANS.DAT.
#include "FuzzSupport.h"
#include "billing/TransactionRecord.h"

// Hands the input, the transaction record length, and its decoder and encoder to CheckRoundTrip,
// then returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::fuzz::CheckRoundTrip(pv::fuzz::Bytes(data, size), pv::kTransactionRecordLength, &pv::DecodeTransactionRecord, &pv::EncodeTransactionRecord);
  return 0;
}
