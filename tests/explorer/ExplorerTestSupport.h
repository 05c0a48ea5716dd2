#pragma once
// Small libraries written by the explorer and batch tests.

#include <filesystem>
#include <string>

#include "explorer/ExplorerEntry.h"
#include "support/TempFolder.h"

namespace tessaro::testing {

// A GPX track of `points` points going north-east and climbing; without times when
// `timed` is false.
inline std::string RideGpx(const std::string& name, int points = 5, bool timed = true) {
  std::string gpx =
      "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><name>" + name + "</name><trkseg>\n";
  for (int i = 0; i < points; ++i) {
    gpx += "<trkpt lat=\"41." + std::to_string(400 + i) + "\" lon=\"2." + std::to_string(100 + i) +
           "\"><ele>" + std::to_string(100 + 10 * i) + "</ele>";
    if (timed) gpx += "<time>2020-05-01T10:0" + std::to_string(i) + ":00Z</time>";
    gpx += "</trkpt>\n";
  }
  return gpx + "</trkseg></trk></gpx>\n";
}

inline void Touch(const std::filesystem::path& file) {
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(10));
}

// Every field the cache keeps, and those a cached entry derives.
inline void ExpectSameSummary(const ExplorerEntry& a, const ExplorerEntry& b) {
  EXPECT_EQ(a.path, b.path);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.fileTime, b.fileTime);
  EXPECT_EQ(a.dist3d, b.dist3d);
  EXPECT_EQ(a.pointCount, b.pointCount);
  EXPECT_EQ(a.datum, b.datum);
  EXPECT_EQ(a.utmBox.minEasting, b.utmBox.minEasting);
  EXPECT_EQ(a.utmBox.maxNorthing, b.utmBox.maxNorthing);
  EXPECT_EQ(a.noAltitude, b.noAltitude);
  EXPECT_EQ(a.ascent, b.ascent);
  EXPECT_EQ(a.descent, b.descent);
  EXPECT_EQ(a.meanPosGrad, b.meanPosGrad);
  EXPECT_EQ(a.meanNegGrad, b.meanNegGrad);
  EXPECT_EQ(a.maxAlt, b.maxAlt);
  EXPECT_EQ(a.minAlt, b.minAlt);
  EXPECT_EQ(a.movingSpeed, b.movingSpeed);
  EXPECT_EQ(a.noTime, b.noTime);
  EXPECT_EQ(a.totalTime, b.totalTime);
  EXPECT_EQ(a.firstZone, b.firstZone);
  EXPECT_EQ(a.thumbnail, b.thumbnail);
  EXPECT_EQ(a.directory, b.directory);
  EXPECT_EQ(a.notPlt, b.notPlt);
}

}  // namespace tessaro::testing
