#pragma once
// The lines of text the Family Record Display shows around the fields, and
// what Copy puts on the clipboard.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "families/FamilyRecord.h"
#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// "00123 Ann Smith: 12 15 ": number, name first name first, the class numbers.
std::string MemberLine(const StudentRecord& student);
// "4 Classes - 3.5 hrs".
std::string FamilyClassesCaption(int classes, int minutes);
// "Record  3/40".
std::string FamilyRecordCaption(std::int64_t recordNumber, std::int64_t familyCount);
// " Family Number 00042".
std::string FamilyNumberCaption(std::int16_t familyNumber);
// The bottom banner: year, Location, today and the time.
std::string FamilyBanner(Session& session);
// The name shown, the address, "city state postal code" and the member lines.
std::string FamilyClipboardText(std::string_view shownName, const FamilyRecord& family,
                                const std::vector<std::string>& memberLines);

}  // namespace pv
