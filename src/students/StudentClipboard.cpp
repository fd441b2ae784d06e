#include "students/StudentClipboard.h"

namespace pv {

std::string StudentClipboardText(const StudentRecord&, const std::vector<std::string>&) { return {}; }

}  // namespace pv
