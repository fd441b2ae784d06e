#pragma once
// The boxes and notices of the Classes window, with their exact texts.
#include <string>
#include <string_view>

#include "records/Dialogs.h"

namespace pv {

// Shown on the window after a save, a close or reopen, and an empty: students'
// minutes and tuition follow only at the next Refresh of the Student Record
// Display. The "&" marks the access key of Options.
inline constexpr const char* kRefreshNotice =
    "After making changes to your class database, you must use &Options, then Refresh in the SRD!";

// The line at the foot of the window.
inline constexpr const char* kClassesFootNote =
    "Recital and costume details for classes are kept only by the non-network version.";

// The Data Entry Problem sentences for a Length or Amount that is no number.
inline constexpr const char* kIncorrectClassLength = "You entered an incorrect length.";
inline constexpr const char* kIncorrectClassAmount = "You entered an incorrect amount.";

MessageBox ClassDayBox();
MessageBox ClassTimeFormBox();
InputBox WhatClassInput();
// `amount`: the Amount box as typed.
MessageBox TuitionTooHighBox(std::string_view amount);
MessageBox FiveFieldsBox();
// `studio`: the other class's Studio, nine characters as stored.
MessageBox TimeConflictBox(int classNumber, std::string_view studio);
MessageBox ClassDeletionErrorBox(int enrolled);
MessageBox DeleteClassBox(int classNumber);
MessageBox CloseReopenBox();
MessageBox EmptyClassBox(int classNumber);
// Another workstation saved a class at the number New had chosen.
MessageBox NewClassNumberBox(int taken, int saved);
// The Options menu's information entry.
MessageBox ClassInformationBox();

}  // namespace pv
