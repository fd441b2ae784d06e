#include "students/StudentName.h"

#include "records/MessageBoxes.h"

namespace pv {

bool RefuseNameChange(Session& session) {
  if (RefuseReadOnly(session)) return true;
  if (session.studentCount <= 0 || session.studentTables.nameList.empty()) {
    session.dialogs.beep();
    return true;
  }
  return false;
}

std::optional<std::string> AskNewStudentName(Session& session) {
  std::optional<std::string> name = session.dialogs.input(
      {"Enter the NEW name for this student:\r\n\r\n"
       "LAST NAME - COMMA - FIRST NAME (MIDDLE NAME)\r\n\r\n"
       "EXAMPLES:\r\n"
       "    Whitcombe, Rosalind\r\n"
       "    Okafor, Daniel James\r\n"
       "    Lindqvist, Mae E.",
       "Change A Student Name", ""});
  if (!name || name->empty()) return std::nullopt;
  if (name->find(", ") == std::string::npos) {
    MsgDataEntryProblem(session, "You must have a comma and space\r\nafter the last name.");
    return std::nullopt;
  }
  if (name->front() == ' ') {
    MsgDataEntryProblem(session, "You can't have a space before the last name.\r\nSee the examples in the Input Box.");
    return std::nullopt;
  }
  return name;
}

}  // namespace pv
