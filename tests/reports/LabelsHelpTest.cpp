// The help topics of the labels and card windows stand on their lines of the
// shipped help text.
#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "tools/HelpText.h"

namespace pv::test {
namespace {

struct LabelsHelp : ListsFixture {};

TEST_F(LabelsHelp, EachTopicReadsFromItsFirstLine) {
  const struct Case {
    HelpTopic topic;
    const char* firstLine;
  } cases[] = {
      {{269, 303, "Printing Record and Schedule Cards"}, "Print Student Record Cards & Student Schedule Cards"},
      {{652, 683, "Mailing and Other Labels"}, "Print Labels prints adhesive labels"},
      {{2014, 2034, "Mailing Labels - From . . . [SN] To . . . [SN]"}, "From . . . [SN] To . . . [SN] prints"},
      {{2035, 2054, "Mailing Labels - From . . . [RN] To . . . [RN]"}, "From . . . [RN] To . . . [RN] prints"},
      {{2055, 2076, "Cards - From . . . [SN] To . . . [SN]"}, "From . . . To . . . prints cards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic.title);
    const std::vector<std::string> shown = TopicLines(ShippedHelpText(), c.topic, session);
    ASSERT_GE(shown.size(), static_cast<std::size_t>(c.topic.last - c.topic.first + 1));
    EXPECT_EQ(shown[1].rfind(c.firstLine, 0), 0u) << shown[1];
  }
  // Line 684 stays blank: a topic ending there would show more lines.
  EXPECT_EQ(TopicLines(ShippedHelpText(), {684, 684, "x"}, session).at(1), "");
}

}  // namespace
}  // namespace pv::test
