#pragma once
// The printed list of the student codes.
#include "tools/Codes.h"

namespace pv {

inline constexpr int kCodesPrintJob = 34;

// After the font choice of its print job (cancelled: nothing prints, false):
// the report heading "Student Codes", then 27 lines pairing entry i with entry
// i + 27 (entry 54, never defined, as blanks), then the report footer.
bool PrintCodes(Session& session, const CodeTable& table);

}  // namespace pv
