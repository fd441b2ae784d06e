/*
 * Answers message boxes and input boxes from two separate queues, filled by expect and
 * expectInput. Every box is recorded in shown or inputsShown before it is answered.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace pv::test {

void ScriptedDialogs::expect(std::string title, Answer answer, std::function<void()> then) {
  expected_.push_back({std::move(title), answer, std::move(then)});
}

void ScriptedDialogs::expectInput(std::optional<std::string> answer) { expectedInputs_.push_back(std::move(answer)); }

Answer ScriptedDialogs::show(const MessageBox& box) {
  shown.push_back(box);
  // An unscripted box fails the test but still gets an answer: No for Yes/No and Yes/No/Cancel
  // boxes, Ok for any other.
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text();
    return box.buttons == Buttons::YesNo || box.buttons == Buttons::YesNoCancel ? Answer::No : Answer::Ok;
  }
  Expected next = std::move(expected_.front());
  expected_.pop_front();
  EXPECT_EQ(next.title, box.title) << box.text();
  // `then` runs while the code under test still waits on this box.
  if (next.then) next.then();
  return next.answer;
}

std::optional<std::string> ScriptedDialogs::input(const InputBox& box) {
  inputsShown.push_back(box);
  if (expectedInputs_.empty()) {
    ADD_FAILURE() << "unexpected input box \"" << box.title << "\": " << box.prompt;
    return std::nullopt;
  }
  auto answer = std::move(expectedInputs_.front());
  expectedInputs_.pop_front();
  return answer;
}

}  // namespace pv::test
