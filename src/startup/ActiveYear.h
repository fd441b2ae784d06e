#pragma once
// Changing the active year or Location from the Main Window: the lines of the
// two lists, and what choosing a line does to the settings.
#include <string>
#include <vector>

#include "records/Session.h"

namespace pv {

// Change Active Location in the Practice Year: the refusal box; true when refused.
bool RefuseLocationChangeInPracticeYear(Session& session);

// One line per Location whose name is not "NA" (its number, a blank, its
// name), then "  Abort".
std::vector<std::string> LocationListLines(const Session& session);
// "Abort", then every year of the settings' list.
std::vector<std::string> YearListLines(const Session& session);

// The line chosen: "  Abort" and the active Location change nothing (false);
// another Location becomes active and the settings are rewritten (true).
bool ChooseLocation(Session& session, const std::string& line);
// The same for a year; "0000-00" also sets Location 1.
bool ChooseYear(Session& session, const std::string& line);

}  // namespace pv
