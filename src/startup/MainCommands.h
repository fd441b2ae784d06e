#pragma once
// What the Main Window's desk commands do with the files and the person: the
// posting date prompt every window shares, the alarm clock's question, the
// system date and time, the last numbers used, and the two sweeps of the
// student file (ages; classes of temporarily deleted students).
#include <optional>

#include "records/DateInput.h"
#include "records/Session.h"

namespace pv {

// The posting date prompt: sets session.postingDate from the answer (today on
// help, Cancel or a wrong entry).
void GetPostingDate(Session& session);

// The alarm clock's question, with the current alarm time as its default. A
// valid time is the new alarm; an invalid entry is refused with its box; both
// an invalid and an empty entry clear the alarm (nullopt).
std::optional<TimeOfDay> AskAlarmTime(Session& session, std::optional<TimeOfDay> current);
// True when the clock has reached the alarm time.
bool AlarmReached(std::optional<TimeOfDay> alarm, const LocalDateTime& now);

// The system date and time, asked and set through the clock. A refusal of the
// system is told in a box of its own.
void ChangeSystemDateAndTime(Session& session);

// Set Registration Numbers: refused in read-only access, only a beep in the
// Practice Year; both numbers asked, then LastNums.DAT rewritten.
void SetRegistrationNumbers(Session& session);

// File, Refresh: the age of every student stored again from the birth date.
void RefreshAllAges(Session& session);

// The Main Window's load: class slots of temporarily deleted students cleared.
void ClearTemporarilyDeletedClasses(Session& session);

}  // namespace pv
