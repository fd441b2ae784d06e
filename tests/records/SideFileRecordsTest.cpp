/*
 * Checks the fixed-length byte layouts of the registration and e-mail side-file records by
 * encoding known values, reading them back and encoding them again.
 */
#include <gtest/gtest.h>

#include "records/EmailRecord.h"
#include "records/RegistrationRecord.h"

namespace pv::test {
namespace {

TEST(RegistrationRecord, NumberDateOldAddressAndReservedBlanks) {
  RegistrationRecord record{513, DayFromCivil({2009, 6, 15}), "ann@example.com"};
  const std::string bytes = EncodeRegistrationRecord(record);
  // 2 bytes of number, 8 of date, 40 of address and 10 reserved add up to 60.
  ASSERT_EQ(bytes.size(), 60u);
  // The number is stored low byte first: 513 is 0x0201, so the bytes are 01 then 02.
  EXPECT_EQ(bytes.substr(0, 2), "\x01\x02");
  EXPECT_EQ(bytes.substr(2, 8), std::string("\x00\x00\x00\x00\x60\x85\xe3\x40", 8));
  EXPECT_EQ(bytes.substr(10, 40), "ann@example.com" + std::string(25, ' '));
  EXPECT_EQ(bytes.substr(50), std::string(10, ' '));

  std::string onDisk = bytes;
  // Text placed in the reserved bytes must survive a decode and encode unchanged, as the last
  // check shows.
  onDisk.replace(50, 10, "kept as is");
  const RegistrationRecord read = DecodeRegistrationRecord(onDisk);
  EXPECT_EQ(read.number, 513);
  EXPECT_EQ(read.registrationDate, DayFromCivil({2009, 6, 15}));
  EXPECT_EQ(read.oldEmail, "ann@example.com");
  EXPECT_EQ(EncodeRegistrationRecord(read), onDisk);
}

TEST(EmailRecord, TwoAddressesOfFortyCharacters) {
  EmailRecord record{-2, "first@example.com", std::string(45, 'x')};
  const std::string bytes = EncodeEmailRecord(record);
  // A 2-byte number then two 40-byte address fields; the 45-character second address is cut to 40.
  ASSERT_EQ(bytes.size(), 82u);
  // -2 as a 16-bit two's complement value is 0xFFFE, stored low byte first.
  EXPECT_EQ(bytes.substr(0, 2), "\xfe\xff");
  EXPECT_EQ(bytes.substr(2, 40), "first@example.com" + std::string(23, ' '));
  EXPECT_EQ(bytes.substr(42), std::string(40, 'x'));

  const EmailRecord read = DecodeEmailRecord(bytes);
  EXPECT_EQ(read.number, -2);
  EXPECT_EQ(read.firstAddress, "first@example.com");
  EXPECT_TRUE(HoldsAddress(read));
  // "--" as the first address counts as no address, whatever the second one holds.
  EXPECT_FALSE(HoldsAddress({1, "--", "second@example.com"})) << "only the first address counts";
}

}  // namespace
}  // namespace pv::test
