#include "students/RegistrationDate.h"

namespace pv {

void ShowRegistrationDate(Session&, const StudentRecord&) {}

}  // namespace pv
