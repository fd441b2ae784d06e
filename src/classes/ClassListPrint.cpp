/*
 * Prints the class lists. ChooseClassListFont has to run first: it records the job and the
 * recommended font and lets the user choose, returning false on Cancel. PrintClassLines prints
 * prepared lines under a heading, with optional teacher totals at the end, and PrintNumericalList
 * feeds it. PrintChronologicalList sorts keyed lines and inserts day headings itself. Each list
 * prints a heading, the body and a footer, then shows the completion message.
 */
#include "classes/ClassListPrint.h"

#include "records/MessageBoxes.h"
#include "records/Printer.h"
#include "records/SortValues.h"
#include "records/TextRecords.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr const char* kCourier = "Courier New  or  Courier";
constexpr int kNumericalColumn = 10;
constexpr int kDayColumn = 10;
constexpr int kChronologicalColumn = 13;
constexpr const char* kDayHeadings[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// A deleted class is recognised by kDeletedDescription appearing anywhere in its line.
bool HoldsDeleted(const std::string& line) { return line.find(kDeletedDescription) != std::string::npos; }

void BodyFont(Session& session) {
  // The body font is set again after every heading, because headings change the font.
  session.printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
  session.printer->setBold(false);
}

// A new page headed by the title when, before the line, fewer than four lines'
// height was left.
void PageBreakAfter(Session& session, const std::string& title, int heightBefore) {
  Printer& printer = *session.printer;
  // The test uses the height left before the line was printed, so a page turns once fewer than
  // four line heights remained.
  if (heightBefore >= 4 * printer.lineHeight()) return;
  PrintContinuationHeading(session, title);
  BodyFont(session);
}

void DayHeading(Session& session, const std::string& day) {
  Printer& printer = *session.printer;
  printer.setUnderline(true);
  printer.printLine(session.print.horizontalAdjustment + kDayColumn, day);
  printer.setUnderline(false);
}

}  // namespace

bool ChooseClassListFont(Session& session, int job) {
  PrintValues& print = session.print;
  print.printJobNumber = job;
  // The weekly schedule gets a condensed font at 8 points; every other job gets Courier at 10.
  print.recommendedFont = job == kWeeklyScheduleJob ? "Courier New  or  Condensed" : kCourier;
  print.recommendedSize = job == kWeeklyScheduleJob ? 8 : 10;
  FontSelectionRoutine(session);
  return session.lastAnswer != Answer::Cancel;
}

void PrintClassLines(Session& session, const std::string& title, const std::vector<std::string>& lines, int column,
                     bool leaveOutDeleted, const std::optional<TeacherTotals>& totals) {
  Printer& printer = *session.printer;
  const int tab = session.print.horizontalAdjustment + column;
  PrintHeading(session, title);
  BodyFont(session);
  for (const std::string& line : lines) {
    const int heightBefore = printer.heightLeft();
    // A line that is left out still goes through the page-break test below.
    if (!(leaveOutDeleted && HoldsDeleted(line))) printer.printLine(tab, line);
    PageBreakAfter(session, title, heightBefore);
  }
  if (totals) {
    printer.newLine();
    printer.printLine(tab, "Total Students =  " + std::to_string(totals->students) + "  -  Average Class Size = " +
                               AverageClassSize(*totals));
  }
  PrintFooter(session);
  MsgOperationComplete(session);
}

void PrintNumericalList(Session& session, const std::vector<ClassRecord>& classes) {
  std::vector<std::string> lines;
  lines.reserve(classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i)
    lines.push_back(ClassLine(ClassLineForm::PrintNumerical, classes[i], static_cast<int>(i) + 1));
  // The numerical list leaves deleted classes out.
  PrintClassLines(session, "List of Classes - Numerical Order", lines, kNumericalColumn, true);
}

void PrintChronologicalList(Session& session, const std::vector<ClassRecord>& classes) {
  const std::string title = "List of Classes - Chronological Order";
  std::vector<std::string> keyed;
  keyed.reserve(classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    std::string key = classes[i].ChronoKey;
    // The key is padded to five characters so the line can be stripped at a fixed offset with
    // substr(5).
    key.resize(5, ' ');
    keyed.push_back(key + ClassLine(ClassLineForm::PrintChronological, classes[i], static_cast<int>(i) + 1));
  }
  // Sorting by the key puts the lines in day order first.
  SortValues(keyed);

  Printer& printer = *session.printer;
  PrintHeading(session, title);
  BodyFont(session);
  // Checks for room before the first day heading as well as before each line.
  if (printer.heightLeft() < 4 * printer.lineHeight()) {
    PrintContinuationHeading(session, title);
    BodyFont(session);
  }
  DayHeading(session, kDayHeadings[0]);
  // The Monday heading is printed up front, so currentDay starts at 1 and day-1 lines open no
  // second heading.
  int currentDay = 1;
  const int tab = session.print.horizontalAdjustment + kChronologicalColumn;
  for (const std::string& line : keyed) {
    const int heightBefore = printer.heightLeft();
    // A key whose day is none of the seven opens no heading.
    const int day = WholeValue(std::string_view(line).substr(0, 5));
    if (day != currentDay && day >= 1 && day <= 7) {
      currentDay = day;
      printer.newLine();
      DayHeading(session, kDayHeadings[day - 1]);
    }
    // Deleted lines are not printed, but their day can still open a heading and they still run the
    // page-break test.
    if (!HoldsDeleted(line)) printer.printLine(tab, line.substr(5));
    PageBreakAfter(session, title, heightBefore);
  }
  PrintFooter(session);
  MsgOperationComplete(session);
}

}  // namespace pv
