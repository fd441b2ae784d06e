/*
 * Picks one of four lines by the hour in 12-hour form: 10 to 12, 7 to 9, 4 to 6, else 1 to 3;
 * midnight and noon count as 12.
 */
#include "records/BusyWindow.h"

namespace pv {

std::string BusyLineForHour(int hour24) {
  int hour = hour24 % 12;
  if (hour == 0) hour = 12;
  if (hour >= 10) return "     Busy, busy, busy!  Thanks for waiting.";
  if (hour >= 7) return "       Very hard at work!  Thanks for waiting.";
  if (hour >= 4) return "       Busy now!  Thanks for having patience.";
  return "        Much to do!  Your patience appreciated.";
}

}  // namespace pv
