#include "formats/WptFile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancelPoll.h"
#include "formats/CStdioFileEx.h"
#include "formats/GpxFile.h"
#include "base/NumberText.h"
#include "formats/TrkFile.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/UserMessages.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr int kUnknownTypeMessage = 62463;
constexpr std::string_view kWptSignature = "OziExplorer Waypoint File";
// First-line letters of a CompeGPS waypoint file.
constexpr std::string_view kCompeGpsHeaderLetters = "GUB";
constexpr std::string_view kWptFirstLine = "OziExplorer Waypoint File Version 1.1";
constexpr std::string_view kCrLf = "\r\n";
constexpr double kMetresPerFoot = 0.3048;
constexpr std::string_view kGpxExtension = ".GPX";

enum WaypointField { kNumber, kName, kLatitude, kLongitude, kDate, kComment = 10, kFieldCount };

bool HasGpxExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == kGpxExtension;
}

// Fields up to the next comma; missing trailing fields are empty.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields(kFieldCount);
  for (int i = 0; i < kFieldCount; ++i) {
    const size_t comma = line.find(',');
    fields[i] = line.substr(0, comma);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

// The writer puts a blank after every comma; without trimming, each save and load would
// prefix names and comments with one more blank.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int TruncatedInt(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

std::unique_ptr<CFotos> ParseWaypoint(std::string_view line, const CTrack& track,
                                      std::string_view fileDatum, int ellipsoid) {
  const auto fields = SplitFields(line);
  auto marker = std::make_unique<CFotos>();
  marker->isWaypoint = true;
  marker->number = TruncatedInt(ParseDouble(fields[kNumber]));
  marker->name = Trimmed(fields[kName]);
  marker->comment = Trimmed(fields[kComment]);
  if (track.settings.nameIsLabel) std::swap(marker->name, marker->comment);
  LatLon position{ParseDouble(fields[kLatitude]), ParseDouble(fields[kLongitude])};
  if (fileDatum != track.datum) {
    position = ConvertDatum(position.lat, position.lon, fileDatum, track.datum);
  }
  marker->latitude = position.lat;
  marker->longitude = position.lon;
  const UtmPosition utm = LatLonToUtm(ellipsoid, position.lat, position.lon);
  marker->easting = utm.easting;
  marker->northing = utm.northing;
  marker->zone = utm.zone.View();
  return marker;
}

void AppendWaypointLine(std::string& out, const CFotos& m, int number, bool altitudeInFeet) {
  const double feet = altitudeInFeet ? m.altitude : m.altitude / kMetresPerFoot;
  AppendInt(out, number, 4);
  out += ", ";
  if (m.isWaypoint) {
    out += m.name;
  } else {
    out += "FOTO";
    AppendInt(out, number);
  }
  out += ", ";
  AppendFixed(out, m.latitude);
  out += ", ";
  AppendFixed(out, m.longitude);
  out += ", ";
  AppendFixed(out, DayFromUnix(static_cast<double>(m.time)));
  out += m.isWaypoint ? ", 70, 1, 4, 0, 65535, " : ", 51, 1, 4, 0, 65535, ";
  out += m.comment;
  out += ", 0, 0, 0, ";
  AppendInt(out, TruncatedInt(feet));
  out += ", 6, 0,17,0,10.0,2,";
  if (!m.isWaypoint) {
    out += " ";
    out += m.name;
  }
  out += ",,";
  out += kCrLf;
}

// FailureTold: reading stopped early (a read error, a line too long), which the file has
// already reported.
enum class WaypointRead { Read, CannotOpen, UnknownType, FailureTold };

// The waypoints of an OziExplorer file whose first line has been read; added to the
// track's markers only once all are read.
WaypointRead ReadOziWaypoints(CStdioFileEx& file, CTrack& track, CancelPoll cancel) {
  std::string line;
  std::string fileDatum;
  file.ReadString(fileDatum);
  file.ReadString(line);
  file.ReadString(line);
  const int ellipsoid = DatumEllipsoid(track.datum);
  MarkerList waypoints;
  while (file.ReadString(line)) {
    // Unread; the caller tells a cancel apart by its token, as for the other readers.
    if (cancel.Cancelled()) return WaypointRead::CannotOpen;
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    waypoints.push_back(ParseWaypoint(line, track, fileDatum, ellipsoid));
  }
  // Lines that stop early are not all the waypoints: none is added.
  if (file.ReportReadFailure()) return WaypointRead::FailureTold;
  track.TakeMarkers(waypoints);
  track.PlaceMarkers(track.MarkerLimit());
  return WaypointRead::Read;
}

WaypointRead ReadWaypoints(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  if (HasGpxExtension(path)) {
    return ReadGpxWaypoints(track, path, cancel) ? WaypointRead::Read : WaypointRead::CannotOpen;
  }
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead)) return WaypointRead::CannotOpen;
  std::string line;
  const bool hasFirstLine = file.ReadString(line);
  if (file.ReportReadFailure()) return WaypointRead::FailureTold;
  if (hasFirstLine && line.find(kWptSignature) != std::string::npos) {
    return ReadOziWaypoints(file, track, CancelPoll(cancel));
  }
  if (line.empty() || kCompeGpsHeaderLetters.find(line.front()) == std::string_view::npos) {
    return WaypointRead::UnknownType;
  }
  file.Close();
  return ReadCompeGpsWaypointFile(track, path, cancel) ? WaypointRead::Read : WaypointRead::CannotOpen;
}

}  // namespace

bool ReadWaypointFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  WaypointRead outcome = WaypointRead::CannotOpen;
  try {
    outcome = ReadWaypoints(track, path, cancel);
  } catch (...) {
    // Out of memory, or worse: the file cannot be read.
  }
  // A cancelled read is no failure to tell the user of.
  if (outcome != WaypointRead::Read && IsCancelled(cancel)) return false;
  switch (outcome) {
    case WaypointRead::Read:
      return true;
    case WaypointRead::CannotOpen:
      ReportMessage(kCannotOpenFileId);
      break;
    case WaypointRead::UnknownType:
      ReportMessage(kUnknownTypeMessage);
      break;
    case WaypointRead::FailureTold:
      break;
  }
  return false;
}

bool WriteWaypointFile(const CTrack& track, const std::filesystem::path& path) {
  if (track.markers.empty()) return true;
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  std::string text;
  text.append(kWptFirstLine).append(kCrLf);
  text.append(track.datum).append("\r\nReserved 2\r\ngarmin\r\n");
  for (size_t i = 0; i < track.markers.size(); ++i) {
    const CFotos& m = *track.markers[i];
    if (m.placedCopyMade) continue;
    AppendWaypointLine(text, m, static_cast<int>(i + 1), track.altitudesInFeet);
  }
  file.WriteString(text);
  return file.Close();
}

}  // namespace tessaro
