/*
 * Builds the boxes that describe the shown student: the last statement, the class price total and
 * the definitions of the student's codes. It also lists every defined code and builds fixed boxes
 * for commands this version refuses. Each Show function fills one MessageBox and hands it to
 * session.dialogs.
 */
#include "students/StudentInfoBoxes.h"

#include "records/MoneyText.h"
#include "records/RecordFields.h"
#include "startup/MainWindowText.h"

namespace pv {

void ShowPreviousStatement(Session& session, const StudentRecord& student) {
  MessageBox box;
  box.title = "Previous Statement";
  // A PrevStatementDate of 0 means no statement was ever recorded, so no date or balance is
  // formatted.
  if (student.PrevStatementDate == 0)
    box.lines = {"There is no available record of a previous statement."};
  else
    box.lines = {"The last time a statement was sent to this student was " +
                     FormatMmmDdYyyy(student.PrevStatementDate) + ".",
                 "The amount was " + FormatCurrency(student.PrevStatementBalance) + "."};
  session.dialogs.show(box);
}

void ShowTotalPrice(Session& session, Money total) {
  session.dialogs.show({"Total Price of Classes",
                        {"The total price of this student's classes is " + FormatCurrency(total) + ".", "",
                         "This is a total of the prices for all of the classes the student is taking,",
                         "provided that you entered Class Prices when creating classes."}});
}

void ShowStudentCodeDefinitions(Session& session, const CodeTable& codes, std::string_view studentCodes) {
  MessageBox box;
  box.title = "Student's Code Definitions";
  // Empty codes become "%", so carried is never empty and front() below has a character to read.
  const std::string carried = CodesOrAllStudents(studentCodes);
  // A leading "%" (no codes) or "t" (temporarily deleted) beeps and shows one line instead of
  // definitions.
  if (carried.front() == '%' || carried.front() == 't') {
    session.dialogs.beep();
    box.lines = {carried.front() == '%' ? "Student has no defined code(s)." : "Student is Temporarily Deleted."};
  } else {
    // Entry 0 is skipped. The loop stops at the table's size or kCodeEntries, whichever is
    // smaller. A code counts when its first character appears anywhere in the student's codes; for
    // example, codes "AZ" match the entries beginning with "A" and with "Z".
    for (std::size_t entry = 1; entry < codes.size() && entry < kCodeEntries; ++entry)
      if (!codes[entry].empty() && carried.find(codes[entry].front()) != std::string::npos)
        box.lines.push_back(CodeDefinition(codes[entry]));
  }
  session.dialogs.show(box);
}

std::vector<std::string> CodeDefinitionListLines(const CodeTable& codes) {
  std::vector<std::string> lines;
  for (const std::string& entry : codes)
    if (entry.size() > 2 && entry[2] != ' ') lines.push_back(entry);
  return lines;
}

MessageBox GradeAdjustmentUnsupportedBox() {
  return UnsupportedBox(
      "The Network version of Pavolistra does not support the global grade adjustment function.",
      "Please run the non-network version to globally adjust all students' grades, and make certain that no other "
      "computer on your network is running Pavolistra");
}

MessageBox CreditCardUnsupportedBox() {
  return UnsupportedBox(
      "The Network version of Pavolistra does not support Credit Card file sharing functions.",
      "Please run the non-network version to access credit card files.  To enhance security, please make certain "
      "that no other computer on your network is running Pavolistra");
}

MessageBox AddClassMethodUnsupportedBox() {
  return {"\"",
          {"This is setting can not be changed in the Network Version.  Please set this in the non-network Version."}};
}

}  // namespace pv
