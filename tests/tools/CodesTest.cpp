/*
 * Tests reading, defaulting and defining the entries of CODES.DAT in a temporary data folder. The
 * file holds 55 entries, numbered 0 to 54, one per line, each a quoted 22-character entry ended by
 * CR LF. Lines() parses the file back strictly, and Defaults() builds the expected text for a
 * range of default entries. Each test therefore compares whole files or single lines. The cases
 * cover short, damaged and concurrently changed files, a file locked by another process, a missing
 * folder and read-only access.
 */
#include "tools/Codes.h"

#include <gtest/gtest.h>

#include "Processes.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileErrors.h"
#include "records/FileNames.h"

namespace pv::test {
namespace {

struct Codes : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;

  void SetUp() override { session.dataFolder = folder.path(); }
  std::filesystem::path File() const { return folder / kCodesFile.name; }

  // The lines of CODES.DAT with their quotes, checking every line is one
  // quoted entry ended by CR LF.
  std::vector<std::string> Lines() const {
    const std::string bytes = ReadBytes(File());
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // When a piece has no CR LF, the loop records a failure and then stops, so a damaged tail ends
    // the loop instead of being misread.
    while (pos < bytes.size()) {
      std::size_t end = bytes.find("\r\n", pos);
      EXPECT_NE(end, std::string::npos) << "a line without CR LF";
      if (end == std::string::npos) break;
      std::string line = bytes.substr(pos, end - pos);
      EXPECT_TRUE(line.size() >= 2 && line.front() == '"' && line.back() == '"') << line;
      // The quotes are stripped, so each returned line is the entry itself.
      lines.push_back(line.substr(1, line.size() - 2));
      pos = end + 2;
    }
    return lines;
  }
  std::string Defaults(int first, int last) const {
    std::string text;
    // Each line is 26 bytes: a quote, the 22-character entry, a quote and CR LF. Defaults(0, 2),
    // for example, is 78 bytes.
    for (int i = first; i <= last; ++i) text += '"' + DefaultCodeEntry(i) + "\"\r\n";
    return text;
  }
};

TEST_F(Codes, TheDefaultFileHoldsEntryZeroAndFiftyFourUndefinedCodes) {
  WriteDefaultCodes(session, "Form Load frmSRD");
  const std::string bytes = ReadBytes(File());
  // 55 lines of 26 bytes make 1430 bytes.
  EXPECT_EQ(bytes.size(), 55u * 26u);
  EXPECT_EQ(bytes.substr(0, 52), "\"% ALL STUDENTS        \"\r\n\"&                     \"\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 26), "\"[                     \"\r\n");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[29], "B                     ");
  EXPECT_EQ(lines[53], "Z                     ");
  EXPECT_EQ(LoadCodeTable(session, "Form Load frmCode"), DefaultCodeTable());
}

TEST_F(Codes, DefaultsReplaceOnlyAFileShorterThanTenBytes) {
  struct Case {
    std::string content;
    bool replaced;
  } cases[] = {{"", true}, {"\"%\"\r\n", true}, {"\"% ALL S\"\r\n", false}, {Defaults(0, 2), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    WriteBytes(File(), c.content);
    // Only the files under 10 bytes load as an empty table.
    EXPECT_EQ(LoadCodeTable(session, "x").empty(), c.content.size() < 10);
    WriteDefaultCodes(session, "Form Load frmSRD");
    EXPECT_EQ(ReadBytes(File()), c.replaced ? Defaults(0, 54) : c.content);
  }
}

TEST_F(Codes, DefiningACodeStoresItsCharacterABlankAndTwentyCharacters) {
  struct Case {
    int entry;
    std::string answer;
    std::string stored;
  } cases[] = {
      {29, "Advanced ballet pupils 13-18+", "B Advanced ballet pupi"},  // 29 characters: cut to 20
      {1, "Scholarship", "& Scholarship         "},
      {53, "", "Z                     "},                              // empty: undefined again
      {29, "", "B                     "},
      {2, "The \"Stars\" troupe", "' The 'Stars' troupe  "},        // a double quote kept as a single one
  };
  // Each stored entry keeps its own character ('%' + entry), then a blank, then the answer padded
  // or cut to 20 characters.
  WriteDefaultCodes(session, "x");
  CodeTable table = LoadCodeTable(session, "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    dialogs.expectInput(c.answer);
    EXPECT_TRUE(DefineCode(session, table, c.entry));
    const InputBox& asked = dialogs.inputsShown.back();
    EXPECT_EQ(asked.title, "Define A Code");
    EXPECT_EQ(asked.prompt, "Enter your Code Definition below.  You are limited to 20 Characters.");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[static_cast<std::size_t>(c.entry)], c.stored);
    EXPECT_EQ(table[static_cast<std::size_t>(c.entry)], c.stored);
    EXPECT_EQ(LoadCodeTable(session, "x"), table);  // read back as the same 55 entries
  }
  // CodeDefinition drops the leading character and blank and the trailing blanks, so an undefined
  // entry gives an empty text.
  EXPECT_EQ(CodeDefinition(table[1]), "Scholarship");
  EXPECT_EQ(CodeDefinition(table[2]), "The 'Stars' troupe");
  EXPECT_EQ(CodeDefinition(table[29]), "");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Codes, NothingIsAskedOrWrittenWithoutADefinableEntryOrAfterCancel) {
  WriteDefaultCodes(session, "x");
  const std::string before = ReadBytes(File());
  CodeTable table = DefaultCodeTable();
  // Entries −1 and 54 lie outside the definable ones, and entry 0 is the ALL STUDENTS entry. None
  // of them opens the input box.
  for (int entry : {-1, 0, 54}) EXPECT_FALSE(DefineCode(session, table, entry)) << entry;
  EXPECT_TRUE(dialogs.inputsShown.empty());

  // Cancel keeps the definition the code had.
  dialogs.expectInput(std::nullopt);
  EXPECT_FALSE(DefineCode(session, table, 29));
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(table, DefaultCodeTable());
}

TEST_F(Codes, AShortFileIsCompletedWithDefaultsAndEntry54KeptAsRead) {
  // Three entries only: the rest of the file is written with defaults.
  WriteBytes(File(), "\"% ALL STUDENTS        \"\r\n\"& Tap                 \"\r\n\"' Jazz                \"\r\n");
  // Three lines read still give a full table of 55 entries.
  CodeTable table = LoadCodeTable(session, "x");
  ASSERT_EQ(table.size(), 55u);
  dialogs.expectInput("Pointe");
  ASSERT_TRUE(DefineCode(session, table, 5));
  // Defining entry 5 ('*') rewrites the whole file: the three entries as read, defaults for 3, 4
  // and 6 to 54, and the new entry.
  EXPECT_EQ(ReadBytes(File()), "\"% ALL STUDENTS        \"\r\n\"& Tap                 \"\r\n"
                               "\"' Jazz                \"\r\n" + Defaults(3, 4) +
                                   "\"* Pointe              \"\r\n" + Defaults(6, 54));

  // A whole file: entry 54 goes back as it was read, entry 0 as it must be.
  std::string whole = "\"% everyone\"\r\n" + Defaults(1, 53) + "\"[ kept               \"\r\n";
  // The file now reads '% everyone' and '[ kept'. The save writes entry 0 as ALL STUDENTS whatever
  // the file held, but keeps entry 54 as read.
  WriteBytes(File(), whole);
  dialogs.expectInput("Hip hop");
  ASSERT_TRUE(DefineCode(session, table, 3));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[0], "% ALL STUDENTS        ");
  EXPECT_EQ(lines[3], "( Hip hop             ");
  EXPECT_EQ(lines[54], "[ kept               ");
}

TEST_F(Codes, ADefinitionAnotherWorkstationMadeMeanwhileIsKept) {
  WriteDefaultCodes(session, "x");
  CodeTable table = LoadCodeTable(session, "x");
  // Another workstation defines "A" while this one shows the old list.
  std::string other = Defaults(0, 27) + "\"A Adults            \"\r\n" + Defaults(29, 54);
  WriteBytes(File(), other);
  dialogs.expectInput("Boys");
  ASSERT_TRUE(DefineCode(session, table, 29));
  // DefineCode picks up the file as it now stands. The other workstation's entry 28 therefore
  // reaches both the table and the file, still 20 characters long, beside the new entry 29.
  EXPECT_EQ(table[28], "A Adults            ");
  EXPECT_EQ(table[29], "B Boys                ");
  EXPECT_EQ(Lines()[28], "A Adults            ");
}

TEST_F(Codes, ALockedFileIsWaitedForThroughTheFileSharingBox) {
  WriteDefaultCodes(session, "x");
  CodeTable table = LoadCodeTable(session, "x");
  LockHolder other(File());
  ASSERT_TRUE(other.locked());
  dialogs.expectInput("Competition team");
  // Answering Ok runs the callback that releases the other process's lock, so the next try finds
  // the file free.
  dialogs.expect("Pavolistra Network File Sharing Message", Answer::Ok, [&] { other.release(); });
  ASSERT_TRUE(DefineCode(session, table, 29));
  EXPECT_EQ(Lines()[29], "B Competition team    ");
  EXPECT_TRUE(dialogs.done());
}

TEST_F(Codes, AMissingDataFolderEndsTheRoutineQuietly) {
  // With no data folder, loading gives an empty table, and DefineCode returns false with the table
  // unchanged and no message box.
  session.dataFolder = folder / "gone";
  EXPECT_TRUE(LoadCodeTable(session, "Form Load frmCode").empty());
  CodeTable table = DefaultCodeTable();
  dialogs.expectInput("Adults");
  EXPECT_FALSE(DefineCode(session, table, 28));
  EXPECT_EQ(table, DefaultCodeTable());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Codes, ReadOnlyAccessRefusesTheWindow) {
  EXPECT_TRUE(MayOpenCodes(session));
  session.accessMode = AccessMode::ReadOnly;
  // In read-only mode the Access Problem box is shown, and the codes window may not open.
  dialogs.expect("Access Problem");
  EXPECT_FALSE(MayOpenCodes(session));
  EXPECT_TRUE(dialogs.done());
}

// Damaged files: a file ending in blanks, and an entry holding a quote (a
// line ended by CR alone runs the next line into an unquoted entry).
TEST_F(Codes, ADamagedFileIsReadWholeAndWrittenBackEntryForEntry) {
  // Entries 0 to 29 are defaults. Entry 30's line ends with CR alone, so the bytes up to the next
  // CR LF become entry 31. Entries 32 to 40 follow, then a blank-and-tab tail with no line end.
  WriteBytes(File(), Defaults(0, 29) + '"' + DefaultCodeEntry(30) + "\"\r\xd0\"Z Tuition exempt      \"\r\n" +
                         Defaults(32, 40) + "  \t ");
  CodeTable table = LoadCodeTable(session, "x");
  ASSERT_EQ(table.size(), 55u) << "the blanks at the end are not one more entry, nor an error";
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(table[30], DefaultCodeEntry(30));
  EXPECT_EQ(table[31], "\xd0\"Z Tuition exempt      \"");
  // Entries past the damaged file's last line are filled with defaults.
  EXPECT_EQ(table[41], DefaultCodeEntry(41));

  dialogs.expectInput("Boys");
  ASSERT_TRUE(DefineCode(session, table, 29));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 55u) << "every entry written back is read back as one entry";
  EXPECT_EQ(lines[29], "B Boys                ");
  // On writing, the double quotes inside entry 31 become single ones, so each line again holds one
  // quoted entry.
  EXPECT_EQ(lines[31], "\xd0'Z Tuition exempt      '");
  EXPECT_EQ(lines[32], DefaultCodeEntry(32));
  const CodeTable again = LoadCodeTable(session, "x");
  // Formatting the reloaded table and parsing it again gives back the same table.
  EXPECT_EQ(ParseCodes(FormatCodes(again)), again);
}

}  // namespace
}  // namespace pv::test
