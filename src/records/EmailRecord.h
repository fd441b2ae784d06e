#pragma once
// The two e-mail addresses of a student (StRD2.dat) or a family (FmRd2.dat),
// one 82-byte record per number, kept in the program folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pv {

inline constexpr std::size_t kEmailRecordLength = 82;

struct EmailRecord {
  std::int16_t number = 0;
  std::string firstAddress;   // 40 characters
  std::string secondAddress;  // 40 characters
};

std::string EncodeEmailRecord(const EmailRecord& record);
EmailRecord DecodeEmailRecord(std::string_view bytes);

// A record holds an address when its first address has an "@".
bool HoldsAddress(const EmailRecord& record);

}  // namespace pv
