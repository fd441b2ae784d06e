/*
 * Shows the informational boxes of the Family Record Display, built from fixed texts: the
 * registration date, the refusal of memos in the Practice Year, and the boxes for commands that
 * are not offered.
 */
#include "families/FamilyInfoBoxes.h"

#include "records/RegistrationDates.h"
#include "startup/MainWindowText.h"

namespace pv {

void ShowFamilyRegistrationDate(Session& session, const FamilyRecord& family) {
  // Day 10 and later: earlier days are what an unset date field holds.
  static const RegistrationDateBoxes boxes{kFamilyRegistrationFile,
                                           "mnuRegDate_Click frmFRD",
                                           "Family Registration Date",
                                           {"When you register a family, Pavolistra records the Registration Date."},
                                           "family",
                                           10,
                                           true};
  // The boxes are static, so they are built on the first call and reused after it.
  ShowOrAskRegistrationDate(session, boxes, family.FamilyNumber, family.FamilyName);
}

bool RefuseFamilyMemoInPracticeYear(Session& session) {
  // Outside the Practice Year nothing is shown, and false lets the memo open.
  if (session.yearName() != kPracticeYear) return false;
  session.dialogs.show({"Memo Problem", {"Families in the Tutorial Year do not have memos."}});
  return true;
}

MessageBox FamilyCreditCardUnsupportedBox() {
  // Built through UnsupportedBox from a statement and an instruction.
  return UnsupportedBox(
      "The Network version of Pavolistra does not support Credit Card file sharing functions.",
      "Please run the non-network version to acfcess credit card files, and make certain that no other computer "
      "on your network is running Pavolistra");
}

MessageBox RecitalNetworkWarningBox() {
  // Built in full here, with only an OK button and the Error icon.
  return {"Network WARNING!",
          {"When using Recital operations, Pavolistra can not support file sharing.", "",
           "Please make certain that this is the only computer currently running Pavolistra",
           "on your network, then turn OFF the Network Configuration!"},
          Buttons::Ok,
          Icon::Error};
}

}  // namespace pv
