// The archive of deleted students as the attendance window reads it: a line
// found by its number, shown without its deletion date.
#include <gtest/gtest.h>

#include "attendance/AttendanceStudents.h"

namespace pv::test {
namespace {

TEST(DeletedStudents, ALineFoundByNumberLosesOnlyItsDeletionDate) {
  const DeletedStudents deleted(
      "\"Gone, Gail, No. 40, 05-01-2008\"\r\n"
      "\"No date here, No. 7\"\r\n"
      "\"Gone, Glen, No. 400, 05-01-2008\"\r\n");
  const struct {
    std::int16_t number;
    const char* shown;
  } cases[] = {
      {40, "Gone, Gail, No. 40"},
      {400, "Gone, Glen, No. 400"},
      // Too short to hold a date after its number part: shown whole.
      {7, "No date here, No. 7"},
      {4, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(deleted.find(c.number), c.shown) << c.number;
}

}  // namespace
}  // namespace pv::test
