#pragma once
// The Main Window's captions and labels, and the boxes its commands and label
// clicks show, as the office reads them.
#include <optional>
#include <string>

#include "records/DateInput.h"
#include "records/Dialogs.h"
#include "records/Session.h"

namespace pv {

bool InPracticeYear(const Session& session);

std::string MainCaption(const Session& session);
// The school box: the school's name, a line break, then the Location and year.
std::string SchoolBoxText(const Session& session);
std::string HeadingText(const Session& session);
// "Monday, June 15, 2009", 15 blanks, "3:05p".
std::string DateTimeLine(const LocalDateTime& now);
std::string AccessLabelText(AccessMode mode);
std::string CreditCardLabelText(bool creditCardAccess);
std::string AlarmLabelText(std::optional<TimeOfDay> alarm);

MessageBox NetworkAccessBox(AccessMode mode);
MessageBox PasswordLevelBox();
MessageBox CreditCardAccessBox();
MessageBox PracticeYearHelpBox();
MessageBox AboutBox();
// The box of a command this network version does not run.
MessageBox UnsupportedBox(const std::string& first, const std::string& second);
MessageBox BackupRestoreUnsupportedBox();
MessageBox NewYearUnsupportedBox();
MessageBox RenameYearUnsupportedBox();
MessageBox RecitalUnsupportedBox();
MessageBox QueryInformationBox();
MessageBox LabelsWarningBox();
MessageBox AlarmGreetingBox(TimeOfDay now);
// Exit from the menus (`closeBox` false) or the window's close box: the
// reminder about backing up alternates with the month, the other way round
// for the close box; the menus' Exit with an alarm set warns about the alarm.
MessageBox ExitBox(bool alarmSet, int month, bool closeBox);

}  // namespace pv
