#pragma once
// Texts of the busy window "Pavolistra is Working!".
#include <string>

namespace pv {

inline constexpr const char* kBusyWindowTitle = "Pavolistra is Working!";
inline constexpr const char* kBusyWindowToolTip = " Patience, please.  Thanks ";

// The line shown in the busy window, chosen by the hour (0 to 23) read in
// 12-hour form.
std::string BusyLineForHour(int hour24);

}  // namespace pv
