/*
 * Joins the record's fields into one comma-separated line with no quoting, so a comma inside a
 * field passes through as it stands.
 */
#include "students/StudentClipboard.h"

#include "records/MoneyText.h"
#include "records/RecordFields.h"

namespace pv {

std::string StudentClipboardText(const StudentRecord& student, const std::vector<std::string>& scheduleLines) {
  std::string text = student.StudentName + "," + student.Address + "," + std::string(TrimBlanks(student.City)) +
                     "," + std::string(TrimBlanks(student.State)) + "," +
                     std::string(TrimBlanks(student.PostalCode)) + "," + FormatMoneyFixed(student.StudentTuition);
  // Each schedule line adds one more field, cut to its first 49 characters.
  for (const std::string& line : scheduleLines) text += "," + line.substr(0, 49);
  return text;
}

}  // namespace pv
