#include "students/StudentDisplayTexts.h"

namespace pv {

std::string ScheduleSummaryLine(int, int, bool) { return {}; }
std::string StudentBanner(Session&) { return {}; }
std::string IncomeDateLine(Session&) { return {}; }
std::string RecordCaption(std::int64_t, std::int64_t) { return {}; }
std::string StudentNumberCaption(std::int16_t) { return {}; }

}  // namespace pv
