#pragma once
// The person at the workstation, scripted: each box shown is recorded and
// answered from a queue of expected boxes. A box nobody expected fails the test.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "records/Clock.h"
#include "records/Dialogs.h"

namespace pv::test {

class RecordingProgress : public Progress {
 public:
  void show(double max) override { visible_ = true; max_ = max; ++shows; }
  void setValue(double value) override { value_ = value; history.push_back(value); }
  double value() const override { return value_; }
  void close() override { visible_ = false; }
  bool visible() const override { return visible_; }

  int shows = 0;
  std::vector<double> history;

 private:
  bool visible_ = false;
  double max_ = 1000;
  double value_ = 0;
};

class ScriptedDialogs : public Dialogs {
 public:
  // The next box must have this title; it is answered with `answer`. `then`, when
  // given, runs before the answer is returned (to release a lock, say).
  void expect(std::string title, Answer answer = Answer::Ok, std::function<void()> then = {});
  // The next input box is answered with `answer` (nullopt: Cancel).
  void expectInput(std::optional<std::string> answer);

  Answer show(const MessageBox& box) override;
  std::optional<std::string> input(const InputBox& box) override;
  void beep() override { ++beeps; }
  Progress& progress() override { return progress_; }
  void setBusyPointer(bool busy) override { busyPointer = busy; }

  // Every box shown, in order.
  std::vector<MessageBox> shown;
  std::vector<InputBox> inputsShown;
  int beeps = 0;
  bool busyPointer = false;
  RecordingProgress& recordingProgress() { return progress_; }
  // True when every expected box has been shown.
  bool done() const { return expected_.empty() && expectedInputs_.empty(); }

 private:
  struct Expected {
    std::string title;
    Answer answer;
    std::function<void()> then;
  };
  std::deque<Expected> expected_;
  std::deque<std::optional<std::string>> expectedInputs_;
  RecordingProgress progress_;
};

// A clock that stands still at the time the test sets.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime time = {{2026, 12, 12}, 9, 0, 0}) : time(time) {}
  LocalDateTime now() const override { return time; }
  bool setNow(const LocalDateTime& t) override {
    if (!settable) return false;
    time = t;
    return true;
  }
  LocalDateTime time;
  bool settable = true;  // false: the system refuses to set its clock
};

}  // namespace pv::test
