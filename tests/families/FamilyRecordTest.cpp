/*
 * Pins the 460-byte layout of a family record: where each field sits, how text is cut and padded,
 * how money and dates are encoded, and that decoding then re-encoding gives back the same bytes.
 * It also checks the defaults of a new family and the helpers that read the flags, the status
 * letters, the tuition-keep mark and the member slots. FilledFamily supplies a record with every
 * field set, some longer than their fields, so the cutting and padding show.
 */
#include "families/FamilyRecord.h"

#include <gtest/gtest.h>

#include "HexBytes.h"

namespace pv::test {
namespace {

FamilyRecord FilledFamily() {
  FamilyRecord f;
  f.FamilyNumber = 300;
  // Two characters longer than the 30-byte name field, so encoding must cut it.
  f.FamilyName = "Abercrombie-Fitzgerald, Marianne";  // 32 characters
  f.Address = "12 Elm St";
  f.City = "Springfield";
  f.State = "IL";
  f.PostalCode = "62701";
  f.MailingName = "The Abercrombie-Fitzgerald Family!";  // 34 characters
  f.HomePhone = "555-0101";
  f.WorkPhone = "555-0102";
  f.Phone3 = "555-0103";
  f.FamilyTuition = Money::FromCents(1234);
  f.Miscellaneous = "Z keeps its tuition";
  f.FamilyClasses = 4;
  f.PrevStatementDate = DayFromCivil({2009, 6, 15});
  f.PrevStatementBalance = Money{-5};
  // 513 (0x0201) and 258 (0x0102) have different high and low bytes, so the byte order shows in
  // the encoded members.
  f.Members = {0, 513, 0, 7, 0, 258, 0};
  f.CategoryBalance[1] = Money::FromCents(1234);
  // Money{1} is the smallest step, one ten-thousandth, and encodes as a single 01 byte.
  f.CategoryBalance[20] = Money{1};
  f.CategoryStatus.fill('V');
  f.CategoryStatus[0] = '\0';
  f.CategoryStatus[20] = '+';
  f.FamilyFlags = "11 x   ";
  f.FamilyMinutes = 210;
  return f;
}

TEST(FamilyRecordBytes, FieldsLieAtTheirOffsetsInTheirEncodings) {
  const std::string bytes = EncodeFamilyRecord(FilledFamily());
  ASSERT_EQ(bytes.size(), 460u);
  // Layout: number at 0, name at 2 (30 bytes), address at 32 (30), then city, state and postal
  // code at 62 (15, 4 and 10). Mailing name is at 91 (35), the three phones at 126 (12 each),
  // tuition at 162 (8), miscellaneous at 170 (60), classes at 230, date at 232 and previous
  // balance at 240. Members are at 248 (seven of 2 bytes), balances at 262 (twenty-one of 8),
  // status at 430 (21), flags at 451 (7) and minutes at 458.
  struct Field {
    std::size_t offset;
    std::string expected;
  } fields[] = {
      {0, "\x2c\x01"},                               // 300
      {2, "Abercrombie-Fitzgerald, Marian"},         // cut at 30
      {32, "12 Elm St" + std::string(21, ' ')},
      {62, "Springfield    IL  62701     "},
      {91, "The Abercrombie-Fitzgerald Family! "},   // 35 wide
      {126, "555-0101    555-0102    555-0103    "},
      {170, "Z keeps its tuition" + std::string(41, ' ')},
      {230, std::string("\x04\x00", 2)},
      {248, std::string("\x00\x00\x01\x02\x00\x00\x07\x00\x00\x00\x02\x01\x00\x00", 14)},
      {430, std::string(1, '\0') + std::string(19, 'V') + "+"},
      {451, "11 x   "},
      {458, std::string("\xd2\x00", 2)},             // 210
  };
  for (const Field& f : fields)
    EXPECT_EQ(Hex(bytes.substr(f.offset, f.expected.size())), Hex(f.expected)) << "offset " << f.offset;

  // 12.34 is 123400 ten-thousandths, a little-endian 64-bit integer.
  EXPECT_EQ(Hex(bytes.substr(162, 8)), "08 e2 01 00 00 00 00 00");
  // Balance i lies at 262 + 8 × i, so balance 1 is at 270 and balance 20 at 422.
  EXPECT_EQ(Hex(bytes.substr(262 + 8, 8)), "08 e2 01 00 00 00 00 00");
  EXPECT_EQ(Hex(bytes.substr(262 + 160, 8)), "01 00 00 00 00 00 00 00");
  // Money{-5} is stored in two's complement, so every high byte is ff.
  EXPECT_EQ(Hex(bytes.substr(240, 8)), "fb ff ff ff ff ff ff ff");
  // 15 June 2009 is day 39979, the IEEE double 0x40E3856000000000.
  EXPECT_EQ(Hex(bytes.substr(232, 8)), "00 00 00 00 60 85 e3 40");
}

TEST(FamilyRecordBytes, ReadingAndWritingBackKeepsEveryField) {
  FamilyRecord family = FilledFamily();
  // Cut to 30 first, so the round trip can compare equal; a longer name would come back cut.
  family.FamilyName.resize(30);
  EXPECT_EQ(DecodeFamilyRecord(EncodeFamilyRecord(family)), family);

  // A record as found on disk comes back byte for byte, a 35-character
  // mailing name whole.
  family.MailingName = std::string(35, 'M');
  const std::string onDisk = EncodeFamilyRecord(family);
  EXPECT_EQ(EncodeFamilyRecord(DecodeFamilyRecord(onDisk)), onDisk);
  EXPECT_EQ(DecodeFamilyRecord(onDisk).MailingName, std::string(35, 'M'));

  // A last record cut short reads as completed with zero bytes.
  const FamilyRecord shortRecord = DecodeFamilyRecord(onDisk.substr(0, 40));
  EXPECT_EQ(shortRecord.FamilyNumber, 300);
  EXPECT_EQ(shortRecord.FamilyMinutes, 0);
}

TEST(FamilyRecordBytes, MemberSlotsZeroAndSixAreAlwaysWrittenAsZero) {
  std::string onDisk = EncodeFamilyRecord(FilledFamily());
  // Bytes 248 and 260 are the low bytes of slots 0 and 6. They are ignored on reading and zeroed
  // on writing, which leaves only slots 1 to 5 for members.
  onDisk[248] = '\x09';  // slot 0
  onDisk[260] = '\x09';  // slot 6
  const FamilyRecord family = DecodeFamilyRecord(onDisk);
  EXPECT_EQ(family.Members[0], 0);
  EXPECT_EQ(family.Members[6], 0);

  FamilyRecord written = FilledFamily();
  written.Members[0] = 44;
  written.Members[6] = 45;
  const std::string bytes = EncodeFamilyRecord(written);
  EXPECT_EQ(Hex(bytes.substr(248, 2)), "00 00");
  EXPECT_EQ(Hex(bytes.substr(260, 2)), "00 00");
}

TEST(FamilyRecordBytes, ANewFamilyHasTheRegistrationDefaults) {
  Settings settings;
  settings.defaultCity = "Springfield";
  settings.defaultState = "IL";
  settings.defaultZipCode = "62701";
  const FamilyRecord f = NewFamilyRecord("Jones, Ann", 17, settings);

  EXPECT_EQ(f.FamilyNumber, 17);
  EXPECT_EQ(f.FamilyName, "Jones, Ann");
  for (const std::string* text : {&f.Address, &f.MailingName, &f.HomePhone, &f.WorkPhone, &f.Phone3,
                                  &f.Miscellaneous})
    EXPECT_EQ(*text, "--");
  EXPECT_EQ(f.City, "Springfield");
  EXPECT_EQ(f.State, "IL");
  EXPECT_EQ(f.PostalCode, "62701");
  EXPECT_EQ(f.FamilyTuition, Money{});
  EXPECT_EQ(FilledMemberSlots(f), 0);
  // With no members, slot 1 is the first free slot.
  EXPECT_EQ(FreeMemberSlot(f), 1);

  const std::string bytes = EncodeFamilyRecord(f);
  // A new record's status bytes are a zero followed by 20 'V' letters, its flags are seven blanks,
  // and its minutes are zero.
  EXPECT_EQ(bytes.substr(430, 30), std::string(1, '\0') + std::string(20, 'V') + std::string(7, ' ') +
                                       std::string(2, '\0'));
}

TEST(FamilyRecordFlags, TheFlagCharactersAndTheStatusLetters) {
  struct Case {
    const char* flags;
    bool creditCard;
    bool temporarilyDeleted;
  } cases[] = {
      {"       ", false, false}, {"1      ", true, false}, {" 1     ", false, true},
      {"01     ", false, true},  {"11xxxxx", true, true},  {"", false, false},
  };
  for (const Case& c : cases) {
    FamilyRecord f;
    f.FamilyFlags = c.flags;
    EXPECT_EQ(IsOnCreditCardList(f), c.creditCard) << '"' << c.flags << '"';
    EXPECT_EQ(IsFamilyTemporarilyDeleted(f), c.temporarilyDeleted) << '"' << c.flags << '"';
  }

  FamilyRecord f;
  f.FamilyFlags = "1 abcde";
  // The position is 1-based: position 2 replaces the second character and leaves the others
  // untouched.
  SetFamilyFlag(f, 2, '1');
  EXPECT_EQ(f.FamilyFlags, "11abcde");
  SetFamilyFlag(f, 2, '0');
  EXPECT_EQ(f.FamilyFlags, "10abcde");

  // Entry 0 of the status letters is never read.
  f.CategoryStatus.fill('V');
  f.CategoryStatus[0] = '+';
  EXPECT_FALSE(FamilyOwesMoney(f));
  // With entry 0 skipped, a single '+' anywhere else, here at 7, means money is owed.
  f.CategoryStatus[7] = '+';
  EXPECT_TRUE(FamilyOwesMoney(f));

  // The check is case sensitive: "Z" keeps the tuition and "z" does not.
  f.Miscellaneous = "Z";
  EXPECT_TRUE(IsFamilyTuitionKept(f));
  f.Miscellaneous = "z";
  EXPECT_FALSE(IsFamilyTuitionKept(f));

  // Filled counts the nonzero slots among 1 to 5. Free gives the first zero slot among them, or 0
  // once all five hold members.
  f.Members = {0, 1, 2, 0, 4, 5, 0};
  EXPECT_EQ(FilledMemberSlots(f), 4);
  EXPECT_EQ(FreeMemberSlot(f), 3);
  f.Members[3] = 3;
  EXPECT_EQ(FreeMemberSlot(f), 0);
}

}  // namespace
}  // namespace pv::test
