/*
 * Checks the shipped help text for the student topics. Each listed topic must give one line per
 * numbered line from first to last, plus one slot before and one after, with a non-empty first
 * line. The transfer topic's lines must end with the active year name and, on one line, the studio
 * number.
 */
#include "students/StudentHelpTopics.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

using StudentHelpTopics = ProgramFolderTest;

TEST_F(StudentHelpTopics, EachTopicReadsFromItsFirstLine) {
  session.settings.yearName = "2026-27";
  session.settings.locationNumber = 2;
  for (const HelpTopic* topic :
       {&kRegisterStudentHelp, &kTransferStudentHelp, &kDeleteStudentsHelp, &kStudentCreditCardHelp,
        &kAddClassMethodHelp, &kClassListConfigurationHelp, &kCopySrdHelp, &kRefreshSrdHelp, &kUndoHelp,
        &kStudentPicturesHelp, &kSrdHelp, &kStudentTuitionHelp, &kMemo2Help}) {
    SCOPED_TRACE(topic->title);
    const std::vector<std::string> lines = TopicLines(ShippedHelpText(), *topic, session);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(topic->last - topic->first + 3));
    EXPECT_FALSE(lines[1].empty()) << "the topic's first line";
  }
}

TEST_F(StudentHelpTopics, TheTransferTopicReadsWellWithTheActiveYear) {
  session.settings.yearName = "2026-27";
  session.settings.locationNumber = 2;
  const std::vector<std::string> lines = TopicLines(ShippedHelpText(), kTransferStudentHelp, session);
  // Turns a help-file line number into an index, so that line `first` sits at index 1.
  auto line = [&](int n) { return lines[static_cast<std::size_t>(n - kTransferStudentHelp.first + 1)]; };
  EXPECT_TRUE(line(460).ends_with(" 2026-27.")) << line(460);
  EXPECT_TRUE(line(462).ends_with(" 2026-27.")) << line(462);
  EXPECT_TRUE(line(475).ends_with(" 2026-27, Studio 2.")) << line(475);
}

}  // namespace
}  // namespace pv::test
