/*
 * Guards and prompts a student rename. Callers check RefuseNameChange first, then
 * AskNewStudentName hands the prompt, title and three example names to the shared AskNewName.
 */
#include "students/StudentName.h"

#include "records/MessageBoxes.h"
#include "records/NewName.h"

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
  return AskNewName(session, "Enter the NEW name for this student:", "Change A Student Name",
                    {"Whitcombe, Rosalind", "Okafor, Daniel James", "Lindqvist, Mae E."});
}

}  // namespace pv
