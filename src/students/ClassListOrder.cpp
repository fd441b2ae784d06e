/*
 * Asks whether to switch the class lists between numerical and chronological order and, on Yes,
 * stores the other order in the settings and writes the settings file at once, so the caller only
 * needs to rebuild its lists when this returns true.
 */
#include "students/ClassListOrder.h"

#include <string>

#include "startup/SettingsFile.h"

namespace pv {
namespace {

std::string OrderName(bool chronological) { return chronological ? "Chronological Order" : "Numerical Order"; }

}  // namespace

bool AskClassListOrderChange(Session& session) {
  // A stored value of 1 means chronological; any other value is shown as numerical, and a Yes then
  // stores 1.
  const bool chronological = session.settings.classListOrder == 1;
  const Answer answer = session.dialogs.show({"Class List Configuration",
                                              {"The list is now in " + OrderName(chronological) + ".", "",
                                               "Do you want to change it to " + OrderName(!chronological) + "?"},
                                              Buttons::YesNo});
  if (answer != Answer::Yes) return false;
  session.settings.classListOrder = chronological ? 0 : 1;
  WriteIni(session);
  return true;
}

}  // namespace pv
