// Address.dat: the return address decoded from any bytes stays within its
// width, and what the program writes from it reads back the same.
#include "FuzzSupport.h"
#include "receivables/StatementFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pv::ReturnAddress address = pv::DecodeReturnAddress(pv::fuzz::Bytes(data, size));
  for (const std::string& line : address)
    pv::fuzz::Expect(line.size() <= pv::kReturnAddressWidth, "a return address line past its width");
  const std::string written = pv::EncodeReturnAddress(address);
  pv::fuzz::Expect(written.size() == 2 * pv::kAddressRecordLength, "Address.dat written not two records");
  const pv::ReturnAddress again = pv::DecodeReturnAddress(written);
  pv::fuzz::Expect(pv::EncodeReturnAddress(again) == written, "a written return address reads back otherwise");
  return 0;
}
