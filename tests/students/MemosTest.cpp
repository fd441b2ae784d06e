// Memo 1, Memo 2 and the e-mail addresses of students and families.
#include <gtest/gtest.h>

#include "RecordDisplayFixture.h"
#include "TempFolder.h"
#include "records/EmailRecord.h"
#include "records/FileNames.h"
#include "students/EmailAddresses.h"
#include "students/Memos.h"

namespace pv::test {
namespace {

// Memo 2 lives in the data folder, while the Memo 1 and e-mail files are read from the program
// folder.
struct Memos : RecordDisplayFixture {
  std::filesystem::path Memo2() const { return session.dataFolder / kMemo2File.name; }
  std::filesystem::path Program(const char* name) const { return folder / name; }
};

TEST_F(Memos, Memo1IsCutTo298AndAnEmptySaveKeepsTheMemoOnFile) {
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), "");
  EXPECT_TRUE(SaveMemo1(session, kStudentMemoFile, 41, "Another student", "test"));
  // A 300-character memo is saved, and reading it back gives 298 characters.
  EXPECT_TRUE(SaveMemo1(session, kStudentMemoFile, 42, std::string(300, 'x'), "test"));
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), std::string(298, 'x'));
  // An empty save returns false and keeps the memo on file.
  EXPECT_FALSE(SaveMemo1(session, kStudentMemoFile, 42, "", "test"));
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), std::string(298, 'x'));
  // Saved again into the record that holds the number now.
  EXPECT_TRUE(SaveMemo1(session, kStudentMemoFile, 42, "Pays in cash", "test"));
  // With two numbers saved, the file stays at 600 bytes, so saving number 42 again reused its
  // record rather than appending a new one.
  EXPECT_EQ(ReadBytes(Program(kStudentMemoFile.name)).size(), 600u);
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), "Pays in cash");
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 41, "test"), "Another student");
  // The family memo file is separate, so the student's number has no family memo.
  EXPECT_EQ(ReadMemo1(session, kFamilyMemoFile, 42, "test"), "");
  // In read-only access the save returns false and the stored memo stays.
  session.accessMode = AccessMode::ReadOnly;
  EXPECT_FALSE(SaveMemo1(session, kStudentMemoFile, 42, "Changed", "test"));
  EXPECT_EQ(ReadMemo1(session, kStudentMemoFile, 42, "test"), "Pays in cash");
}

TEST_F(Memos, Memo2AddsDatedNotesAndDeletesOneByItsContentKeepingTheOthersInOrder) {
  EXPECT_TRUE(ReadMemo2(session, 42).empty());
  // Reading creates the Memo 2 file when it is absent.
  EXPECT_TRUE(std::filesystem::exists(Memo2()));
  // The initials are trimmed of spaces and the note's double quotes become single quotes. Each
  // note is one CRLF line of four quoted fields, appended in call order, with the date taken from
  // the fixed clock.
  ASSERT_TRUE(AddMemo2(session, 42, " JC ", "Wants the \"early\" class"));
  ASSERT_TRUE(AddMemo2(session, 7, "AB", "Other student"));
  ASSERT_TRUE(AddMemo2(session, 42, "JC", "Second note"));
  EXPECT_EQ(ReadBytes(Memo2()),
            "\"42\",\"2026/12/12\",\"JC\",\"Wants the 'early' class\"\r\n"
            "\"7\",\"2026/12/12\",\"AB\",\"Other student\"\r\n"
            "\"42\",\"2026/12/12\",\"JC\",\"Second note\"\r\n");
  // Only number 42's notes come back, in file order.
  const std::vector<Memo2Note> notes = ReadMemo2(session, 42);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].note, "Wants the 'early' class");
  // Another workstation's note added at the top meanwhile: the delete finds
  // the note by what it says.
  WriteBytes(Memo2(), "\"9\",\"2026/12/11\",\"ZZ\",\"Elsewhere\"\r\n" + ReadBytes(Memo2()));
  // The delete removes the matching line even though every line moved down by one.
  EXPECT_TRUE(DeleteMemo2(session, notes[0]));
  EXPECT_EQ(ReadBytes(Memo2()),
            "\"9\",\"2026/12/11\",\"ZZ\",\"Elsewhere\"\r\n"
            "\"7\",\"2026/12/12\",\"AB\",\"Other student\"\r\n"
            "\"42\",\"2026/12/12\",\"JC\",\"Second note\"\r\n");
  // A second delete of the same note finds nothing and returns false.
  EXPECT_FALSE(DeleteMemo2(session, notes[0])) << "already gone";
  session.accessMode = AccessMode::ReadOnly;
  // In read-only access, add and delete each show an Access Problem box and return false, and the
  // one remaining note for 42 is untouched.
  dialogs.expect("Access Problem");
  EXPECT_FALSE(AddMemo2(session, 42, "JC", "Third"));
  dialogs.expect("Access Problem");
  EXPECT_FALSE(DeleteMemo2(session, notes[1]));
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadMemo2(session, 42).size(), 1u);
}

// The fuzzer's finding: a file whose last line has no line end (here an old
// end-of-file mark) would swallow the next note into that line.
TEST_F(Memos, ANoteAddedAfterALastLineWithoutItsEndStartsALineOfItsOwn) {
  WriteBytes(Memo2(), "\x1a");
  ASSERT_TRUE(AddMemo2(session, 42, "JC", "Wants Tuesdays"));
  // The unterminated line gets a CRLF before the new note, so the note starts its own line.
  EXPECT_EQ(ReadBytes(Memo2()), "\x1a\r\n\"42\",\"2026/12/12\",\"JC\",\"Wants Tuesdays\"\r\n");
  // The unterminated line does not count as a note for 42.
  EXPECT_EQ(ReadMemo2(session, 42).size(), 1u);
}

TEST_F(Memos, EmailAddressesAreWrittenAndRemovedWithACopyOfThePreviousFile) {
  // An unknown number still yields a record, with an empty first address.
  EXPECT_EQ(ReadEmailAddresses(session, EmailOwner::Student, 42)->firstAddress, "");
  // Each successful write is followed by an "Ok . . ." box.
  dialogs.expect("Ok . . .");
  EXPECT_EQ(SaveEmailAddresses(session, EmailOwner::Student, 41, "Tom Berg 00041", "tom@example.org", ""),
            EmailSaved::Written);
  dialogs.expect("Ok . . .");
  EXPECT_EQ(SaveEmailAddresses(session, EmailOwner::Student, 42, "Ada Lane 00042", "ada@example.org", "mum@example.org"),
            EmailSaved::Written);
  const EmailRecord ada = *ReadEmailAddresses(session, EmailOwner::Student, 42);
  EXPECT_EQ(ada.firstAddress, "ada@example.org");
  EXPECT_EQ(ada.secondAddress, "mum@example.org");
  const std::string before = ReadBytes(Program(kStudentEmailFile.name));
  // Two records of the fixed record length, one per saved number.
  ASSERT_EQ(before.size(), 2 * kEmailRecordLength);

  // A second address without a first address is refused with a Problem box, and nothing is
  // written.
  dialogs.expect("Problem");
  EXPECT_EQ(SaveEmailAddresses(session, EmailOwner::Student, 42, "Ada Lane 00042", "", "mum@example.org"),
            EmailSaved::Nothing);
  // Clearing both addresses asks for confirmation in a box titled with the display name.
  // Afterwards the old file is copied aside and number 42's record is dropped, leaving number 41's
  // record alone.
  dialogs.expect("E-Mail Addresses for Ada Lane 00042");
  dialogs.expect("Ok . . .");
  EXPECT_EQ(SaveEmailAddresses(session, EmailOwner::Student, 42, "Ada Lane 00042", "", ""), EmailSaved::Removed);
  EXPECT_TRUE(dialogs.done());
  EXPECT_EQ(ReadBytes(Program("CopyOfStRd2.DAT")), before);
  EXPECT_EQ(ReadBytes(Program(kStudentEmailFile.name)), before.substr(0, kEmailRecordLength));
  EXPECT_EQ(ReadBytes(Program(kFamilyEmailFile.name)), "");

  // In the Practice Year the save is refused with an information box.
  session.settings.yearName = kPracticeYear;
  dialogs.expect("Practice Year Information");
  EXPECT_EQ(SaveEmailAddresses(session, EmailOwner::Family, 3, "Lane", "x@y.z", ""), EmailSaved::Nothing);
  EXPECT_TRUE(dialogs.done());
}

TEST_F(Memos, AnAddressBoxTakesLettersDigitsAndFourSignsOnly) {
  // Letters, digits, dot, hyphen, at sign and underscore are accepted; space, comma, quote,
  // semicolon and angle brackets are refused.
  for (char c : std::string("aZ09.-@_")) EXPECT_TRUE(EmailCharacterAccepted(c)) << c;
  for (char c : std::string(" ,\";<>")) EXPECT_FALSE(EmailCharacterAccepted(c)) << c;
}

}  // namespace
}  // namespace pv::test
