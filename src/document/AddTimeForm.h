#pragma once
// What the "Añadir tiempo al track" dialog holds and how its fields follow one another:
// changing the speed or the start moves the end, changing the end moves the speed.

#include <cstdint>
#include <optional>
#include <string>

#include "base/LocalTime.h"

namespace tessaro {

class AddTimeForm {
 public:
  // Starts now at 10 km/h, the end where that speed takes the track's `metres`.
  AddTimeForm(double metres, std::int64_t now);

  // The start date (year, month, day) and time of day (hour, minute, second), local time.
  const CivilTime& Start() const { return start_; }
  std::int64_t End() const { return end_; }  // seconds since 1970
  double Speed() const { return speed_; }   // km/h

  // A new start date alone moves nothing else.
  void SetStartDate(int year, int month, int day);
  void SetStartTime(int hour, int minute, int second);
  void SetSpeed(double kmh);
  void SetEnd(std::int64_t end);

  // The start as seconds since 1970; none when it is not a time from 1970 on.
  std::optional<std::int64_t> StartSeconds() const { return LocalSeconds(start_); }
  // Why the form cannot be applied (a start that cannot be represented, a speed of zero or
  // less, an end not after the start); empty when it can.
  std::string Problem() const;

  static constexpr double kDefaultSpeed = 10.0;  // km/h

 private:
  void MoveEnd();

  double metres_;
  CivilTime start_;
  std::int64_t end_ = 0;
  double speed_ = kDefaultSpeed;
};

}  // namespace tessaro
