#include "students/StudentName.h"

namespace pv {

bool RefuseNameChange(Session&) { return false; }

std::optional<std::string> AskNewStudentName(Session&) { return std::nullopt; }

}  // namespace pv
