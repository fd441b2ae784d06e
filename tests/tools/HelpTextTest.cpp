/*
 * Tests the help-text topics. TopicLines cuts a topic's lines out of a text and frames them with a
 * one-blank line before and after, completing some lines from the settings. The shipped text is
 * checked for its layout, and InstallHelpFile copies it into the program folder, where HelpLines
 * reads it. NumberedText builds a 2100-line text whose line n reads "n:", so every result shows
 * which lines it came from.
 */
#include "tools/HelpText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "records/FileNames.h"
#include "startup/FirstRun.h"

namespace pv::test {
namespace {

// A help text whose line n reads "n:", lines ended by CR LF.
std::string NumberedText(int lines) {
  std::string text;
  for (int n = 1; n <= lines; ++n) text += std::to_string(n) + ":\r\n";
  return text;
}

std::vector<std::string> Numbered(int first, int last) {
  std::vector<std::string> lines;
  for (int n = first; n <= last; ++n) lines.push_back(std::to_string(n) + ":");
  return lines;
}

std::vector<std::string> Framed(std::vector<std::string> lines) {
  // The frame lines hold a single blank, not an empty text.
  lines.insert(lines.begin(), " ");
  lines.push_back(" ");
  return lines;
}

struct HelpText : ::testing::Test {
  ScriptedDialogs dialogs;
  FixedClock clock;
  Session session{dialogs, clock};
  TempFolder folder;
  const std::string text = NumberedText(2100);

  void SetUp() override {
    session.settings.programFolder = folder.path().string();
    session.settings.yearName = "2008-09";
    session.settings.locationNumber = 2;
  }
  std::filesystem::path File() const { return folder / kHelpFile.name; }
};

TEST_F(HelpText, ATopicIsItsLinesBetweenTwoBlankLines) {
  EXPECT_EQ(TopicLines(text, {1710, 1741, "Selecting Printer Fonts and Font Sizes"}, session),
            Framed(Numbered(1710, 1741)));
  // A one-line topic: first and last are both 1.
  EXPECT_EQ(TopicLines(text, {1, 1, "x"}, session), Framed({"1:"}));
  // A text of LF-ended lines, and one that ends before the topic does.
  EXPECT_EQ(TopicLines("1:\n2:\n3:", {2, 5, "x"}, session), Framed({"2:", "3:"}));
  // An empty text still gives the two frame lines.
  EXPECT_EQ(TopicLines("", {2, 5, "x"}, session), Framed({}));
}

TEST_F(HelpText, LinesNamingTheYearLocationMemoOrClassListOrderAreCompleted) {
  session.settings.classListOrder = 1;
  std::vector<std::string> family = Numbered(435, 456);
  family[438 - 435] = "438:2008-09.";
  family[440 - 435] = "440:2008-09.";
  family[453 - 435] = "453:2008-09, Studio 2.";
  EXPECT_EQ(TopicLines(text, {435, 456, "Transfering A Family"}, session), Framed(family));

  std::vector<std::string> student = Numbered(457, 478);
  student[460 - 457] = "460:2008-09.";
  student[462 - 457] = "462:2008-09.";
  // The student topic is completed at the same offsets: 3, 5 and 18 lines in.
  student[475 - 457] = "475:2008-09, Studio 2.";
  EXPECT_EQ(TopicLines(text, {457, 478, "Transfering A Student"}, session), Framed(student));

  // The memo text, the topic's fourth value, is added to the topic's last line.
  EXPECT_EQ(TopicLines(text, {578, 579, "Memo", "Call before the recital."}, session),
            Framed({"578:", "579:Call before the recital."}));

  struct Case {
    std::string title;
    double order;
    std::string line;
  } rosters[] = {
      {"Class Rosters", 1, "1621:Your current configuration is Chronological."},
      {"Class Rosters", 0, "1621:Your current configuration is Numerical."},
      {"Class Rosters", 2, "1621:Your current configuration is Numerical."},
      {"Making an ASCII Text File/Clipboard Tab File", 1, "1621:"},  // only the rosters' topic
  };
  // Order 1 reads Chronological, and both 0 and 2 read Numerical. The same line under another
  // title is left as it is.
  for (const Case& c : rosters) {
    session.settings.classListOrder = c.order;
    EXPECT_EQ(TopicLines(text, {1620, 1621, c.title}, session), Framed({"1620:", c.line})) << c.title;
  }
}

TEST_F(HelpText, ATopicEndingAtLine684GoesOnWithLines1539To1550) {
  std::vector<std::string> labels = Numbered(652, 684);
  for (const std::string& line : Numbered(1539, 1550)) labels.push_back(line);
  EXPECT_EQ(TopicLines(text, {652, 684, "Mailing and Other Labels"}, session), Framed(labels));
  EXPECT_EQ(TopicLines(text, {652, 683, "Mailing and Other Labels"}, session), Framed(Numbered(652, 683)));
  EXPECT_EQ(TopicLines(text, {652, 685, "x"}, session), Framed(Numbered(652, 685)));
}

TEST_F(HelpText, TheShippedTextKeepsEveryTopicOnItsLines) {
  const std::string_view shipped = ShippedHelpText();
  ASSERT_FALSE(shipped.empty());
  ASSERT_TRUE(shipped.ends_with("\r\n"));
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0; pos < shipped.size();) {
    const std::size_t end = shipped.find("\r\n", pos);
    ASSERT_NE(end, std::string_view::npos);
    lines.push_back(shipped.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_GE(lines.size(), 2076u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Every line is at most 80 characters and holds no stray CR, LF or tab.
    EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1;
    EXPECT_EQ(lines[i].find_first_of("\r\n\t"), std::string_view::npos) << "line " << i + 1;
  }
  // Lines up to the last topic's end, and no blank tail beyond it.
  EXPECT_TRUE(lines.size() == 2076u || !lines.back().empty()) << lines.size();
  // The font help stands on its lines and reads well from its first line.
  EXPECT_TRUE(lines[1710 - 1].starts_with("Each printout")) << lines[1709];
  EXPECT_TRUE(lines[1709 - 1].empty());
  EXPECT_FALSE(lines[1741 - 1].empty());
  EXPECT_TRUE(lines[1742 - 1].empty());
}

TEST_F(HelpText, TheProgramFolderGetsTheShippedTextWhenMissingOrDifferent) {
  const std::string shipped(ShippedHelpText());
  InstallHelpFile(session);
  EXPECT_EQ(ReadBytes(File()), shipped);

  // The same text is left alone: no rewrite, the same file.
  struct stat before {}, after {};
  ASSERT_EQ(stat(File().c_str(), &before), 0);
  InstallHelpFile(session);
  ASSERT_EQ(stat(File().c_str(), &after), 0);
  // An unchanged inode number is taken to mean the second install did not replace the file.
  EXPECT_EQ(before.st_ino, after.st_ino);

  WriteBytes(File(), "an older help text\r\n");
  InstallHelpFile(session);
  EXPECT_EQ(ReadBytes(File()), shipped);

  // Shown from the program folder.
  const std::vector<std::string> shown = HelpLines(session, {1710, 1741, "Selecting Printer Fonts and Font Sizes"});
  // The 32 lines from 1710 to 1741 plus the two frame lines make 34.
  ASSERT_EQ(shown.size(), 34u);
  EXPECT_TRUE(shown[1].starts_with("Each printout"));

  // A program folder that does not exist is not created. Reading help from it gives only the
  // frame, with no message.
  session.settings.programFolder = (folder / "gone").string();
  InstallHelpFile(session);
  EXPECT_EQ(HelpLines(session, {1710, 1741, "x"}), Framed({}));
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HelpText, AFirstRunPutsTheHelpTextIntoTheNewProgramFolder) {
  // The settings path points inside the temporary folder. InstallIfMissing then creates the
  // program folder "pv", which then holds the shipped help text.
  session.settingsPath = folder / "config" / "PVWSTUD.INI";
  ASSERT_TRUE(InstallIfMissing(session, folder / "pv"));
  EXPECT_EQ(ReadBytes(folder / "pv" / kHelpFile.name), std::string(ShippedHelpText()));
}

}  // namespace
}  // namespace pv::test
