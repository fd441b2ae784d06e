/*
 * Lays out the shared frame of every printed report through the session's printer: a bold centred
 * heading, bold column-heading lines, continuation headings on later pages and a dated footer.
 * PrintHeading opens the progress window and sets the busy pointer, and PrintFooter ends the print
 * job and undoes both, so each report must start with the heading and end with the footer. All the
 * functions move the printer's current position and bold state, and each one turns bold off again
 * before it returns.
 */
#include "startup/ReportFrame.h"

#include <cstdio>

#include "records/Printer.h"

namespace pv {
namespace {

// Where a report's first line stands: the vertical adjustment in steps of 90
// twips below a top margin of 365 twips.
int HeadingTop(const Session& session) { return session.print.verticalAdjustment * 90 + 365; }

// Location numbers count from 1, so number 0, or 6 with five names, gives an empty name.
std::string LocationName(const Session& session) {
  const auto& names = session.settings.locationNames;
  const int n = session.locationNumber();
  return n >= 1 && n <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(n - 1)] : std::string();
}

// "9:05am", "12:30pm".
std::string TimeOfDay(const LocalDateTime& now) {
  // Hour 0 reads as 12am, hour 12 as 12pm and hour 13 as 1pm.
  const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d%s", hour12, now.minute, now.hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace

void PrintHeading(Session& session, std::string_view title) {
  Printer& printer = *session.printer;
  session.dialogs.progress().show(1000);
  printer.setFont(session.print.defaultFont, session.print.defaultFontSize);
  printer.setBold(true);
  session.dialogs.setBusyPointer(true);
  printer.currentX = 0;
  // With a vertical adjustment of 2, the first line starts at 2 * 90 + 365 = 545 twips.
  printer.currentY = HeadingTop(session);
  printer.printCentred(LocationName(session) + " * " + session.yearName());
  printer.newLine();
  // Any title that contains "Roster" prints without the star decoration.
  const bool roster = title.find("Roster") != std::string_view::npos;
  printer.printCentred(roster ? std::string(title) : "* * " + std::string(title) + " * *");
  printer.setBold(false);
  printer.newLine();
}

void PrintBoldLine(Session& session, std::string_view text) {
  Printer& printer = *session.printer;
  printer.setBold(true);
  printer.printLine(session.print.columnHeadingTab, text);
  printer.setBold(false);
  printer.newLine();
}

void PrintContinuationHeading(Session& session, std::string_view title) {
  Printer& printer = *session.printer;
  printer.newPage();
  printer.setBold(true);
  printer.currentY = HeadingTop(session);
  printer.printCentred(std::string(title) + " - Page " + std::to_string(printer.page()));
  printer.newLine();
  printer.setBold(false);
}

void PrintFooter(Session& session) {
  Printer& printer = *session.printer;
  printer.newLine();
  const LocalDateTime now = session.clock.now();
  // Tab columns below 1 print at column 1.
  printer.printLine(session.print.horizontalAdjustment + 6,
                    session.settings.schoolName + ", Studio " + std::to_string(session.locationNumber()) + ", " +
                        FormatMmmDdYyyy(session.clock.today()) + ", " + TimeOfDay(now));
  // The pointer and progress window are restored only after the job has been sent.
  printer.endDoc();
  session.dialogs.setBusyPointer(false);
  session.dialogs.progress().close();
}

int CentredColumn(std::string_view text, int lineWidth) {
  // A 20-character text in 80 columns starts at (80 - 20) / 2 + 1 = 31. An 82-character text would
  // give 0, so it is clamped to 1.
  const int column = (lineWidth - static_cast<int>(text.size())) / 2 + 1;
  return column < 1 ? 1 : column;
}

}  // namespace pv
