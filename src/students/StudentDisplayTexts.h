#pragma once
// The lines of text the Student Record Display shows around the fields.
#include <cstdint>
#include <string>

#include "records/Session.h"

namespace pv {

// "Temporarily Deleted", "Schedule: No Classes!", "Schedule: 2 Classes" or
// "Schedule: 2 Classes (90 minutes - 01.50 hours)".
std::string ScheduleSummaryLine(int classes, int minutes, bool temporarilyDeleted);
// The bottom banner: year, Location, today and the time.
std::string StudentBanner(Session& session);
// "Income Date = " and the posting date, or empty when it is today.
std::string IncomeDateLine(Session& session);
// "Record 3/120".
std::string RecordCaption(std::int64_t recordNumber, std::int64_t studentCount);
// " Student Number 00042".
std::string StudentNumberCaption(std::int16_t studentNumber);

}  // namespace pv
