// Address.dat and MSG.txt: what they hold, how they read back, and that a
// typed double quote never breaks the quoted file.
#include <gtest/gtest.h>

#include "../billing/MoneyFixture.h"
#include "receivables/StatementFiles.h"

namespace pv::test {
namespace {

// Builds one fixed-length record: a two-byte little-endian length, then the text cut to the room
// left, then zero bytes. For example, length 12 gives the bytes 12, 0, and -3 gives 0xFD, 0xFF.
std::string Record(std::int16_t length, std::string_view text) {
  std::string record(kAddressRecordLength, '\0');
  record[0] = static_cast<char>(length & 0xFF);
  record[1] = static_cast<char>((length >> 8) & 0xFF);
  record.replace(2, std::min(text.size(), kAddressRecordLength - 2), text.substr(0, kAddressRecordLength - 2));
  return record;
}

TEST(ReturnAddressTest, RecordsDecodeAsTheirLengthsSay) {
  const ReturnAddress address{"Dance Studio", "12 Main St, Springfield"};
  // Two address lines encode to two whole records, whatever the lengths of their texts.
  const std::string bytes = EncodeReturnAddress(address);
  EXPECT_EQ(bytes.size(), 2 * kAddressRecordLength);
  EXPECT_EQ(bytes.substr(0, kAddressRecordLength), Record(12, "Dance Studio"));
  EXPECT_EQ(DecodeReturnAddress(bytes), address);

  struct Case {
    std::string bytes;
    ReturnAddress expected;
  };
  const std::string full(34, 'x');
  // Each case is a byte string and the address it should decode to. Zero and negative lengths give
  // empty lines. In the short case, substr(0, 5) keeps the two length bytes and three letters, so
  // "Dan" decodes even though the length says 5.
  const Case cases[] = {
      {"", {"", ""}},
      {Record(0, "ignored") + Record(-3, "ignored"), {"", ""}},
      {Record(200, full), {full, ""}},                  // a length past the record is cut to it
      {Record(5, "Dance Studio").substr(0, 5), {"Dan", ""}},  // a file cut short
      {Record(3, "abc") + Record(2, "de"), {"abc", "de"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeReturnAddress(c.bytes), c.expected);

  // A typed double quote comes back as a single quote. The 40-character second line comes back cut
  // to 34, the room in a record.
  EXPECT_EQ(DecodeReturnAddress(EncodeReturnAddress({"The \"Best\" Studio", std::string(40, 'y')})),
            (ReturnAddress{"The 'Best' Studio", std::string(34, 'y')}));
  // Whether a return address is on goes by the first line alone: an empty first line means off,
  // even when the second line has text.
  EXPECT_FALSE(ReturnAddressOn({"", "12 Main St"}));
  EXPECT_TRUE(ReturnAddressOn({"Dance Studio", ""}));
}

TEST(StatementMessageFileTest, QuotedStringReadsBackWhole) {
  const std::string message = "Thank you, dancers! Tickets go on sale \"soon\".";
  // The message is wrapped in double quotes and ends with CR LF. Quotes inside it become single
  // quotes, so the quoted string cannot close early.
  const std::string text = FormatStatementMessage(message);
  EXPECT_EQ(text, "\"Thank you, dancers! Tickets go on sale 'soon'.\"\r\n");
  EXPECT_EQ(ParseStatementMessage(text), "Thank you, dancers! Tickets go on sale 'soon'.");
  EXPECT_EQ(ParseStatementMessage(""), "");
  EXPECT_EQ(ParseStatementMessage("\r\n"), "");
  // A 200-character message reads back as its first 130 characters.
  EXPECT_EQ(ParseStatementMessage(FormatStatementMessage(std::string(200, 'm'))), std::string(130, 'm'));
}

using StatementFilesTest = MoneyFixture;

TEST_F(StatementFilesTest, SavedAndLoadedThroughTheFolders) {
  // Before anything is written, the read gives two empty lines.
  EXPECT_EQ(ReadReturnAddress(session, "test"), (ReturnAddress{"", ""}));
  EXPECT_TRUE(WriteReturnAddress(session, "test", {"Dance Studio", "12 Main St"}));
  EXPECT_EQ(ReadReturnAddress(session, "test"), (ReturnAddress{"Dance Studio", "12 Main St"}));

  EXPECT_EQ(LoadStatementMessage(session, "test"), "");
  EXPECT_EQ(ReadBytes(Data(kStatementMessageFile.name)), "");  // created empty
  EXPECT_TRUE(SaveStatementMessage(session, "test", "See you at the recital!"));
  EXPECT_EQ(LoadStatementMessage(session, "test"), "See you at the recital!");

  // With read-only access both saves report false, and the loads below still return what was saved
  // before.
  session.accessMode = AccessMode::ReadOnly;
  EXPECT_FALSE(SaveStatementMessage(session, "test", "changed"));
  EXPECT_FALSE(WriteReturnAddress(session, "test", {"changed", ""}));
  EXPECT_EQ(LoadStatementMessage(session, "test"), "See you at the recital!");
  EXPECT_EQ(ReadReturnAddress(session, "test")[0], "Dance Studio");
  ExpectFolderWhole();
}

TEST_F(StatementFilesTest, ReadAccessCreatesNoMessageFile) {
  session.accessMode = AccessMode::ReadOnly;
  // Unlike the writable load above, which created an empty MSG.txt, a read-only load returns an
  // empty message and leaves no file behind.
  EXPECT_EQ(LoadStatementMessage(session, "test"), "");
  EXPECT_FALSE(std::filesystem::exists(Data(kStatementMessageFile.name)));
}

}  // namespace
}  // namespace pv::test
