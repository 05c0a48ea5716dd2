#include "formats/GpxFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/CStdioFileEx.h"
#include "formats/ChunkedText.h"
#include "formats/xml/CXXMLFile.h"
#include "base/DateTimeText.h"
#include "base/FileTime.h"
#include "base/NumberText.h"
#include "formats/TrackPieces.h"
#include "formats/TrackWriting.h"
#include "formats/XmlFileContent.h"
#include "formats/xml/XmlEscape.h"
#include "formats/xml/XmlStream.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

// --- Reading ---

constexpr std::string_view kPhotoSymbol = "photo";
constexpr std::string_view kSensorBlock = "TrackPointExtension";
constexpr std::string_view kPositionAttributes[] = {"lat", "lon"};

// A number as written (leading blanks skipped, up to the first character that belongs to no
// number, 0 when there is none); `fallback` for a text that says infinity or not-a-number.
double Number(std::string_view text, double fallback) {
  const double value = ParseDouble(text);
  return std::isfinite(value) ? value : fallback;
}

std::optional<std::string_view> ChildText(const CElement& parent, std::string_view name) {
  const auto child = parent.FirstChildElement(name);
  if (!child) return std::nullopt;
  return CXXMLFile::GetElementText(*child);
}

// The lat and lon attributes of a trkpt or wpt, in degrees; NaN for a missing one or one
// that holds no finite number.
LatLon PositionOf(const CElement& element) {
  std::optional<std::string_view> position[std::size(kPositionAttributes)];
  element.FindAttributes(kPositionAttributes, position);
  return {ParseDoubleOrNaN(position[0].value_or("")), ParseDoubleOrNaN(position[1].value_or(""))};
}

struct PointValues {
  double latitude = 0, longitude = 0;  // degrees, WGS 84
  double altitude = kMissingValue;     // metres
  double time = kMissingValue;         // day number
  double temperature = 0, heartRate = 0, cadence = 0;
};

// Garmin's TrackPointExtension under whatever prefix the file bound its namespace to, at any
// depth below `extensions` as long as the way down leads through TrackPointExtension elements.
void ReadSensors(const CElement& extensions, PointValues& p) {
  extensions.VisitDescendants([&p](const CElement& element) {
    const std::string_view name = element.LocalName();
    if (name == kSensorBlock) return true;
    double* value = name == "atemp" ? &p.temperature
                    : name == "hr"  ? &p.heartRate
                    : name == "cad" ? &p.cadence
                                    : nullptr;
    if (value != nullptr) *value = Number(CXXMLFile::GetElementText(element), 0);
    return false;
  });
}

PointValues ReadPoint(const CElement& trkpt) {
  PointValues p;
  const LatLon position = PositionOf(trkpt);
  p.latitude = position.lat;
  p.longitude = position.lon;
  // One pass over the children: a million points make every look at a name count.
  for (const CElement child : trkpt.ChildElements()) {
    const std::string_view name = child.Name();
    if (name == "ele") {
      p.altitude = Number(CXXMLFile::GetElementText(child), kMissingValue);
    } else if (name == "time") {
      p.time = ParseIsoDateTime(CXXMLFile::GetElementText(child)).value_or(kMissingValue);
    } else if (name == "extensions") {
      ReadSensors(child, p);
    }
  }
  return p;
}

// The track a file's waypoints are read for.
struct MarkerTarget {
  std::string_view datum;
  bool nameIsLabel;     // CampWaypoints: the waypoint's name is its label
  bool altitudeInFeet;  // the track's altitudes are in feet
};

// Null for a waypoint at an impossible position.
std::unique_ptr<CFotos> ReadWaypoint(const CElement& wpt, const MarkerTarget& target) {
  const LatLon written = PositionOf(wpt);
  if (!IsPossiblePosition(written.lat, written.lon)) return nullptr;
  auto marker = std::make_unique<CFotos>();
  const LatLon g = ConvertDatum(written.lat, written.lon, kWgs84DatumName, target.datum);
  marker->latitude = g.lat;
  marker->longitude = g.lon;
  const UtmPosition utm = LatLonToUtm(DatumEllipsoid(target.datum), g.lat, g.lon);
  marker->easting = utm.easting;
  marker->northing = utm.northing;
  marker->zone = utm.zone.View();
  marker->name = ChildText(wpt, "name").value_or("");
  marker->comment = ChildText(wpt, "desc").value_or("");
  // Without a time that parses, the marker keeps the time it was created at.
  if (const auto text = ChildText(wpt, "time")) {
    if (const auto day = ParseIsoDateTime(*text)) {
      if (const auto seconds = UnixSecondsFromDay(*day)) marker->time = *seconds;
    }
  }
  if (const auto ele = ChildText(wpt, "ele")) {
    marker->altitude = Number(*ele, 0) * (target.altitudeInFeet ? kFeetPerMetre : 1.0);
  }
  marker->isWaypoint = ChildText(wpt, "sym") != kPhotoSymbol;
  // A photo's name is its file path, never its label.
  if (marker->isWaypoint && target.nameIsLabel) std::swap(marker->name, marker->comment);
  return marker;
}

// What to take from a file: its waypoints always, its tracks when `trackSettings` is given.
struct GpxRequest {
  MarkerTarget markers;
  const AnalysisSettings* trackSettings;
};

// Collects the trk and wpt elements of the file as it streams past, wherever they are, except
// inside one another: the points of a track are the trkpt children of its trkseg children,
// its name is its first name child. An element cut short by the file's end is left out.
class ContentCollector final : public XmlStreamHandler {
 public:
  ContentCollector(const std::filesystem::path& path, const GpxRequest& request, XmlFileContent& content)
      : path_(path), fileTime_(FileModificationTime(path)), request_(request), content_(content) {}

  void Begin() override {
    content_ = {};
    track_.reset();
    trackDepth_ = 0;
    named_ = false;
    cut_ = false;
  }

  // Points are the trkpts of the trksegs of a trk, with its names; waypoints the wpts
  // outside any trk. A trk inside a trk is passed over.
  bool Claims(std::span<const std::string_view> ancestors, XmlPathNote parentNote,
              std::string_view name) const override {
    switch (parentNote) {
      case kOutsideTrack:
        return name == "wpt";
      case kTrack:
        return name == "name";
      case kInTrack:
        return ancestors.back() == "trkseg" && name == "trkpt";
      default:
        return false;
    }
  }

  // How far below the outermost trk an element lies, counting the trk itself as 1; all
  // that lie deeper than its grandchildren are alike.
  XmlPathNote Note(XmlPathNote parentNote, std::string_view name) const override {
    if (parentNote == kOutsideTrack) return name == "trk" ? kTrack : kOutsideTrack;
    return std::min(parentNote + 1, kDeepInTrack);
  }

  void CutShort() override { cut_ = true; }

  void StartElement(std::string_view name, size_t depth) override {
    if (trackDepth_ == 0 && name == "trk") StartTrack(depth);
  }

  void EndElement(size_t depth) override {
    if (depth == trackDepth_) FinishTrack();
  }

  void TakeElement(const CElement& element) override {
    if (cut_) return;
    const std::string_view name = element.Name();
    if (name == "wpt") {
      if (auto marker = ReadWaypoint(element, request_.markers)) {
        content_.waypoints.push_back(std::move(marker));
      }
    } else if (name == "name") {
      if (track_ != nullptr && !named_) track_->name = CXXMLFile::GetElementText(element);
      named_ = true;
    } else if (track_ != nullptr) {
      const PointValues p = ReadPoint(element);
      // Only running out of memory makes it fail, and then the whole load fails.
      if (!track_->AddPoint(p.latitude, p.longitude, p.altitude, p.time, p.temperature,
                            p.heartRate, p.cadence)) {
        throw std::bad_alloc();
      }
    }
  }

 private:
  // Without track settings the track is only passed over, its waypoints left out too.
  void StartTrack(size_t depth) {
    trackDepth_ = depth;
    named_ = false;
    if (request_.trackSettings == nullptr) return;
    track_ = std::make_unique<CTrack>(*request_.trackSettings);
    track_->BeginLoad(path_, fileTime_);
  }

  // A track of fewer than two points is dropped.
  void FinishTrack() {
    trackDepth_ = 0;
    if (track_ != nullptr && track_->FinishLoad()) content_.tracks.push_back(std::move(track_));
    track_.reset();
  }

  static constexpr XmlPathNote kOutsideTrack = 0, kTrack = 1, kInTrack = 2, kDeepInTrack = 3;

  const std::filesystem::path& path_;
  const std::int64_t fileTime_;
  const GpxRequest& request_;
  XmlFileContent& content_;
  std::unique_ptr<CTrack> track_;  // the trk element being read
  size_t trackDepth_ = 0;
  bool named_ = false;  // the trk's first name has been read
  bool cut_ = false;    // the file's end was lost: what comes now is incomplete
};

// A file cut short gives what came before the cut. False when the file is not taken: it
// does not parse, memory runs out or `cancel` is set.
bool CollectContent(const std::filesystem::path& path, const GpxRequest& request,
                    XmlFileContent& content, const CancelToken* cancel) {
  try {
    ContentCollector collector(path, request, content);
    std::vector<std::string> messages;
    const XmlParseResult result = StreamXmlFile(path, collector, messages, {}, cancel);
    content.cutShort = result.truncated;
    return result.succeeded || result.truncated;
  } catch (...) {
    return false;
  }
}

// --- Writing ---

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
constexpr std::string_view kCreator = "Tessaro - https://www.tessaro.org";
constexpr std::string_view kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

struct GpxNamespace {
  std::string_view attribute, name, schemaLocation;
};
constexpr GpxNamespace kNamespaces[] = {
    {"xmlns", "http://www.topografix.com/GPX/1/1", "http://www.topografix.com/GPX/1/1/gpx.xsd"},
    {"xmlns:gpxx", "http://www.garmin.com/xmlschemas/GpxExtensions/v3",
     "http://www.garmin.com/xmlschemas/GpxExtensionsv3.xsd"},
    {"xmlns:wptx1", "http://www.garmin.com/xmlschemas/WaypointExtension/v1",
     "http://www.garmin.com/xmlschemas/WaypointExtensionv1.xsd"},
    {"xmlns:gpxtpx", "http://www.garmin.com/xmlschemas/TrackPointExtension/v1",
     "http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd"},
};

constexpr int kTemperatureDecimals = 1;
constexpr int kPulseDecimals = 0;


LatLon OnWgs84(const CTrack& track, double lat, double lon) {
  return ConvertDatum(lat, lon, track.datum, kWgs84DatumName);
}

void AppendLine(std::string& out, std::string_view text) { out.append(text).append(kCrLf); }

// indent<tag>text</tag>, the text escaped.
void AppendElementLine(std::string& out, std::string_view indent, std::string_view tag,
                       std::string_view text) {
  out.append(indent).append("<").append(tag).append(">");
  out.append(EscapeXmlText(text));
  out.append("</").append(tag).append(">").append(kCrLf);
}

// Nothing for a day outside the years 1 to 9999.
void AppendTimeLine(std::string& out, std::string_view indent, double day) {
  const size_t start = out.size();
  out.append(indent).append("<time>");
  if (!AppendIsoDateTime(out, day)) {
    out.resize(start);
    return;
  }
  out.append("</time>").append(kCrLf);
}

void AppendPosition(std::string& out, LatLon g) {
  out += "lat=\"";
  AppendFixed(out, g.lat);
  out += "\" lon=\"";
  AppendFixed(out, g.lon);
  out += '"';
}

void AppendHeader(std::string& out) {
  AppendLine(out, kXmlDeclaration);
  AppendLine(out, "<gpx");
  AppendLine(out, " version=\"1.1\"");
  out.append(" creator=\"").append(kCreator).append("\"").append(kCrLf);
  for (const GpxNamespace& ns : kNamespaces) {
    out.append(" ").append(ns.attribute).append("=\"").append(ns.name).append("\"").append(kCrLf);
  }
  out.append(" xmlns:xsi=\"").append(kSchemaInstanceNamespace).append("\"").append(kCrLf);
  out.append(" xsi:schemaLocation=\"");
  for (const GpxNamespace& ns : kNamespaces) {
    if (&ns != kNamespaces) out += ' ';
    out.append(ns.name).append(" ").append(ns.schemaLocation);
  }
  out.append("\">").append(kCrLf);
}

// South-west and north-east corners, degrees on the track's datum: the UTM box turned back
// in the first point's zone (so, like the box, to within a metre), or the extreme latitude
// and longitude when the track has not been projected.
std::pair<LatLon, LatLon> BoundsOf(const CTrack& track) {
  const int ellipsoid = DatumEllipsoid(track.datum);
  const UtmBox& box = track.utmBox;
  const auto low = UtmToLatLon(ellipsoid, box.minNorthing, box.minEasting, track.firstZone);
  const auto high = UtmToLatLon(ellipsoid, box.maxNorthing, box.maxEasting, track.firstZone);
  if (low && high) return {*low, *high};
  const auto [minLat, maxLat] =
      std::minmax_element(track.points.latitude.begin(), track.points.latitude.end());
  const auto [minLon, maxLon] =
      std::minmax_element(track.points.longitude.begin(), track.points.longitude.end());
  return {{*minLat, *minLon}, {*maxLat, *maxLon}};
}

void AppendMetadata(std::string& out, const CTrack& track) {
  AppendLine(out, "<metadata>");
  if (track.HasTime()) AppendTimeLine(out, "", track.points.time[0]);
  const auto [low, high] = BoundsOf(track);
  const LatLon min = OnWgs84(track, low.lat, low.lon);
  const LatLon max = OnWgs84(track, high.lat, high.lon);
  out += "<bounds minlat=\"";
  AppendFixed(out, min.lat);
  out += "\" minlon=\"";
  AppendFixed(out, min.lon);
  out += "\" maxlat=\"";
  AppendFixed(out, max.lat);
  out += "\" maxlon=\"";
  AppendFixed(out, max.lon);
  out += "\"/>";
  out += kCrLf;
  AppendLine(out, "</metadata>");
}

void AppendWaypoint(std::string& out, const CTrack& track, const CFotos& marker) {
  out += "<wpt ";
  AppendPosition(out, OnWgs84(track, marker.latitude, marker.longitude));
  out += '>';
  out += kCrLf;
  out += "   <ele>";
  AppendFixed(out, AltitudeInMetres(track, marker.altitude));
  out += "</ele>";
  out += kCrLf;
  // Names and descriptions come out as they went in (see ReadWaypoint).
  const bool exchanged = marker.isWaypoint && track.settings.nameIsLabel;
  AppendElementLine(out, "  ", "name", exchanged ? marker.comment : marker.name);
  AppendElementLine(out, "  ", "desc", exchanged ? marker.name : marker.comment);
  if (marker.isWaypoint) {
    AppendLine(out, "  <sym>wpt</sym>");
  } else {
    AppendLine(out, "  <sym>photo</sym>");
    AppendElementLine(out, "  ", "url", marker.name);
  }
  AppendLine(out, "</wpt>");
}

// What every point of a track carries.
struct PointLayout {
  bool altitude, time, temperature, heartRate, cadence;
  bool Sensors() const { return temperature || heartRate || cadence; }
};

PointLayout LayoutOf(const CTrack& track) {
  return {track.HasAltitude(), track.HasTime(), HasSeries(track, track.points.temperature),
          HasSeries(track, track.points.heartRate), HasSeries(track, track.points.cadence)};
}

void AppendSensor(std::string& out, std::string_view tag, double value, int decimals) {
  out.append("    <gpxtpx:").append(tag).append(">");
  AppendFixed(out, value, decimals);
  out.append("</gpxtpx:").append(tag).append(">").append(kCrLf);
}

void AppendPoint(std::string& out, const CTrack& track, const PointLayout& layout, size_t i) {
  const TrackPoints& p = track.points;
  out += "  <trkpt ";
  AppendPosition(out, OnWgs84(track, p.latitude[i], p.longitude[i]));
  out += '>';
  out += kCrLf;
  if (layout.altitude) {
    out += "   <ele>";
    AppendFixed(out, AltitudeInMetres(track, p.altitude[i]));
    out += "</ele>";
    out += kCrLf;
  }
  if (layout.time) AppendTimeLine(out, "   ", p.time[i]);
  if (layout.Sensors()) {
    AppendLine(out, "   <extensions><gpxtpx:TrackPointExtension>");
    if (layout.temperature) AppendSensor(out, "atemp", p.temperature[i], kTemperatureDecimals);
    if (layout.heartRate) AppendSensor(out, "hr", p.heartRate[i], kPulseDecimals);
    if (layout.cadence) AppendSensor(out, "cad", p.cadence[i], kPulseDecimals);
    AppendLine(out, "   </gpxtpx:TrackPointExtension></extensions>");
  }
  AppendLine(out, "  </trkpt>");
}

void AppendPiece(ChunkedText& out, const CTrack& track, const std::string& name, size_t begin,
                 size_t end) {
  std::string& text = out.Text();
  AppendLine(text, "<trk>");
  AppendElementLine(text, " ", "name", name);
  AppendElementLine(text, " ", "desc", track.path.string());
  AppendLine(text, " <trkseg>");
  const PointLayout layout = LayoutOf(track);
  for (size_t i = begin; i < end; ++i) {
    AppendPoint(text, track, layout, i);
    out.FlushWhenFull();
  }
  AppendLine(text, " </trkseg>");
  AppendLine(text, "</trk>");
}

void AppendTrack(ChunkedText& out, const CTrack& track, int pointsPerPiece) {
  const size_t pieceSize = SplittingPieceSize(pointsPerPiece);
  const std::vector<PieceRange> pieces = SplitIntoPieces(track.points.latitude.size(), pieceSize);
  for (const PieceRange& piece : pieces) {
    const std::string name = pieces.size() > 1 ? track.name + PieceSuffix(piece) : track.name;
    AppendPiece(out, track, name, piece.begin, piece.end);
  }
}

}  // namespace

std::optional<TrackList> ReadGpxTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel) {
  // Tracks in GPX files are WGS 84, and so the waypoints placed on them.
  const GpxRequest request{
      {kWgs84DatumName, receiving.settings.nameIsLabel, receiving.settings.usUnits},
      &receiving.settings};
  XmlFileContent content;
  if (!CollectContent(path, request, content, cancel)) return std::nullopt;
  return AssembleXmlContent(receiving, content, cancel);
}

bool ReadGpxWaypoints(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel) {
  const GpxRequest request{{track.datum, track.settings.nameIsLabel, track.altitudesInFeet},
                           nullptr};
  XmlFileContent content;
  // An import has no way to say that the file was cut.
  if (!CollectContent(path, request, content, cancel) || content.cutShort) return false;
  try {
    track.TakeMarkers(content.waypoints);
  } catch (...) {
    return false;
  }
  track.PlaceMarkers(track.MarkerLimit());
  return true;
}

bool WriteGpxFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks) {
  const std::vector<const CTrack*> tracks = TracksToWrite(track, furtherTracks);
  if (tracks.empty()) return false;
  CStdioFileEx file;
  file.SelectCodePage(kUtf8CodePage);
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  ChunkedText out(file);
  AppendHeader(out.Text());
  AppendMetadata(out.Text(), track);
  for (const CTrack* t : tracks) {
    for (const auto& marker : t->markers) {
      if (!marker->placedCopyMade) AppendWaypoint(out.Text(), *t, *marker);
    }
  }
  for (const CTrack* t : tracks) AppendTrack(out, *t, pointsPerPiece);
  AppendLine(out.Text(), "</gpx>");
  // A writer dropped without Close leaves the target as it was.
  return out.Finish() && file.Close();
}

}  // namespace tessaro
