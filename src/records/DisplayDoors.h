#pragma once
// Where a window opened from the Main Window, the SRD or the FRD goes when it
// is left: back to the display it came from, at an account or at that
// display's own record, or to the Main Window.
#include <cstdint>
#include <functional>

namespace pv {

struct DisplayDoors {
  std::function<void(std::int16_t studentNumber)> toStudentDisplay;
  std::function<void(std::int16_t familyNumber)> toFamilyDisplay;
  std::function<void()> toMainWindow;

  // Through the door `to` names ('S', 'F', anything else the Main Window), at
  // the account numbered `number` (0: the display's own record).
  void leaveTo(char to, std::int16_t number = 0) const {
    switch (to) {
      case 'S':
        if (toStudentDisplay) toStudentDisplay(number);
        break;
      case 'F':
        if (toFamilyDisplay) toFamilyDisplay(number);
        break;
      default:
        if (toMainWindow) toMainWindow();
        break;
    }
  }
};

}  // namespace pv
