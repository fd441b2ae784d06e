#include "families/FamilyHelpTopics.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "students/StudentHelpTopics.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

struct FamilyHelpTopics : ProgramFolderTest {
  FamilyHelpTopics() {
    session.settings.yearName = "2026-27";
    session.settings.locationNumber = 2;
  }
  // Line n of the help file as the topic shows it.
  std::string Line(const HelpTopic& topic, int n) {
    return TopicLines(ShippedHelpText(), topic, session).at(static_cast<std::size_t>(n - topic.first + 1));
  }
};

TEST_F(FamilyHelpTopics, EachTopicHasItsText) {
  for (const HelpTopic* topic :
       {&kRegisterFamilyHelp, &kTransferFamilyHelp, &kCopyFrdHelp, &kDeleteFamiliesHelp, &kAddStudentToFamilyHelp,
        &kFamilyTuitionReminderHelp, &kAboutFamiliesHelp, &kFamilyCreditCardHelp}) {
    SCOPED_TRACE(topic->title);
    const std::vector<std::string> lines = TopicLines(ShippedHelpText(), *topic, session);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(topic->last - topic->first + 3));
    EXPECT_FALSE(lines[1].empty()) << "the topic's first line";
  }
}

TEST_F(FamilyHelpTopics, TheTransferTopicReadsWellWithTheActiveYear) {
  EXPECT_TRUE(Line(kTransferFamilyHelp, 438).ends_with(" year 2026-27.")) << Line(kTransferFamilyHelp, 438);
  EXPECT_TRUE(Line(kTransferFamilyHelp, 440).ends_with(" example 2026-27.")) << Line(kTransferFamilyHelp, 440);
  EXPECT_TRUE(Line(kTransferFamilyHelp, 453).ends_with(" in 2026-27, Studio 2.")) << Line(kTransferFamilyHelp, 453);
}

// The family's tuition topics share their middle with the student's: the
// lines around it are the family's own, and the student's topic keeps to its
// range.
TEST_F(FamilyHelpTopics, TheTuitionTopicsOverlapTheStudentTopic) {
  for (int n : {1677, 1678}) EXPECT_NE(Line(kFamilyTuitionReminderHelp, n), "") << n;
  EXPECT_NE(Line(kFamilyTuitionHelp, 1708), "");
  EXPECT_EQ(Line(kFamilyTuitionHelp, 1709), "") << "the font topic after it stands apart";
  EXPECT_EQ(Line(kStudentTuitionHelp, 1679), Line(kFamilyTuitionReminderHelp, 1679));
  EXPECT_EQ(kFamilyTuitionReminderHelp.last, 1704);
  EXPECT_EQ(kFamilyTuitionHelp.first, 1694);
}

}  // namespace
}  // namespace pv::test
