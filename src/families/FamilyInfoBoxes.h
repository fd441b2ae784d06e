#pragma once
// The boxes of the Family Record Display that tell about the shown family, and
// the boxes of the commands this version does not offer.
#include "families/FamilyRecord.h"
#include "records/Dialogs.h"
#include "records/Session.h"

namespace pv {

// The registration date in FmRD.dat: shown, or asked for and recorded.
void ShowFamilyRegistrationDate(Session& session, const FamilyRecord& family);
// The e-mail text of the family's FmRD.dat entry: shown and changed, or entered.
void ShowFamilyEmail(Session& session, const FamilyRecord& family);

// In the Practice Year families have no memo: shows the box and returns true.
bool RefuseFamilyMemoInPracticeYear(Session& session);

MessageBox FamilyCreditCardUnsupportedBox();
// The window beeps before it shows this one.
MessageBox RecitalNetworkWarningBox();

}  // namespace pv
