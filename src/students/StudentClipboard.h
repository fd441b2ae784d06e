#pragma once
// The text the Copy command puts on the clipboard for the shown student.
#include <string>
#include <vector>

#include "students/StudentRecord.h"

namespace pv {

std::string StudentClipboardText(const StudentRecord& student, const std::vector<std::string>& scheduleLines);

}  // namespace pv
