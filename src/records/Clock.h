#pragma once
// The clock, behind an interface so that tests can set the day and the hour.
#include "records/Dates.h"

namespace pv {

struct LocalDateTime {
  CivilDate date;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
  DayNumber today() const { return DayFromCivil(now().date); }
  // Sets the computer's date and time; false when the system refuses (setting
  // the clock needs privileges an office user may not have).
  virtual bool setNow(const LocalDateTime& time) = 0;
};

class SystemClock : public Clock {
 public:
  LocalDateTime now() const override;
  bool setNow(const LocalDateTime& time) override;
};

}  // namespace pv
