#include "families/FamilyDisplayTexts.h"

namespace pv {

std::string MemberLine(const StudentRecord&) { return {}; }
std::string FamilyClassesCaption(int, int) { return {}; }
std::string FamilyRecordCaption(std::int64_t, std::int64_t) { return {}; }
std::string FamilyNumberCaption(std::int16_t) { return {}; }
std::string FamilyBanner(Session&) { return {}; }
std::string FamilyClipboardText(std::string_view, const FamilyRecord&, const std::vector<std::string>&) {
  return {};
}

}  // namespace pv
