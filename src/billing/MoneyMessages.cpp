/*
 * Beeps, then shows the shared error box for an account whose record can no longer be found, with
 * only an OK button and the word that nothing was posted.
 */
#include "billing/MoneyMessages.h"

#include "records/MessageBoxes.h"

namespace pv {

void MsgAccountGone(Session& session) {
  session.dialogs.beep();
  session.dialogs.show({"Data Entry Problem",
                        {"Pavolistra can't find this account's record.", "",
                         "Another workstation may have deleted it, or moved it to a family.",
                         "Nothing was posted."},
                        Buttons::Ok,
                        Icon::Error});
}

}  // namespace pv
