#include "students/StudentInfoBoxes.h"

namespace pv {

void ShowPreviousStatement(Session&, const StudentRecord&) {}
void ShowTotalPrice(Session&, Money) {}
void ShowStudentCodeDefinitions(Session&, const CodeTable&, std::string_view) {}
std::vector<std::string> CodeDefinitionListLines(const CodeTable&) { return {}; }

MessageBox GradeAdjustmentUnsupportedBox() { return {}; }
MessageBox CreditCardUnsupportedBox() { return {}; }
MessageBox AddClassMethodUnsupportedBox() { return {}; }

}  // namespace pv
