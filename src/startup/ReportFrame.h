#pragma once
// The frame every printed report shares: the heading, the bold column heading
// line, the continuation heading of later pages and the footer that ends the job.
#include <string>
#include <string_view>

#include "records/Session.h"

namespace pv {

// Progress window, busy pointer, and at the top of the page in the default font,
// bold: the Location's name, " * " and the year, centred; an empty line; the
// title as "* * title * *" (a roster's title undecorated), centred; an empty line.
void PrintHeading(Session& session, std::string_view title);
// The text in bold at Tab column session.print.columnHeadingTab, then an empty line.
void PrintBoldLine(Session& session, std::string_view text);
// A new page headed by the title, " - Page " and the page number, bold and
// centred at the heading's top position, then an empty line.
void PrintContinuationHeading(Session& session, std::string_view title);
// An empty line; the school, Location, date and time at column
// HorizontalAdjustment + 6 (1 when the adjustment is below -5); the job ends;
// normal pointer; the progress window closes.
void PrintFooter(Session& session);

// Where a heading line of a report printed as plain characters starts, centred
// in the print line width (80 columns).
int CentredColumn(std::string_view text, int lineWidth = 80);

}  // namespace pv
