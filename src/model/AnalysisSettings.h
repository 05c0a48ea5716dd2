#pragma once
// The settings a track reads once, when it is created; later changes of the store reach
// only tracks created afterwards.

namespace tessaro {

class SettingsStore;

struct AnalysisSettings {
  double maxSpeedMinSeconds = 6.0;   // shortest span of the maximum-speed search, seconds
  bool use3dDistance = true;         // speeds use the 3D distance
  double stopSpeed = 0.5;            // below this a step is a stop, metres per second
  double gradientMinSpan = 300.0;    // shortest span of the gradient search, metres
  int altitudeFilter = 5;            // hysteresis of the ascent and descent sums, metres
  int markerMaxDistance = 50;        // farthest a marker is placed from the track, metres
  bool nameIsLabel = false;          // a waypoint's name, not its comment, is its label
  bool usUnits = false;              // altitudes in feet, distances in miles' proportion
  bool altitudeInLabels = false;     // marker labels carry the altitude

  static AnalysisSettings Read(const SettingsStore& store);
  friend bool operator==(const AnalysisSettings&, const AnalysisSettings&) = default;
};

}  // namespace tessaro
