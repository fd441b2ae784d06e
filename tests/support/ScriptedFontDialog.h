#pragma once
// The font dialog, scripted: each run types the queued font and size and clicks
// O&k, try after try, until one is taken; an Esc in the queue closes it instead.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "startup/PrintFonts.h"

namespace pv::test {

class ScriptedFontDialog : public FontDialog {
 public:
  void expectOk(std::string font, std::string size) { steps_.push_back(std::pair{std::move(font), std::move(size)}); }
  void expectEsc() { steps_.push_back(std::nullopt); }

  void run(Session& session) override {
    ++runs;
    while (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      if (!step) {
        CancelFontChoice(session);
        return;
      }
      if (AcceptFontChoice(session, step->first, step->second)) return;
    }
    ADD_FAILURE() << "the font dialog was left open";
    CancelFontChoice(session);
  }

  bool done() const { return steps_.empty(); }
  int runs = 0;

 private:
  std::deque<std::optional<std::pair<std::string, std::string>>> steps_;
};

}  // namespace pv::test
