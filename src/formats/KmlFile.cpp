#include "formats/KmlFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancelPoll.h"
#include "formats/CStdioFileEx.h"
#include "formats/xml/CXXMLFile.h"
#include "formats/ChunkedText.h"
#include "base/DateTimeText.h"
#include "base/FileTime.h"
#include "base/NumberText.h"
#include "formats/TrackPieces.h"
#include "formats/TrackWriting.h"
#include "formats/XmlFileContent.h"
#include "formats/xml/XmlEscape.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

// --- Reading ---

constexpr std::string_view kCoordinateSpaces = " \n\t\r";

bool IsCoordinateSpace(char c) { return kCoordinateSpaces.find(c) != std::string_view::npos; }

// A number as written; 0 for none, and for infinity and not-a-number.
double Number(std::string_view text) {
  const double value = ParseDouble(text);
  return std::isfinite(value) ? value : 0.0;
}

struct Tuple {
  double longitude = 0, latitude = 0;  // degrees; NaN for a text that is no number
  double altitude = 0;                 // metres
  bool hasAltitude = false;            // the tuple has a third number
};

// The "longitude,latitude[,altitude]" tuples of a coordinates text, separated by blanks,
// tabs or line ends, read in place: a LineString of a million points is one text.
class CoordinateTuples {
 public:
  explicit CoordinateTuples(std::string_view text) : rest_(text) {}

  // False once the text is used up, or when what is left has no comma after a longitude.
  bool Next(Tuple& t) {
    SkipSpace();
    const size_t comma = rest_.find(',');
    if (rest_.empty() || comma == std::string_view::npos) return false;
    t.longitude = ParseDoubleOrNaN(rest_.substr(0, comma));
    rest_.remove_prefix(comma + 1);
    SkipBlanks();
    t.latitude = ParseDoubleOrNaN(Cut(TokenLength(true)));
    t.altitude = 0;
    t.hasAltitude = !rest_.empty() && rest_.front() == ',';
    if (t.hasAltitude) {
      rest_.remove_prefix(1);
      // Blanks may follow the comma, as in the "lon, lat, alt" of our own waypoints.
      SkipBlanks();
      t.altitude = Number(Cut(TokenLength(false)));
    }
    return true;
  }

 private:
  // Up to the next blank, tab or line end, and also the next comma when `toComma`.
  size_t TokenLength(bool toComma) const {
    size_t i = 0;
    while (i < rest_.size() && !IsCoordinateSpace(rest_[i]) && !(toComma && rest_[i] == ',')) ++i;
    return i;
  }
  std::string_view Cut(size_t length) {
    const std::string_view token = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return token;
  }
  void SkipSpace() {
    while (!rest_.empty() && IsCoordinateSpace(rest_.front())) rest_.remove_prefix(1);
  }
  void SkipBlanks() {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

// What a file's tracks and waypoints are read for.
struct KmlRequest {
  const AnalysisSettings& settings;
  const std::filesystem::path& path;
  std::int64_t fileTime;
};

// A coordinates text without the tuple that the file's end may have cut (after the last
// blank, tab or line end), when the text ran up to that end (`fileEnd`: null when the file
// was not cut).
std::string_view WithoutCutTuple(std::string_view text, const char* fileEnd) {
  if (fileEnd == nullptr || text.data() + text.size() != fileEnd) return text;
  const size_t lastSpace = text.find_last_of(kCoordinateSpaces);
  return lastSpace == std::string_view::npos ? std::string_view() : text.substr(0, lastSpace + 1);
}

// One track from the tuples of all the coordinates children; null when it has fewer than
// two points or reading is cancelled.
std::unique_ptr<CTrack> ReadLineString(const CElement& lineString, const KmlRequest& request,
                                       const char* fileEnd, CancelPoll& cancel) {
  auto track = std::make_unique<CTrack>(request.settings);
  track->BeginLoad(request.path, request.fileTime);
  for (const CElement child : lineString.ChildElements()) {
    if (child.Name() != "coordinates") continue;
    CoordinateTuples tuples(WithoutCutTuple(CXXMLFile::GetElementText(child), fileEnd));
    Tuple t;
    while (tuples.Next(t)) {
      if (cancel.Cancelled()) return nullptr;
      // Only running out of memory makes it fail, and then the whole load fails.
      const double altitude = t.hasAltitude ? t.altitude : kMissingValue;
      if (!track->AddPoint(t.latitude, t.longitude, altitude, kMissingValue, 0, 0, 0)) {
        throw std::bad_alloc();
      }
    }
  }
  if (!track->FinishLoad()) return nullptr;
  return track;
}

// A "longitude latitude [altitude]" text of a gx:coord element; NaN degrees when it holds
// fewer than two numbers.
Tuple SpacedTuple(std::string_view text) {
  std::array<std::string_view, 3> words;
  size_t count = 0;
  for (size_t at = 0; count < words.size();) {
    const size_t start = text.find_first_not_of(kCoordinateSpaces, at);
    if (start == std::string_view::npos) break;
    at = std::min(text.find_first_of(kCoordinateSpaces, start), text.size());
    words[count++] = text.substr(start, at - start);
  }
  Tuple t;
  t.longitude = t.latitude = std::numeric_limits<double>::quiet_NaN();
  if (count < 2) return t;
  t.longitude = ParseDoubleOrNaN(words[0]);
  t.latitude = ParseDoubleOrNaN(words[1]);
  t.hasAltitude = count == words.size();
  if (t.hasAltitude) t.altitude = Number(words[2]);
  return t;
}

// One track from a gx:Track's when and gx:coord children, the n-th time with the n-th
// position, as phone apps write them; null when it has fewer than two points or reading is
// cancelled. A time that does not read leaves its point without one.
std::unique_ptr<CTrack> ReadGxTrack(const CElement& gxTrack, const KmlRequest& request,
                                    const char* fileEnd, CancelPoll& cancel) {
  std::vector<double> times;
  std::vector<Tuple> tuples;
  for (const CElement child : gxTrack.ChildElements()) {
    if (cancel.Cancelled()) return nullptr;
    const std::string_view text = CXXMLFile::GetElementText(child);
    // A text that runs up to the end of a cut file may itself be cut.
    if (fileEnd != nullptr && text.data() + text.size() == fileEnd) break;
    if (child.LocalName() == "when") {
      times.push_back(ParseIsoDateTime(text).value_or(kMissingValue));
    } else if (child.LocalName() == "coord") {
      tuples.push_back(SpacedTuple(text));
    }
  }
  auto track = std::make_unique<CTrack>(request.settings);
  track->BeginLoad(request.path, request.fileTime);
  for (size_t i = 0; i < std::min(times.size(), tuples.size()); ++i) {
    const Tuple& t = tuples[i];
    const double altitude = t.hasAltitude ? t.altitude : kMissingValue;
    if (!track->AddPoint(t.latitude, t.longitude, altitude, times[i], 0, 0, 0)) throw std::bad_alloc();
  }
  if (!track->FinishLoad()) return nullptr;
  return track;
}

// True when `line` (without times) runs through the same positions as `timed`.
bool SamePositions(const CTrack& line, const CTrack& timed) {
  constexpr double kSameDegrees = 1e-6;
  const TrackPoints& a = line.points;
  const TrackPoints& b = timed.points;
  if (a.latitude.size() != b.latitude.size()) return false;
  for (size_t i = 0; i < a.latitude.size(); ++i) {
    if (std::abs(a.latitude[i] - b.latitude[i]) > kSameDegrees ||
        std::abs(a.longitude[i] - b.longitude[i]) > kSameDegrees) {
      return false;
    }
  }
  return true;
}

// A file may draw a track both as a LineString and as a gx:Track: it is kept once, with
// its times.
bool HasAnyTime(const CTrack& track) {
  const std::vector<double>& times = track.points.time;
  return std::any_of(times.begin(), times.end(), [](double day) { return day != 0; });
}

void DropUntimedCopies(TrackList& tracks) {
  std::vector<const CTrack*> timed;
  for (const auto& t : tracks) {
    if (HasAnyTime(*t)) timed.push_back(t.get());
  }
  std::erase_if(tracks, [&timed](const std::unique_ptr<CTrack>& t) {
    return !HasAnyTime(*t) && std::any_of(timed.begin(), timed.end(), [&t](const CTrack* other) {
             return SamePositions(*t, *other);
           });
  });
}

// The name and description elements seen so far among one element's children.
struct PlacemarkTexts {
  std::string_view name, description;
};

// A waypoint at the first tuple of the Point's first coordinates child, on WGS 84; null when
// there is none or its position is impossible.
std::unique_ptr<CFotos> ReadPoint(const CElement& point, const PlacemarkTexts& texts,
                                  const AnalysisSettings& settings, const char* fileEnd) {
  const auto coordinates = point.FirstChildElement("coordinates");
  if (!coordinates) return nullptr;
  Tuple t;
  if (!CoordinateTuples(WithoutCutTuple(CXXMLFile::GetElementText(*coordinates), fileEnd)).Next(t) ||
      !IsPossiblePosition(t.latitude, t.longitude)) {
    return nullptr;
  }
  auto marker = std::make_unique<CFotos>();
  marker->latitude = t.latitude;
  marker->longitude = t.longitude;
  marker->altitude = settings.usUnits ? t.altitude * kFeetPerMetre : t.altitude;
  const UtmPosition utm = LatLonToUtm(kWgs84Ellipsoid, t.latitude, t.longitude);
  marker->easting = utm.easting;
  marker->northing = utm.northing;
  marker->zone = utm.zone.View();
  marker->name = texts.name;
  marker->comment = texts.description;
  if (settings.nameIsLabel) std::swap(marker->name, marker->comment);
  return marker;
}

// One element whose children are being walked, with the texts its Points take.
struct Level {
  XmlChildElementIterator next, end;
  PlacemarkTexts texts;
};

// Walks the whole tree with a stack of its own, since a file may nest without limit.
// `fileEnd`: where the text of a file cut short ends, else null.
void CollectElements(const CElement& root, const KmlRequest& request, const char* fileEnd,
                     XmlFileContent& content, CancelPoll& cancel) {
  std::vector<Level> levels;
  levels.push_back({root.ChildElements().begin(), root.ChildElements().end(), {}});
  while (!levels.empty() && !cancel.Cancelled()) {
    Level& level = levels.back();
    if (level.next == level.end) {
      levels.pop_back();
      continue;
    }
    const CElement element = *level.next++;
    const std::string_view name = element.Name();
    if (name == "name") {
      level.texts.name = CXXMLFile::GetElementText(element);
    } else if (name == "description") {
      level.texts.description = CXXMLFile::GetElementText(element);
    } else if (name == "LineString") {
      if (auto track = ReadLineString(element, request, fileEnd, cancel)) {
        content.tracks.push_back(std::move(track));
      }
    } else if (element.LocalName() == "Track") {
      if (auto track = ReadGxTrack(element, request, fileEnd, cancel)) {
        content.tracks.push_back(std::move(track));
      }
    } else if (name == "Point") {
      if (auto marker = ReadPoint(element, level.texts, request.settings, fileEnd)) {
        content.waypoints.push_back(std::move(marker));
      }
    } else {
      // `level` is not used again: the push may move it.
      levels.push_back({element.ChildElements().begin(), element.ChildElements().end(), {}});
    }
  }
}

// The XML tree is released on return, before the tracks are prepared. A file cut short gives
// what came before the cut. False also when memory runs out or `cancel` is set.
bool CollectContent(const KmlRequest& request, XmlFileContent& content, const CancelToken* cancel) {
  try {
    CXXMLFile file(request.path);
    const XmlParseResult result = file.Parse(cancel);
    if (!result.succeeded && !result.truncated) return false;
    content.cutShort = result.truncated;
    const std::string_view text = file.Text();
    const char* const fileEnd = result.truncated ? text.data() + text.size() : nullptr;
    CancelPoll poll(cancel);
    CollectElements(file.Root(), request, fileEnd, content, poll);
    DropUntimedCopies(content.tracks);
    return !poll.Cancelled();
  } catch (...) {
    return false;
  }
}

// --- Writing ---

constexpr std::string_view kCrLf = "\r\n";
// The first line ends with a line feed alone.
constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://earth.google.com/kml/2.0\">\n"
    "<Document>\r\n";
constexpr std::string_view kFooter = "</Document>\r\n</kml>\r\n";
constexpr std::string_view kLineStart =
    "<Style id=\"Tessaro\">\r\n<LineStyle>\r\n"
    "<color>af0000ff</color>\r\n"
    "<width>4</width>\r\n</LineStyle>\r\n</Style>\r\n"
    "  <visibility>1</visibility>\r\n"
    "  <open>1</open>\r\n"
    "  <altitudeMode>absolute</altitudeMode>\r\n"
    "  <LineString>\r\n\r\n   <coordinates>\r\n";
constexpr std::string_view kLineEnd =
    "\r\n   </coordinates>\r\n  </LineString>\r\n"
    "</Placemark>\r\n";
constexpr std::string_view kPhotoStyle =
    " <Style id=\"myDefaultStyles\">\r\n  <IconStyle id=\"Foto\">\r\n"
    "  <scale>1.399999976158142</scale>\r\n"
    "  <Icon>\r\n    <href>http://maps.google.com/mapfiles/kml/shapes/camera.png</href>\r\n"
    "    <h>32</h>\r\n"
    "  </Icon>\r\n </IconStyle>\r\n</Style>\r\n";
// The altitude mode line has no line end of its own.
constexpr std::string_view kPointStart =
    "  <visibility>1</visibility>\r\n"
    "  <altitudeMode>absolute</altitudeMode>"
    "  <extrude>1</extrude>\r\n"
    "  <Point>\r\n   <coordinates>\r\n";
constexpr std::string_view kPointEnd = "   </coordinates>\r\n  </Point>\r\n</Placemark>\r\n";

bool IsWritable(const CTrack& track) {
  const TrackPoints& p = track.points;
  const size_t n = p.latitude.size();
  return n > 0 && p.longitude.size() == n && p.altitude.size() == n;
}


LatLon OnWgs84(const CTrack& track, double lat, double lon) {
  return ConvertDatum(lat, lon, track.datum, kWgs84DatumName);
}

// "lon,lat,alt " for every point of the piece, on one line.
void AppendCoordinates(ChunkedText& out, const CTrack& track, const PieceRange& piece) {
  const TrackPoints& p = track.points;
  const bool onWgs84 = track.datum == kWgs84DatumName;
  for (size_t i = piece.begin; i < piece.end; ++i) {
    const LatLon g = onWgs84 ? LatLon{p.latitude[i], p.longitude[i]}
                             : OnWgs84(track, p.latitude[i], p.longitude[i]);
    std::string& text = out.Text();
    AppendFixed(text, g.lon);
    text += ',';
    AppendFixed(text, g.lat);
    text += ',';
    AppendFixed(text, AltitudeInMetres(track, p.altitude[i]));
    text += ' ';
    out.FlushWhenFull();
  }
}

void AppendTrack(ChunkedText& out, const CTrack& track, int pointsPerPiece) {
  const size_t pieceSize = pointsPerPiece > 0 ? static_cast<size_t>(pointsPerPiece) : 0;
  const std::vector<PieceRange> pieces = SplitIntoPieces(track.points.latitude.size(), pieceSize);
  for (const PieceRange& piece : pieces) {
    const std::string name = pieces.size() > 1 ? track.name + PieceSuffix(piece) : track.name;
    out.Text().append("<Placemark>\r\n  <name>").append(EscapeXmlText(name)).append("</name>\r\n");
    out.Text().append(kLineStart);
    AppendCoordinates(out, track, piece);
    out.Text().append(kLineEnd);
  }
}

void AppendMarker(std::string& out, const CTrack& track, const CFotos& marker) {
  out.append(kCrLf).append("<Placemark>").append(kCrLf);
  if (!marker.isWaypoint) out.append(kPhotoStyle);
  out.append(" <name>").append(EscapeXmlText(marker.comment)).append("</name>").append(kCrLf);
  if (marker.isWaypoint) {
    const std::string& description = track.settings.nameIsLabel ? marker.comment : marker.name;
    out.append("<description>").append(EscapeXmlText(description)).append("</description>");
  } else {
    // HTML inside the section: escaped as an attribute value, the path holds no "]]>" either.
    out.append("<description><![CDATA[<img src=\"").append(EscapeXmlAttribute(marker.name));
    out.append("\">]]></description>");
  }
  out.append(kCrLf).append(kPointStart);
  const LatLon g = OnWgs84(track, marker.latitude, marker.longitude);
  out.append("     ");
  AppendFixed(out, g.lon);
  out.append(", ");
  AppendFixed(out, g.lat);
  out.append(", ");
  AppendFixed(out, AltitudeInMetres(track, marker.altitude));
  out.append(kCrLf).append(kPointEnd);
}

}  // namespace

std::optional<TrackList> ReadKmlTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel) {
  const KmlRequest request{receiving.settings, path, FileModificationTime(path)};
  XmlFileContent content;
  if (!CollectContent(request, content, cancel)) return std::nullopt;
  return AssembleXmlContent(receiving, content, cancel);
}

bool WriteKmlFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks) {
  std::vector<const CTrack*> tracks{&track};
  tracks.insert(tracks.end(), furtherTracks.begin(), furtherTracks.end());
  if (!std::all_of(tracks.begin(), tracks.end(),
                   [](const CTrack* t) { return t != nullptr && IsWritable(*t); })) {
    return false;
  }
  CStdioFileEx file;
  file.SelectCodePage(kUtf8CodePage);
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  ChunkedText out(file);
  out.Text().append(kHeader);
  for (const CTrack* t : tracks) AppendTrack(out, *t, pointsPerPiece);
  for (const CTrack* t : tracks) {
    for (const auto& marker : t->markers) {
      if (!marker->placedCopyMade) AppendMarker(out.Text(), *t, *marker);
    }
    out.FlushWhenFull();
  }
  out.Text().append(kFooter);
  // A writer dropped without Close leaves the target as it was.
  return out.Finish() && file.Close();
}

}  // namespace tessaro
