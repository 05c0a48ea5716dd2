#pragma once
// Tracks and settings for the profile tests: points filled directly, so that every
// distance and time is exact, and settings whose fonts keep their recorded heights.

#include <memory>
#include <vector>

#include "model/CTrack.h"
#include "settings/SettingKeys.h"
#include "view/ProfileSettings.h"

namespace tessaro::testing {

// A track whose cumulative distances and altitudes are given; times, when given, are
// seconds after a fixed instant. The 2D and 3D distances are the last cumulative distance.
inline std::unique_ptr<CTrack> MakeProfileTrack(const std::vector<double>& distance,
                                                const std::vector<double>& altitude,
                                                const std::vector<double>& seconds = {}) {
  // 2020-09-13 12:22:30 UTC, a whole multiple of 1/64 day: the day numbers of whole
  // multiples of 1350 seconds after it are exact.
  constexpr double kStartUnix = 1599999750;
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  TrackPoints& p = track->points;
  p.distance = distance;
  p.altitude = altitude;
  p.latitude.assign(distance.size(), 40.0);
  p.longitude.assign(distance.size(), 3.0);
  for (const double s : seconds) p.time.push_back(DayFromUnix(kStartUnix + s));
  if (seconds.empty()) p.time.assign(distance.size(), 0.0);
  track->noTime = seconds.empty();
  track->stats.dist2d = track->stats.dist3d = distance.empty() ? 0.0 : distance.back();
  return track;
}

// The stored defaults, with fonts of fixed size (`fontHeight` pixels, 0.5 x that per
// character on the recording canvas), no text block and the range 0 to 300 in steps of 50.
inline ProfileSettings TestSettings(int fontHeight = 10) {
  ProfileSettings s;
  s.background = Rgb::FromColorRef(keys::Fons.defaultValue);
  s.text = Rgb::FromColorRef(keys::Text.defaultValue);
  s.curve = Rgb::FromColorRef(keys::Grafic.defaultValue);
  s.axes = Rgb::FromColorRef(keys::Eixos.defaultValue);
  s.textFont = keys::FontTexte.defaultFont;
  s.scaleFont = keys::FontEscala.defaultFont;
  s.waypointFont = keys::FontWaypoints.defaultFont;
  s.textFont.height = s.scaleFont.height = s.waypointFont.height = fontHeight;
  s.fixedTextSize = true;
  s.axisFlags = AxisFlags::FromBits(keys::ParamEixos.defaultValue);
  s.xStepKm = 10;
  s.yStep = 100;
  s.altitudeRange = {300, 0, 50};
  s.textMode = TextMode::kHidden;
  return s;
}

}  // namespace tessaro::testing
