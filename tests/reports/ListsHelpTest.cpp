// The Lists window's help topics stand on their lines of the shipped help text.
#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "reports/ClassRosters.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

struct ListsHelp : ListsFixture {};

// Each case asks TopicLines for the topic's range and needs at least as many lines as the range
// spans; for Class Rosters that is 1621 - 1597 + 1 = 25. Only index 1 is matched against the
// topic's opening words, so index 0 goes unchecked here.
TEST_F(ListsHelp, EachTopicReadsFromItsFirstLineAndTheRostersEndWithTheConfiguration) {
  const struct Case {
    HelpTopic topic;
    const char* firstLine;
  } cases[] = {
      {{697, 706, "Displaying the Master Student List"}, "Display shows your students in a grid"},
      {{717, 746, "Exporting the Student Data To ClipBoard"}, "Copy to Windows ClipBoard puts"},
      {{1597, 1621, "Class Rosters"}, "Rosters lists the students of a class"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic.title);
    const std::vector<std::string> shown = TopicLines(ShippedHelpText(), c.topic, session);
    ASSERT_GE(shown.size(), static_cast<std::size_t>(c.topic.last - c.topic.first + 1));
    // rfind with a start position of 0 returns 0 only when the line begins with firstLine, so this
    // is a prefix test rather than an equality test.
    EXPECT_EQ(shown[1].rfind(c.firstLine, 0), 0u) << shown[1];
    // The line before the topic belongs to no topic and stays blank.
    const std::vector<std::string> before =
        TopicLines(ShippedHelpText(), {c.topic.first - 1, c.topic.first - 1, "x"}, session);
    EXPECT_EQ(before.at(1), "");
  }
  // Changing classListOrder alters what the Class Rosters topic shows, so it is set before the
  // rosters range is read again.
  session.settings.classListOrder = 1;
  const std::vector<std::string> rosters = TopicLines(ShippedHelpText(), {1597, 1621, "Class Rosters"}, session);
  // Index 25 exists only if TopicLines returns one entry more than the 25 lines of the range. The
  // configuration sentence is that extra last entry, with the blank line at 24 just above it.
  EXPECT_EQ(rosters.at(25), "Your current configuration is Chronological.");
  EXPECT_EQ(rosters.at(24), "");
}

TEST_F(ListsHelp, TheOtherListsAndTheQueryTopicsReadFromTheirFirstLine) {
  const struct Case {
    HelpTopic topic;
    const char* firstLine;
    const char* lastLine;
  } cases[] = {
      {{825, 848, "Income Category Analysis"}, "Income Category Analysis shows", "workstation show the next time"},
      {{1430, 1453, "Birthdays"}, "Birthdays lists the students born", ""},
      {{1622, 1633, "Making an ASCII Text File/Clipboard Tab File"}, "ASCII Text File writes", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic.title);
    const std::vector<std::string> shown = TopicLines(ShippedHelpText(), c.topic, session);
    const auto last = static_cast<std::size_t>(c.topic.last - c.topic.first + 1);
    // ASSERT_GT rather than ASSERT_GE, because the range's own count is used as an index; for
    // Income Category Analysis that is 848 - 825 + 1 = 24.
    ASSERT_GT(shown.size(), last);
    EXPECT_EQ(shown[1].rfind(c.firstLine, 0), 0u) << shown[1];
    // An empty lastLine is a prefix of every string, so for Birthdays and the text-file topic only
    // the bound above is really checked.
    EXPECT_EQ(shown[last].rfind(c.lastLine, 0), 0u) << shown[last];
  }
}

}  // namespace
}  // namespace pv::test
