/*
 * Checks whether a family's name may change and asks for the new one through the shared new-name
 * box with its own title and example names.
 */
#include "families/FamilyName.h"

#include "records/MessageBoxes.h"
#include "records/NewName.h"

namespace pv {

bool RefuseFamilyNameChange(Session& session, const FamilyRecord& family) {
  if (RefuseReadOnly(session)) return true;
  // An empty name list means there is no family to rename. In both cases there is only a beep,
  // while the read-only refusal shows a box.
  if (session.familyTables.nameList.empty() || IsFamilyTemporarilyDeleted(family)) {
    session.dialogs.beep();
    return true;
  }
  return false;
}

std::optional<std::string> AskNewFamilyName(Session& session) {
  return AskNewName(session, "Enter the NEW name of this family:", "Change A Family Name",
                    {"Harrowgate, Colin & Mae", "Vasquez-Tran, Lydia", "Oyelaran, Tunde"});
}

}  // namespace pv
