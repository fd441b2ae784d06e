#pragma once
// The boxes of the Student Record Display that tell about the shown student,
// and the boxes of the commands this version does not offer.
#include <string>
#include <string_view>
#include <vector>

#include "records/Money.h"
#include "records/Session.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"
// The other small pieces of the display, so the window includes one header.
#include "students/ClassListOrder.h"
#include "students/RegistrationDate.h"
#include "students/StudentDisplayTexts.h"
#include "students/StudentEmail.h"

namespace pv {

void ShowPreviousStatement(Session& session, const StudentRecord& student);
void ShowTotalPrice(Session& session, Money total);
// The definitions of the codes the student carries (or a beep and why none).
void ShowStudentCodeDefinitions(Session& session, const CodeTable& codes, std::string_view studentCodes);
// The code definition list box: every defined code's line.
std::vector<std::string> CodeDefinitionListLines(const CodeTable& codes);

MessageBox GradeAdjustmentUnsupportedBox();
MessageBox CreditCardUnsupportedBox();
MessageBox AddClassMethodUnsupportedBox();

}  // namespace pv
