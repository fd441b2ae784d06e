#include "students/StudentEmail.h"

namespace pv {

bool StudentHasEmail(Session&, std::int16_t) { return false; }

}  // namespace pv
