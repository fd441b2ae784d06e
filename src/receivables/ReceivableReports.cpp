/*
 * Prints the Master AR List and the Class AR List, and builds the class titles that head them.
 * Each print first runs the font choice for its job number and stops on Cancel. It then prints the
 * standard heading, sets the chosen font again, prints the lines through PrintLines and ends with
 * the footer. PrintLines breaks the page by checking the height left after each line against a
 * margin counted in lines.
 */
#include "receivables/ReceivableReports.h"

#include <algorithm>

#include "classes/ClassLines.h"
#include "receivables/StatementPrinting.h"
#include "records/Printer.h"
#include "startup/PrintFonts.h"
#include "startup/ReportFrame.h"

namespace pv {
namespace {

constexpr const char* kTitle = "Accounts Receivable";

// Only Cancel stops the print; any other answer from the font routine goes on with the chosen
// font.
bool ChooseFont(Session& session, int job) {
  session.print.printJobNumber = job;
  session.print.recommendedFont = "Courier New  or  Courier";
  session.print.recommendedSize = 10;
  FontSelectionRoutine(session);
  return session.lastAnswer != Answer::Cancel;
}

// Prints the lines at the left adjustment plus their column; a new page when
// fewer than `margin` lines' height is left (`familyMargin` once the family
// accounts have begun).
void PrintLines(Session& session, const std::string& title, const std::vector<ReceivableLine>& lines, int margin,
                int familyMargin) {
  Printer& printer = *session.printer;
  const int left = session.print.horizontalAdjustment;
  int room = margin;
  // The room is checked after each line is printed, so a line is never held back. The next one
  // goes on the new page when fewer than `room` line heights remain.
  for (const ReceivableLine& line : lines) {
    // The switch happens at the line whose text is exactly "Family Accounts" and holds for every
    // line after it.
    if (line.text == "Family Accounts") room = familyMargin;
    printer.setBold(line.bold);
    if (line.text.empty())
      printer.newLine();
    else
      printer.printLine(left + line.column, line.text);
    if (printer.heightLeft() < room * printer.lineHeight()) {
      PrintContinuationHeading(session, title);
      // The continuation heading is followed by the chosen font again, so the lines after it print
      // in the font of the list.
      printer.setFont(session.print.chosenFont, session.print.chosenFontSize);
    }
  }
  printer.setBold(false);
}

std::string TrimmedRight(std::string text) {
  // On an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

bool PrintMasterList(Session& session, const ReceivableAccounts& accounts, const CategoryChoice& checked,
                     const CategoryNameLines& names) {
  if (!ChooseFont(session, kMasterListPrintJob)) return false;
  session.dialogs.beep();
  session.lastAnswer = session.dialogs.show(
      {"Optional AR List Format",
       {"Pavolistra can print your Master AR list with a blank line (space) between each student entry.  Some "
        "studios believe that such a format is a little easier to read and use.",
        "", "Do you want that blank line?"},
       Buttons::YesNoCancel});
  if (session.lastAnswer == Answer::Cancel) return false;
  const bool blankLine = session.lastAnswer == Answer::Yes;
  // Read-write access gives level 2 and any other mode level 1; MakeMasterPrint uses the level to
  // decide whether the total is shown.
  const int level = session.accessMode == AccessMode::ReadWrite ? 2 : 1;
  const MasterPrint print = MakeMasterPrint(accounts, checked, names, blankLine, level);
  PrintHeading(session, kTitle);
  session.printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
  // Six lines of room before the family accounts and five after them.
  PrintLines(session, kTitle, print.lines, 6, 5);
  PrintFooter(session);
  return true;
}

std::string ReceivableClassLine(const ClassRecord& record, int classNumber) {
  const std::string line = ClassListLine(record, classNumber);
  // A class list line of six characters or fewer gives an empty line.
  return line.size() > 6 ? line.substr(6) : std::string();
}

std::string ClassPrintTitle(const ClassRecord& record, int classNumber) {
  return TrimmedRight("AR List - Class  " + std::to_string(classNumber) + " " + record.Day + record.Time +
                      record.Description + record.Teacher);
}

std::string ClassDisplayTitle(const ClassRecord& record, int classNumber) {
  std::string line = ReceivableClassLine(record, classNumber).substr(0, 36);
  // The min keeps an all-blank line safe: npos from find_first_not_of is cut to the size, and the
  // whole line is erased.
  line.erase(0, std::min(line.size(), line.find_first_not_of(' ')));
  return "Accounts Receivable - Class " + TrimmedRight(line);
}

bool PrintClassLists(Session& session, const std::vector<int>& classNumbers, const std::vector<ClassRecord>& classes,
                     const AccountRecords& records, const CategoryChoice& checked, const CategoryNameLines& names) {
  if (!ChooseFont(session, kClassListPrintJob)) return false;
  for (int number : classNumbers) {
    // Numbers outside 1 to classes.size() are skipped quietly. The function still returns true
    // when no class was printed.
    if (number < 1 || number > static_cast<int>(classes.size())) continue;
    const std::string title = ClassPrintTitle(classes[static_cast<std::size_t>(number - 1)], number);
    const ClassPrint print =
        MakeClassPrint(number, ClassAccounts(number, records.students, records.families), checked, names);
    PrintHeading(session, title);
    session.printer->setFont(session.print.chosenFont, session.print.chosenFontSize);
    PrintLines(session, title, print.lines, 6, 6);
    PrintFooter(session);
  }
  return true;
}

}  // namespace pv
