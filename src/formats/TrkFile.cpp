#include "formats/TrkFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancelPoll.h"
#include "formats/CStdioFileEx.h"
#include "formats/ChunkedText.h"
#include "base/DateTimeText.h"
#include "base/FileTime.h"
#include "base/NumberText.h"
#include "formats/TrackPieces.h"
#include "formats/TrackWriting.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "model/Statistics.h"

namespace tessaro {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kBlanks = " \t";
// The altitude token also ends at a comma.
constexpr std::string_view kAltitudeDelimiters = " \t,";
constexpr std::string_view kGeographicKind = "A";
// The format's empty date (its "E" line carries it too); it reads back as no time.
constexpr std::string_view kNoTimeToken = "00-NUL-00 00:00:00";
constexpr std::string_view kDegreeSign = "\u00BA";
constexpr std::string_view kFixedPointColumns = " 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1.0";
constexpr std::string_view kLastLine = "F 1234";
// Between the altitude and the temperature of a point line.
constexpr int kSkippedColumns = 7;
constexpr int kCoordinateDecimals = 10;
constexpr int kAltitudeDecimals = 1;
constexpr int kCadenceDecimals = 6;
constexpr int kMaxUtmZone = 60;
constexpr std::string_view kExtension = "trk";
// Splitting starts above this piece size.

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The value of a header line: the text after its type letter.
std::string ValueOf(std::string_view line) { return std::string(Trimmed(line.substr(1))); }

// The blank-separated tokens of a line, in the manner of strtok.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : rest_(text) {}

  // Empty at the end of the line.
  std::string_view Next(std::string_view delimiters = kBlanks) {
    const size_t start = rest_.find_first_not_of(delimiters);
    if (start == std::string_view::npos) {
      rest_ = {};
      return {};
    }
    rest_.remove_prefix(start);
    const size_t length = std::min(rest_.find_first_of(delimiters), rest_.size());
    const std::string_view token = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return token;
  }

  void Skip(int count) {
    for (int i = 0; i < count; ++i) Next();
  }

  std::string_view Rest() const { return Trimmed(rest_); }

 private:
  std::string_view rest_;
};

// Not-a-number and infinities would poison every statistic; they read as 0.
double Number(std::string_view token) {
  const double value = ParseDouble(token);
  return std::isfinite(value) ? value : 0.0;
}

// Altitudes and sensor values: negative ones (the writer's "-1.0" fillers) read as 0.
double Reading(std::string_view token) { return std::max(Number(token), 0.0); }

// "41.5000000000ºN": the number before the degree sign, negative in the hemisphere named
// by `negative` as the token's last character.
// NaN when the token holds no finite number, so that the point is dropped rather than put
// at 0.
double Coordinate(std::string_view token, char negative) {
  const double value = ParseDoubleOrNaN(token);
  return !token.empty() && token.back() == negative ? -value : value;
}

// A zone number 1 to 60 followed by a band letter, as Geodesy inverts it.
bool IsUtmZone(std::string_view token) {
  if (token.size() < 2 || token.size() > 3) return false;
  const char letter = token.back();
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  const std::string_view number = token.substr(0, token.size() - 1);
  if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int zone = ParseInt(number);
  return zone >= 1 && zone <= kMaxUtmZone;
}

struct Position {
  bool utm = false;
  UtmZone zone;
  double latitudeOrEasting = 0;    // degrees, or metres in `zone`
  double longitudeOrNorthing = 0;  // degrees, or metres
};

// Position kind ("A" or a UTM zone) and two coordinates; false when the line ends before
// them or the kind is no valid zone.
bool ReadPosition(Tokens& tokens, Position& p) {
  const std::string_view kind = tokens.Next();
  const std::string_view first = tokens.Next();
  const std::string_view second = tokens.Next();
  if (second.empty()) return false;
  p.utm = kind != kGeographicKind;
  if (!p.utm) {
    p.zone = UtmZone{};
    p.latitudeOrEasting = Coordinate(first, 'S');
    p.longitudeOrNorthing = Coordinate(second, 'W');
    return true;
  }
  if (!IsUtmZone(kind)) return false;
  p.zone = UtmZone::FromText(kind);
  p.latitudeOrEasting = Number(first);
  p.longitudeOrNorthing = Number(second);
  return true;
}

struct TrkPoint {
  Position position;
  double time = 0;  // day number, kMissingValue when the text is no valid time
  double altitude = 0, temperature = 0, heartRate = 0, cadence = 0;
};

// False when the line ends before its time or its position is unusable. Fields missing
// after the time read as 0.
bool ParsePointLine(std::string_view line, TrkPoint& p) {
  Tokens tokens(line.substr(1));
  if (!ReadPosition(tokens, p.position)) return false;
  const std::string_view date = tokens.Next();
  const std::string_view time = tokens.Next();
  if (time.empty()) return false;
  p.time = ParseDateTime(date, time).value_or(kMissingValue);
  tokens.Next();  // "s"
  p.altitude = Reading(tokens.Next(kAltitudeDelimiters));
  tokens.Skip(kSkippedColumns);
  p.temperature = Reading(tokens.Next());
  tokens.Next();
  p.heartRate = Reading(tokens.Next());
  p.cadence = Reading(tokens.Next());
  return true;
}

struct TrkHeader {
  std::string datum, name;
};

// Reads up to the first point line, which is left in `line`; false when there is none.
bool ReadHeader(CStdioFileEx& file, TrkHeader& header, std::string& line) {
  while (file.ReadString(line)) {
    if (line.starts_with('T')) return true;
    if (line.starts_with('G')) header.datum = ValueOf(line);
    if (line.starts_with('M') || line.starts_with('D')) header.name = ValueOf(line);
  }
  return false;
}

// Fills the track from the point line in `line` on, up to the "F" line. UTM points keep
// their easting, northing and zone for the preparation to invert.
bool ReadPoints(CStdioFileEx& file, std::string& line, CTrack& track, CancelPoll cancel) {
  std::vector<double> easting, northing;
  TrkPoint p;
  do {
    if (cancel.Cancelled()) return false;
    if (line.starts_with('F')) break;
    if (!line.starts_with('T')) continue;
    if (!ParsePointLine(line, p)) return false;
    const Position& at = p.position;
    if (at.utm && !IsPossibleUtmPosition(at.latitudeOrEasting, at.longitudeOrNorthing)) {
      ++track.loadWarnings.droppedPositions;
      continue;
    }
    const double lat = at.utm ? 0.0 : at.latitudeOrEasting;
    const double lon = at.utm ? 0.0 : at.longitudeOrNorthing;
    if (!track.AddPoint(lat, lon, p.altitude, p.time, p.temperature, p.heartRate, p.cadence))
      return false;
    track.points.zone.back() = at.zone;
    easting.push_back(at.utm ? at.latitudeOrEasting : 0.0);
    northing.push_back(at.utm ? at.longitudeOrNorthing : 0.0);
  } while (file.ReadString(line));
  if (!track.FinishLoad()) return false;
  track.points.easting = std::move(easting);
  track.points.northing = std::move(northing);
  return true;
}

bool ReadTrack(CStdioFileEx& file, CTrack& track, const std::filesystem::path& path,
               const CancelToken* cancel) {
  TrkHeader header;
  std::string line;
  if (!ReadHeader(file, header, line)) return false;
  track.BeginLoad(path, FileModificationTime(path));
  // A reused track must not carry the last file's flags over.
  track.noAltitude = track.noTime = false;
  if (!header.datum.empty()) track.datum = header.datum;
  track.name = header.name.empty() ? path.filename().string() : header.name;
  return ReadPoints(file, line, track, CancelPoll(cancel));
}

// --- Writing ---

void AppendHeader(std::string& out, const CTrack& track) {
  out.append("B  UTF-8").append(kCrLf);
  out.append("G  ").append(track.datum).append(kCrLf);
  out.append("U  1").append(kCrLf);
  out.append("C  255 0 0 2").append(kCrLf);
  out.append("V  0.0 0.0 0 0 0 0 0.0").append(kCrLf);
  out.append("M  ").append(track.name).append(kCrLf);
  out.append("E  0|1|").append(kNoTimeToken).append("|00:00:00|0").append(kCrLf);
}

void AppendCoordinate(std::string& out, double value, char positive, char negative) {
  AppendFixed(out, std::fabs(value), kCoordinateDecimals);
  out += kDegreeSign;
  out += value >= 0 ? positive : negative;
  out += ' ';
}


void AppendPointLine(std::string& out, const CTrack& track, size_t i) {
  const TrackPoints& pts = track.points;
  out += "T  A ";
  AppendCoordinate(out, pts.latitude[i], 'N', 'S');
  AppendCoordinate(out, pts.longitude[i], 'E', 'W');
  // 0 is the model's "no time", not 1899-12-30.
  const bool timed = !track.noTime && pts.time[i] != 0;
  if (!timed || !AppendTrkDateTime(out, pts.time[i])) out += kNoTimeToken;
  out += " s ";
  const double metres = track.altitudesInFeet ? pts.altitude[i] / kFeetPerMetre : pts.altitude[i];
  AppendFixed(out, metres, kAltitudeDecimals);
  out += kFixedPointColumns;
  if (HasSeries(track, pts.heartRate)) {
    out += ' ';
    AppendFixed(out, pts.heartRate[i], 0);
  }
  if (HasSeries(track, pts.cadence)) {
    out += ' ';
    AppendFixed(out, pts.cadence[i], kCadenceDecimals);
  }
  out += kCrLf;
}

bool WritePiece(const CTrack& track, const std::filesystem::path& path, const PieceRange& piece) {
  CStdioFileEx file;
  file.SelectCodePage(kUtf8CodePage);
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  ChunkedText out(file);
  AppendHeader(out.Text(), track);
  for (size_t i = piece.begin; i < piece.end; ++i) {
    AppendPointLine(out.Text(), track, i);
    out.FlushWhenFull();
  }
  out.Text().append(kLastLine).append(kCrLf);
  // Dropping an uncommitted file leaves the target as it was.
  return out.Finish() && file.Close();
}

// --- Waypoints ---

bool IsWaypointLine(std::string_view line) {
  return line.starts_with('W') || line.starts_with('w');
}

struct WaypointDatums {
  std::string file;    // the datum of the file's coordinates
  int fileEllipsoid;   // for its UTM positions
  int trackEllipsoid;  // for the markers' UTM positions
};

LatLon GeographicOf(const Position& at, int ellipsoid) {
  if (!at.utm) {
    // A waypoint has no point to drop: one without a usable position goes to 0, 0.
    const LatLon written{at.latitudeOrEasting, at.longitudeOrNorthing};
    return IsPossiblePosition(written.lat, written.lon) ? written : LatLon{0, 0};
  }
  const auto g = UtmToLatLon(ellipsoid, at.longitudeOrNorthing, at.latitudeOrEasting, at.zone);
  return g ? *g : LatLon{0, 0};
}

std::unique_ptr<CFotos> ParseWaypoint(std::string_view line, const CTrack& track,
                                      const WaypointDatums& datums) {
  auto marker = std::make_unique<CFotos>();
  marker->isWaypoint = true;
  Tokens tokens(line.substr(1));
  marker->name = tokens.Next();
  Position at;
  const bool positioned = ReadPosition(tokens, at);
  const std::string_view date = tokens.Next();
  const std::string_view time = tokens.Next();
  if (const auto day = ParseDateTime(date, time)) {
    if (const auto seconds = UnixSecondsFromDay(*day)) marker->time = *seconds;
  }
  const double metres = Number(tokens.Next(kAltitudeDelimiters));
  marker->altitude = track.altitudesInFeet ? metres * kFeetPerMetre : metres;
  marker->comment = tokens.Rest();
  if (track.settings.nameIsLabel) std::swap(marker->name, marker->comment);
  LatLon g = positioned ? GeographicOf(at, datums.fileEllipsoid) : LatLon{0, 0};
  if (datums.file != track.datum) g = ConvertDatum(g.lat, g.lon, datums.file, track.datum);
  marker->latitude = g.lat;
  marker->longitude = g.lon;
  const UtmPosition utm = LatLonToUtm(datums.trackEllipsoid, g.lat, g.lon);
  marker->easting = utm.easting;
  marker->northing = utm.northing;
  marker->zone = utm.zone.View();
  return marker;
}

}  // namespace

bool ReadTrkFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  try {
    CStdioFileEx file;
    bool read = file.Open(path, CStdioFileEx::modeRead) && ReadTrack(file, track, path, cancel);
    // Lines that stop early are not the whole track.
    if (file.ReportReadFailure()) read = false;
    file.Close();
    if (read && track.Prepare(cancel) && ComputeStatistics(track, cancel)) return true;
  } catch (...) {
    // Out of memory, or worse: the load fails like any other.
  }
  track.Clear();
  return false;
}

bool WriteTrkFile(const CTrack& track, const std::filesystem::path& path, int pointsPerFile) {
  if (!HasWritablePoints(track)) return false;
  const size_t n = track.points.latitude.size();
  const size_t pieceSize = SplittingPieceSize(pointsPerFile);
  bool allWritten = true;
  for (const PieceRange& piece : SplitIntoPieces(n, pieceSize)) {
    const auto piecePath = piece.begin == 0 ? path : PiecePath(path, piece, kExtension);
    allWritten = WritePiece(track, piecePath, piece) && allWritten;
  }
  return allWritten;
}

bool ReadCompeGpsWaypointFile(CTrack& track, const std::filesystem::path& path,
                              const CancelToken* cancel) {
  MarkerList waypoints;
  try {
    CStdioFileEx file;
    if (!file.Open(path, CStdioFileEx::modeRead)) return false;
    std::string line;
    std::string fileDatum;
    bool hasWaypoints = false;
    while (!hasWaypoints && file.ReadString(line)) {
      hasWaypoints = IsWaypointLine(line);
      if (line.starts_with('G')) fileDatum = ValueOf(line);
    }
    if (fileDatum.empty()) fileDatum = track.datum;
    const WaypointDatums datums{fileDatum, DatumEllipsoid(fileDatum), DatumEllipsoid(track.datum)};
    CancelPoll poll(cancel);
    for (bool more = hasWaypoints; more; more = file.ReadString(line)) {
      if (poll.Cancelled()) return false;
      if (IsWaypointLine(line)) waypoints.push_back(ParseWaypoint(line, track, datums));
    }
    // Lines that stop early are not all the waypoints: none is added.
    if (file.ReportReadFailure()) return false;
    track.TakeMarkers(waypoints);
  } catch (...) {
    // Out of memory, or worse: nothing is added.
    return false;
  }
  track.PlaceMarkers(track.MarkerLimit());
  return true;
}

}  // namespace tessaro
