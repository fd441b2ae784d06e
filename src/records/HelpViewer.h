#pragma once
// The help window as the logic sees it: routines that offer help in the middle
// of their work (an answer beginning with "h") show a topic through this.
#include <optional>
#include <string>

namespace pv {

// A topic of the help file: lines first to last, with a title.
struct HelpTopic {
  int first = 0;
  int last = 0;
  std::string title;
  std::string memoText = {};  // appended to line 579 by the memo windows' help
};

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the topic modally. `topTwips`: where some callers place the window's
  // top edge; centred otherwise.
  virtual void show(const HelpTopic& topic, std::optional<int> topTwips = {}) = 0;
};

}  // namespace pv
