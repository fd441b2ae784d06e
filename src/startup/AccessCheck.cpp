#include "startup/AccessCheck.h"

#include "records/MessageBoxes.h"
#include "records/Session.h"

namespace pv {

AccessCheck::AccessCheck(Session& session, PasswordNumbers numbers) : session_(session), numbers_(numbers) {}

CheckResult AccessCheck::checkEntry(std::string_view entry) {
  if (entry.empty()) return CheckResult::TryAgain;
  for (char c : entry)
    if (!IsPasswordKey(c)) return wrongEntry();
  if (entry.size() < static_cast<std::size_t>(kPasswordLength)) return wrongEntry();
  if (entry.front() == kSetLevel1Password) return setPassword(AccessLevel::Level1, entry);
  if (entry.front() == kSetLevel2Password) return setPassword(AccessLevel::Level2, entry);
  if (MatchesPassword(numbers_, AccessLevel::Level1, entry)) return give(AccessLevel::Level1);
  if (MatchesPassword(numbers_, AccessLevel::Level2, entry)) return give(AccessLevel::Level2);
  return wrongEntry();
}

CheckResult AccessCheck::wrongKey() { return wrongEntry(); }

CheckResult AccessCheck::setPassword(AccessLevel level, std::string_view entry) {
  // The reserved character and four more: shorter, the reserved character
  // itself would become part of the password. A password that begins with a
  // reserved character could never be typed to be checked.
  if (entry.size() < static_cast<std::size_t>(kPasswordLength) + 1) return wrongEntry();
  const std::string_view password = entry.substr(entry.size() - kPasswordLength);
  if (password.front() == kSetLevel1Password || password.front() == kSetLevel2Password) return wrongEntry();
  // Once a school has its Level 2 password, only someone who knows it may set
  // either password: otherwise anyone could give themselves Level 2.
  if (HasPassword(numbers_, AccessLevel::Level2) && !level2PasswordConfirmed()) return wrongEntry();
  // A password that was not stored is not given.
  if (!WritePassword(session_, level, password, numbers_)) return wrongEntry();
  return give(level);
}

bool AccessCheck::level2PasswordConfirmed() {
  InputBox box;
  box.title = "Pavolistra PassWord";
  box.prompt = "Enter the current Level 2 PassWord to change a PassWord.";
  box.masked = true;
  const std::optional<std::string> answer = session_.dialogs.input(box);
  return answer && MatchesPassword(numbers_, AccessLevel::Level2, *answer);
}

CheckResult AccessCheck::give(AccessLevel level) {
  // A damaged record file or a data folder that cannot be written keeps the
  // run in read access, whichever password was typed.
  if (session_.readAccessHeld) level = AccessLevel::Level1;
  session_.accessMode = level == AccessLevel::Level1 ? AccessMode::ReadOnly : AccessMode::ReadWrite;
  session_.dialogs.beep();
  return level == AccessLevel::Level1 ? CheckResult::Level1 : CheckResult::Level2;
}

CheckResult AccessCheck::wrongEntry() {
  if (attempts_ == 0) {
    attempts_ = 1;
    session_.dialogs.show({"PassWord - Second Attempt",
                           {"You pressed an incorrect PassWord key,", "or the PassWord you entered was not correct.", "",
                            "Please, try again."},
                           Buttons::Ok,
                           Icon::Warning});
    return CheckResult::TryAgain;
  }
  session_.dialogs.beep();
  MsgDataEntryProblem(session_, "Second PassWord attempt failed!");
  session_.dialogs.beep();
  return CheckResult::ProgramEnds;
}

std::string LevelLabelText(AccessLevel level) {
  return level == AccessLevel::Level1 ? "You have LEVEL 1 Access only." : "You have LEVEL 2 Access.";
}

}  // namespace pv
