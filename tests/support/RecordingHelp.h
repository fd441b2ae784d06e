#pragma once
// The help window, recorded: every topic a routine asked to show.
#include <vector>

#include "records/HelpViewer.h"

namespace pv::test {

class RecordingHelp : public HelpViewer {
 public:
  void show(const HelpTopic& topic, std::optional<int> topTwips = {}) override {
    shown.push_back(topic);
    tops.push_back(topTwips);
  }
  std::vector<HelpTopic> shown;
  std::vector<std::optional<int>> tops;
};

}  // namespace pv::test
