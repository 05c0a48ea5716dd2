#pragma once
// Small track files written by the tests themselves.

#include <string>

namespace tessaro::testing {

// Three tracks 1 km apart, so that none continues another.
inline std::string ThreeTrackGpx() {
  std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n";
  for (const char* lat : {"41.40", "41.41", "41.42"}) {
    gpx += "<trk><trkseg>\n";
    for (const char* lon : {"2.1000", "2.1001", "2.1002"}) {
      gpx += std::string("<trkpt lat=\"") + lat + "\" lon=\"" + lon + "\"><ele>100</ele></trkpt>\n";
    }
    gpx += "</trkseg></trk>\n";
  }
  return gpx + "</gpx>\n";
}

}  // namespace tessaro::testing
