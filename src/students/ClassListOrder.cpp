#include "students/ClassListOrder.h"

namespace pv {

bool AskClassListOrderChange(Session&) { return false; }

}  // namespace pv
