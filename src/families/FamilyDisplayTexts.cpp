/*
 * Builds the text lines of the Family Record Display: the member lines, the class, record and
 * family-number captions, the banner and the text that Copy puts on the clipboard.
 */
#include "families/FamilyDisplayTexts.h"

#include <cstdio>

#include "records/DisplayNames.h"
#include "records/RecordFields.h"
#include "students/StudentDisplayTexts.h"

namespace pv {

std::string MemberLine(const StudentRecord& student) {
  char number[16];
  // %05d pads the number with zeros, so 123 becomes 00123.
  std::snprintf(number, sizeof number, "%05d", static_cast<int>(student.StudentNumber));
  std::string line = std::string(number) + " " + NameInDisplayOrder(TrimBlanks(student.StudentName)) + ": ";
  const int classes = ClassCount(student);
  // Runs over the slots from 1 up to the class count and never reaches kClassSlots. Empty slots
  // (0) are skipped, and each class number is followed by a blank.
  for (int slot = 1; slot <= classes && slot < kClassSlots; ++slot)
    if (student.classSlots[static_cast<std::size_t>(slot)] != 0)
      line += std::to_string(student.classSlots[static_cast<std::size_t>(slot)]) + " ";
  return line;
}

std::string FamilyClassesCaption(int classes, int minutes) {
  char hours[32];
  // %.15g drops trailing zeros, so 210 minutes give 3.5 and 180 minutes give 3.
  std::snprintf(hours, sizeof hours, "%.15g", minutes / 60.0);
  return std::to_string(classes) + " Classes - " + hours + " hrs";
}

std::string FamilyRecordCaption(std::int64_t recordNumber, std::int64_t familyCount) {
  // A number is written with room for its sign: a blank before a positive one.
  const std::string sign = recordNumber < 0 ? "" : " ";
  return "Record " + sign + std::to_string(recordNumber) + "/" + std::to_string(familyCount);
}

std::string FamilyNumberCaption(std::int16_t familyNumber) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(familyNumber));
  return std::string(" Family Number ") + digits;
}

std::string FamilyBanner(Session& session) { return StudentBanner(session); }

std::string FamilyClipboardText(std::string_view shownName, const FamilyRecord& family,
                                const std::vector<std::string>& memberLines) {
  // Lines end in CR LF. The address is used as stored, while city, state and postal code are
  // trimmed of blanks.
  std::string text = std::string(shownName) + "\r\n" + family.Address + "\r\n" +
                     std::string(TrimBlanks(family.City)) + " " + std::string(TrimBlanks(family.State)) + " " +
                     std::string(TrimBlanks(family.PostalCode)) + "\r\n";
  for (const std::string& line : memberLines) text += line + "\r\n";
  return text;
}

}  // namespace pv
