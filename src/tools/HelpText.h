#pragma once
// The help file PV80Help.txt in the program folder: a topic is a range of its
// lines with a title, shown with some lines completed by values of the running
// program.
#include <string>
#include <string_view>
#include <vector>

#include "records/HelpViewer.h"
#include "records/Session.h"

namespace pv {

// The lines a topic shows, taken from the help file's text (lines numbered from
// 1, ended by CR LF or LF): a line of one blank; lines first to last, completed
// where they name the year, the Location, the memo or the class-list order; for
// a topic ending at line 684 also lines 1539 to 1550; a line of one blank. A
// text that ends early gives the lines it has.
std::vector<std::string> TopicLines(std::string_view helpText, const HelpTopic& topic, const Session& session);

// The same, read from PV80Help.txt in the program folder under its lock. A file
// that cannot be read gives the two blank lines alone.
std::vector<std::string> HelpLines(Session& session, const HelpTopic& topic);

// The help text the program carries (lines ended by CR LF).
std::string_view ShippedHelpText();

// Puts the shipped help text into the program folder when the file there is
// missing or differs from it, crash-safe under the file's lock. A program
// folder that does not exist is left alone.
void InstallHelpFile(Session& session);

}  // namespace pv
