#pragma once
// The registration date of a student (StRD.dat) or a family (FmRD.dat), one
// 60-byte record per number, kept in the program folder for every year and
// Location. The older single e-mail address is carried along as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dates.h"

namespace pv {

inline constexpr std::size_t kRegistrationRecordLength = 60;

struct RegistrationRecord {
  std::int16_t number = 0;
  DayNumber registrationDate = 0;
  std::string oldEmail;                     // 40 characters
  std::string reserved = std::string(10, ' ');  // blank, kept as read
};

std::string EncodeRegistrationRecord(const RegistrationRecord& record);
RegistrationRecord DecodeRegistrationRecord(std::string_view bytes);

}  // namespace pv
