#pragma once
// The person at the workstation, as the logic sees them. Routines that must ask
// or tell the user in the middle of file work call this interface; the program
// passes the Qt implementation, tests a scripted one.
#include <optional>
#include <string>
#include <vector>

namespace pv {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Error };
enum class Answer { None, Ok, Cancel, Yes, No };

// The program's own title, shown on boxes that carry no title of their own.
inline constexpr const char* kProgramTitle = "Pavolistra";

struct MessageBox {
  std::string title = kProgramTitle;
  std::vector<std::string> lines;  // joined by CR LF when shown
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer defaultButton = Answer::None;  // None: the first button

  std::string text() const;  // the lines joined by CR LF
};

struct InputBox {
  std::string prompt;
  std::string title = kProgramTitle;
  std::string defaultAnswer;
  bool masked = false;  // a password: each typed character shows as "*"
};

// The busy window "Pavolistra is Working!" with its bar (range 0 to max).
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void show(double max = 1000) = 0;  // shows (or re-shows) the window
  virtual void setValue(double value) = 0;
  virtual double value() const = 0;
  virtual void close() = 0;
  virtual bool visible() const = 0;
};

// The bar of work nobody watches (the data tool, the benchmarks): it only
// keeps its value.
class UnseenProgress : public Progress {
 public:
  void show(double) override {}
  void setValue(double value) override { value_ = value; }
  double value() const override { return value_; }
  void close() override {}
  bool visible() const override { return false; }

 private:
  double value_ = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer show(const MessageBox& box) = 0;
  // nullopt when the user cancels the input box.
  virtual std::optional<std::string> input(const InputBox& box) = 0;
  virtual void beep() = 0;
  virtual Progress& progress() = 0;
  virtual void setBusyPointer(bool busy) = 0;
};

}  // namespace pv
