#pragma once
// Tracks and photos for the marker tests: a straight track with times, and JPEG files
// whose EXIF block dates them (and places them, when given a GPS position).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/DayNumber.h"
#include "base/LocalTime.h"
#include "document/exif/ExifBlock.h"
#include "document/exif/ExifFixture.h"
#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro::testing {

constexpr double kTrackLatitude = 41.4, kTrackLongitude = 2.1;
constexpr double kLatitudeStep = 0.0009;  // about 100 m northwards

// Local 2024-05-06 10:00:00.
inline std::int64_t TrackStart() { return *LocalSeconds({2024, 5, 6, 10, 0, 0}); }

// `points` points heading north, `stepSeconds` apart from `start` (no times when 0).
inline std::unique_ptr<CTrack> StraightTrack(int points, std::int64_t start, int stepSeconds) {
  auto track = std::make_unique<CTrack>(AnalysisSettings{});
  track->BeginLoad("straight.gpx", 0);
  for (int i = 0; i < points; ++i) {
    const double time =
        stepSeconds > 0 ? DayFromUnix(static_cast<double>(start + i * stepSeconds)) : kMissingValue;
    track->AddPoint(kTrackLatitude + i * kLatitudeStep, kTrackLongitude, 100 + i, time, 0, 0, 0);
  }
  track->FinishLoad();
  track->Prepare();
  ComputeStatistics(*track);
  return track;
}

inline std::string ExifDateText(std::int64_t seconds) {
  const CivilTime t = *LocalCivilTime(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

// A JPEG taken at `seconds` (local time in its EXIF date), at `position` when given.
inline std::filesystem::path WritePhoto(const std::filesystem::path& folder,
                                        const std::string& name, std::int64_t seconds,
                                        std::optional<ExifPosition> position = std::nullopt) {
  ExifFixture fixture(false);
  fixture.Ascii(ExifFixture::kExif, 0x9003, ExifDateText(seconds));
  if (position) fixture.Gps(position->latitude, position->longitude);
  const auto path = folder / name;
  std::ofstream(path, std::ios::binary) << fixture.Jpeg();
  return path;
}

}  // namespace tessaro::testing
