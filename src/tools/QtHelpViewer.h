#pragma once
// The help window of the running program, shown over the active window.
#include "records/HelpViewer.h"
#include "records/Session.h"

namespace pv {

class QtHelpViewer : public HelpViewer {
 public:
  explicit QtHelpViewer(Session& session) : session_(session) {}
  void show(const HelpTopic& topic, std::optional<int> topTwips = {}) override;

 private:
  Session& session_;
};

}  // namespace pv
