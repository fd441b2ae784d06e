/*
 * Asks the confirmation questions for temporarily deleting, reinstating and hidden-deleting a
 * family, and checks the hidden command's access code. Each function only returns the answer, and
 * none of them writes a record.
 */
#include "families/FamilyFlags.h"

#include <string>

#include "records/MessageBoxes.h"
#include "records/RecordFields.h"

namespace pv {

bool AskTemporaryDelete(Session& session, const FamilyRecord& family) {
  // Refusals come in this order: read-only access, then an empty family name list with a beep,
  // then a family with members with a message, all before the warning is asked.
  if (RefuseReadOnly(session)) return false;
  if (session.familyTables.nameList.empty()) {
    session.dialogs.beep();
    return false;
  }
  if (FilledMemberSlots(family) > 0) {
    MsgDataEntryProblem(session, "You can't delete a family which has\r\nfamily members.");
    return false;
  }
  const Answer answer = session.dialogs.show(
      {"Temporarily Delete",
       {"About to temporarily delete " + std::string(TrimBlanks(family.FamilyName)) + ".", "",
        "The family will no longer appear on any lists, and will be by-passed in global posting and mailing "
        "labels.",
        "", "To reinstate after temporarily deleting, double-click the Temporarily Deleted label."},
       Buttons::OkCancel,
       Icon::Warning});
  // Any answer other than OK gives false.
  return answer == Answer::Ok;
}

bool AskReinstate(Session& session, const FamilyRecord& family) {
  if (RefuseReadOnly(session)) return false;
  const Answer answer = session.dialogs.show(
      {"Re-instate?", {"Re-instate " + std::string(TrimBlanks(family.FamilyName)) + "?"}, Buttons::YesNo});
  return answer == Answer::Yes;
}

bool HiddenDeleteCodeMatches(std::string_view typed, std::int16_t familyNumber) {
  const std::string_view digits = TrimBlanks(typed);
  // At most six digits after trimming blanks, so the value cannot overflow a long; a sign or any
  // other non-digit fails.
  if (digits.empty() || digits.size() > 6) return false;
  long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value == familyNumber + kHiddenDeleteOffset;
}

bool HiddenDeleteAllowed(Session& session, const FamilyRecord& family) {
  // The hidden way in skips the menu, and with it the rule that keeps a
  // family with members, or one set aside, from being deleted.
  if (FilledMemberSlots(family) > 0 || IsFamilyTemporarilyDeleted(family)) {
    session.dialogs.beep();
    return false;
  }
  return true;
}

}  // namespace pv
