#pragma once
// Who's Not Here?: the students of the same Location in an earlier year whose
// numbers no current student has. The earlier year's STUDENTS.DAT is found
// as every data folder is named ("STUDIO" and the Location number) and only
// read: a missing folder or file is reported and nothing is made. The current
// year is read through the student file the program already uses, so the
// program never waits on its own lock.
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"
#include "students/StudentRecord.h"

namespace pv {

// The list's lines: one per earlier student not here now, then the count
// line; all in case-insensitive order (the count line, starting with blanks, first).
// Both years are STUDENTS.DAT's bytes.
std::vector<std::string> NotHereLines(std::string_view earlier, std::string_view current,
                                      const std::string& earlierYear, const std::string& currentYear);

// The questions and the read; empty when the command stopped. The window
// shows the lines, then calls AskPrintNotHere.
std::vector<std::string> WhosNotHere(Session& session);
void AskPrintNotHere(Session& session, const std::vector<std::string>& lines);

}  // namespace pv
