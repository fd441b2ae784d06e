#include "families/FamilyInfoBoxes.h"

namespace pv {

void ShowFamilyRegistrationDate(Session&, const FamilyRecord&) {}
void ShowFamilyEmail(Session&, const FamilyRecord&) {}
bool RefuseFamilyMemoInPracticeYear(Session&) { return false; }
MessageBox FamilyCreditCardUnsupportedBox() { return {}; }
MessageBox RecitalNetworkWarningBox() { return {}; }

}  // namespace pv
