/*
 * Appends markers at fixed steps of cumulative distance or of point time. AddStepMarkers rejects
 * bad input and oversized runs before StepWalk touches the track. StepWalk reads one series from
 * track.points by reference and converts the step into that series' unit. It walks the series with
 * a single forward cursor, placing each marker by a fraction within its segment. Run only appends
 * to track.markers and leaves the points unchanged, so the series reference stays valid
 * throughout.
 */
#include "document/StepMarkers.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/NumberText.h"
#include "document/MarkerPlacement.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "settings/SettingKeys.h"

namespace tessaro {
namespace {

constexpr double kMinutesPerDay = 24.0 * 60.0;
constexpr int kMinutesPerHour = 60;
constexpr double kSecondsPerMinute = 60.0;
constexpr int kKilometreDecimals = 2;
constexpr const char* kFirstKilometreLabel = "Km 0.0";
constexpr const char* kFirstMinuteLabel = "00h:00m";
constexpr const char* kFirstName = "P. 0";

std::string KilometreLabel(double metres) {
  return "Km " + FormatFixed(metres / kMetresPerKilometre, kKilometreDecimals);
}

// "HHh:MMm" of the time elapsed after `steps` steps of `minutes`, whole minutes.
std::string MinuteLabel(int steps, double minutes) {
  // Rounds to whole seconds and then truncates to minutes. For example, 3 steps of 20.5 min give
  // 3690 s, which is 61 min, shown as "01h:01m".
  const auto seconds = std::llround(steps * minutes * kSecondsPerMinute);
  const long long whole = seconds / static_cast<long long>(kSecondsPerMinute);
  char label[32];
  std::snprintf(label, sizeof label, "%02lldh:%02lldm", whole / kMinutesPerHour,
                whole % kMinutesPerHour);
  return label;
}

std::unique_ptr<CFotos> StepMarker(std::string comment, std::string name) {
  auto marker = std::make_unique<CFotos>();
  marker->comment = std::move(comment);
  marker->name = std::move(name);
  return marker;
}

class StepWalk {
 public:
  StepWalk(CTrack& track, double step, MarkerStepUnit unit)
      : track_(track),
        unit_(unit),
        series_(unit == MarkerStepUnit::kKilometres ? track.points.distance : track.points.time),
        step_(unit == MarkerStepUnit::kKilometres ? step * kMetresPerKilometre
                                                  : step / kMinutesPerDay),
        minutes_(step) {}

  bool TooMany() const {
    // Estimates the count from the series' span. For example, 12 km at 1 km steps gives 12, and a
    // zero span gives 0.
    return (series_.back() - series_.front()) / step_ > kMostStepMarkers;
  }

  void Run() {
    auto first = StepMarker(unit_ == MarkerStepUnit::kKilometres ? kFirstKilometreLabel
                                                                 : kFirstMinuteLabel,
                            kFirstName);
    // The first marker sits at the very start of the first segment.
    PlaceMarkerOnSegment(track_, *first, 0, 0);
    track_.markers.push_back(std::move(first));
    const int n = static_cast<int>(series_.size());
    std::size_t j = 0;
    for (int count = 1;; ++count) {
      const double target = series_[0] + count * step_;
      while (j < series_.size() && target > series_[j]) ++j;
      // The walk ends once a target lies beyond the last value.
      if (static_cast<int>(j) >= n) break;
      if (j > 0) Add(count, target, static_cast<int>(j) - 1);
    }
  }

 private:
  void Add(int count, double target, int i) {
    // The cursor leaves series_[i] < target <= series_[i + 1], so the divisor is positive and f
    // lies in (0, 1]. For example, series 0, 800, 1600 with a 1000 step gives i = 1 and f = 200 /
    // 800 = 0.25.
    const double f = (target - series_[i]) / (series_[i + 1] - series_[i]);
    auto marker = StepMarker(unit_ == MarkerStepUnit::kKilometres ? KilometreLabel(target)
                                                                  : MinuteLabel(count, minutes_),
                             "P. " + std::to_string(count) + "f");
    PlaceMarkerOnSegment(track_, *marker, i, f);
    track_.markers.push_back(std::move(marker));
  }

  CTrack& track_;
  const MarkerStepUnit unit_;
  const std::vector<double>& series_;
  const double step_;     // in the series' unit: metres or days
  const double minutes_;  // the step as entered, for the labels
};

}  // namespace

bool AddStepMarkers(CTrack& track, double step, MarkerStepUnit unit) {
  // The !(step > 0) form also rejects NaN, which fails every comparison.
  if (!(step > 0) || !std::isfinite(step) || track.Count() == 0) return false;
  if (unit == MarkerStepUnit::kMinutes && !track.HasTime()) return false;
  if (unit == MarkerStepUnit::kKilometres && track.points.distance.size() != track.points.time.size()) {
    return false;
  }
  StepWalk walk(track, step, unit);
  // The count is checked before Run, so a refused step adds nothing, not even "P. 0".
  if (walk.TooMany()) return false;
  walk.Run();
  return true;
}

}  // namespace tessaro
