#pragma once
// The check of the access dialog: an entry gives Level 1 (read access) or
// Level 2 (read and write access), sets a level's password when it begins with
// that level's reserved character, or is a wrong entry. The first wrong entry
// asks for a second attempt; the second ends the program.
#include <string>
#include <string_view>

#include "startup/PasswordFile.h"

namespace pv {

class Session;

enum class CheckResult { Level1, Level2, TryAgain, ProgramEnds };

class AccessCheck {
 public:
  // Works on the passwords as JEC.DAT holds them now (see ReadPasswordFile).
  AccessCheck(Session& session, PasswordNumbers numbers);

  // The entry as the cursor leaves the box (an empty one is not checked). A
  // level sets the session's access mode and beeps.
  CheckResult checkEntry(std::string_view entry);
  // A key that is not a password key was typed.
  CheckResult wrongKey();

  // 0 before the first wrong entry, 1 after it.
  int attemptCount() const { return attempts_; }
  const PasswordNumbers& numbers() const { return numbers_; }

 private:
  CheckResult setPassword(AccessLevel level, std::string_view entry);
  bool level2PasswordConfirmed();
  CheckResult give(AccessLevel level);
  CheckResult wrongEntry();

  Session& session_;
  PasswordNumbers numbers_;
  int attempts_ = 0;
};

// The level label's text after a level is given: "You have LEVEL 1 Access
// only." or "You have LEVEL 2 Access.".
std::string LevelLabelText(AccessLevel level);
// The level label after the first wrong entry.
inline constexpr const char* kSecondAttemptLabel = "Second Attempt";

}  // namespace pv
