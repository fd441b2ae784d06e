#pragma once
// A sheet read in place from ATTEND.DAT's bytes, for the sweeps over every
// class (the reports, Initialize All): no copy of its 3,025 marks is made.
#include <cstdint>
#include <string>
#include <string_view>

#include "attendance/AttendanceSheet.h"
#include "records/RecordFields.h"

namespace pv {

class SheetBytes {
 public:
  // Sheet n of the whole file's bytes; a sheet past the end is blank.
  SheetBytes(std::string_view file, int classNumber) {
    const std::size_t at = static_cast<std::size_t>(classNumber - 1) * kAttendanceSheetLength;
    if (classNumber >= 1 && at + kAttendanceSheetLength <= file.size()) bytes_ = file.substr(at, kAttendanceSheetLength);
    stored_ = bytes_.find_first_not_of('\0') != std::string_view::npos;
  }
  // False for a sheet past the end of the file (or all zero bytes): blank.
  bool stored() const { return stored_; }
  std::string_view date(int d) const { return stored() ? bytes_.substr(5 * static_cast<std::size_t>(d), 5) : kFreeDate; }
  std::int16_t number(int s) const { return stored() ? GetInt16(bytes_, 275 + 2 * static_cast<std::size_t>(s)) : 0; }
  std::string_view mark(int s, int d) const { return stored() ? bytes_.substr(MarkOffset(s, d), 2) : "  "; }

 private:
  std::string_view bytes_;
  bool stored_ = false;
};

}  // namespace pv
