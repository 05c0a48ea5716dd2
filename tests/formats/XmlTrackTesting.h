#pragma once
// What the KML and TCX tests share: a made-up ride, GPSBabel as an independent reader and
// writer of both formats, and a comma-decimal locale.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/DateTimeText.h"
#include "base/NumberText.h"
#include "model/CTrack.h"
#include "model/Statistics.h"

namespace tessaro::testing {

inline const std::string kUtf8Bom = "\xEF\xBB\xBF";
// About a millimetre: a load passes every point through UTM and back.
constexpr double kSameDegrees = 1e-8;

// How often `what` occurs in `text`.
inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr std::int64_t kRideStart = 1232568000;  // 2009-01-21 20:00:00 UTC
constexpr int kRideStepSeconds = 10;
constexpr double kRideStepDegrees = 1e-4;  // about 14 m per point

struct RideShape {
  int points = 10;
  bool times = true;
  bool heartRate = false;
  bool cadence = false;
};

// A prepared and measured track heading north-east from 41.4 N 2.1 E, one point every
// kRideStepSeconds, climbing 0.5 m per point from 100 m; heart rate 120 to 126 and cadence
// 80 to 84 when asked for.
inline void FillRide(CTrack& track, const RideShape& shape,
                     const std::string& name = "Ruta & Vuelta") {
  track.BeginLoad("ride", 0);
  track.name = name;
  for (int i = 0; i < shape.points; ++i) {
    const double time = shape.times
                            ? DayFromUnix(static_cast<double>(kRideStart + kRideStepSeconds * i))
                            : kMissingValue;
    track.AddPoint(41.4 + i * kRideStepDegrees, 2.1 + i * kRideStepDegrees, 100 + 0.5 * i, time, 0,
                   shape.heartRate ? 120 + i % 7 : 0, shape.cadence ? 80 + i % 5 : 0);
  }
  track.FinishLoad();
  track.Prepare();
  ComputeStatistics(track);
}

// The gpsbabel program on PATH, if any.
inline std::optional<std::filesystem::path> FindGpsBabel() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const auto candidate = std::filesystem::path(folder.empty() ? "." : folder) / "gpsbabel";
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

constexpr const char* kGpsBabelMissing =
    "gpsbabel is not on PATH: the interoperability tests need it (Debian package gpsbabel)";

// Runs gpsbabel with `arguments` (paths without blanks or quotes); false when it fails.
inline bool RunGpsBabel(const std::filesystem::path& program, const std::string& arguments) {
  const std::string command = program.string() + " " + arguments + " 2>&1";
  return std::system(command.c_str()) == 0;
}

// One track point as GPSBabel's unicsv output gives it: latitude and longitude with six
// decimals, altitude in metres with one, time to the millisecond in UTC.
struct BabelPoint {
  double latitude = 0, longitude = 0, altitude = 0;
  std::optional<std::int64_t> time;  // seconds since 1970, fraction dropped
  double heartRate = 0, cadence = 0;
};

inline std::vector<std::string> SplitCsvLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// The track points of `path`, a file in GPSBabel's `format`, as GPSBabel reads them; nullopt
// when it cannot.
inline std::optional<std::vector<BabelPoint>> GpsBabelTrackPoints(
    const std::filesystem::path& program, const std::string& format,
    const std::filesystem::path& path) {
  const std::filesystem::path csv = path.string() + ".csv";
  if (!RunGpsBabel(program,
                   "-t -i " + format + " -f " + path.string() + " -o unicsv -F " + csv.string())) {
    return std::nullopt;
  }
  std::ifstream in(csv);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  std::map<std::string, size_t> column;
  const std::vector<std::string> header = SplitCsvLine(line);
  for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  std::vector<BabelPoint> points;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = SplitCsvLine(line);
    auto field = [&](const std::string& name) {
      const auto found = column.find(name);
      return found != column.end() && found->second < fields.size() ? fields[found->second]
                                                                    : std::string();
    };
    BabelPoint p{ParseDouble(field("Latitude")),  ParseDouble(field("Longitude")),
                 ParseDouble(field("Altitude")),  std::nullopt,
                 ParseDouble(field("Heartrate")), ParseDouble(field("Cadence"))};
    std::string date = field("Date");
    for (char& c : date) c = c == '/' ? '-' : c;
    if (const auto day = ParseDateTime(date, field("Time"))) p.time = UnixSecondsFromDay(*day);
    points.push_back(p);
  }
  return points;
}

}  // namespace tessaro::testing
