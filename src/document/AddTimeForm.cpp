/*
 * Keeps the dialog's start, end and speed consistent: a new start time or speed recomputes the end
 * from the track length, a new end recomputes the speed, and Problem reports the first check that
 * fails.
 */
#include "document/AddTimeForm.h"

#include <cmath>

#include "document/TrackTiming.h"

namespace tessaro {
namespace {

constexpr const char* kBadStartText =
    "La fecha y la hora iniciales no son válidas: han de ser posteriores a 1970";
constexpr const char* kBadSpeedText = "La velocidad media ha de ser mayor que 0";
constexpr const char* kBadEndText = "La hora final ha de ser posterior a la inicial";

}  // namespace

// A clock that cannot be converted to local time leaves a default CivilTime, which StartSeconds
// may reject; MoveEnd then leaves the end at 0.
AddTimeForm::AddTimeForm(double metres, std::int64_t now)
    : metres_(metres), start_(LocalCivilTime(now).value_or(CivilTime{})) {
  MoveEnd();
}

void AddTimeForm::SetStartDate(int year, int month, int day) {
  start_.year = year;
  start_.month = month;
  start_.day = day;
}

void AddTimeForm::SetStartTime(int hour, int minute, int second) {
  start_.hour = hour;
  start_.minute = minute;
  start_.second = second;
  MoveEnd();
}

void AddTimeForm::SetSpeed(double kmh) {
  speed_ = kmh;
  MoveEnd();
}

void AddTimeForm::SetEnd(std::int64_t end) {
  end_ = end;
  const auto start = StartSeconds();
  // An end at or before the start keeps the old speed, and Problem then reports the end.
  if (start && end_ > *start) speed_ = SpeedOver(metres_, end_ - *start);
}

void AddTimeForm::MoveEnd() {
  const auto start = StartSeconds();
  // A speed that is zero, negative, NaN or infinite leaves the end where it was.
  if (start && speed_ > 0 && std::isfinite(speed_)) end_ = *start + SecondsAtSpeed(metres_, speed_);
}

std::string AddTimeForm::Problem() const {
  const auto start = StartSeconds();
  if (!start) return kBadStartText;
  if (!(speed_ > 0) || !std::isfinite(speed_)) return kBadSpeedText;
  if (end_ <= *start) return kBadEndText;
  return {};
}

}  // namespace tessaro
