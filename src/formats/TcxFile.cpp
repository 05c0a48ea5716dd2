#include "formats/TcxFile.h"

#include <algorithm>
#include <span>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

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
#include "formats/xml/XmlStream.h"
#include "formats/xml/XmlSyntax.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

// --- Reading ---

// A number as written (leading blanks skipped, up to the first character that belongs to no
// number, 0 when there is none); `fallback` for a text that says infinity or not-a-number.
double Number(const CElement& element, double fallback) {
  const double value = ParseDouble(CXXMLFile::GetElementText(element));
  return std::isfinite(value) ? value : fallback;
}

struct PointValues {
  double latitude = 0, longitude = 0;  // degrees, WGS 84
  double altitude = kMissingValue;     // metres
  double time = kMissingValue;         // day number
  double heartRate = 0, cadence = 0;
};

void ReadPosition(const CElement& position, PointValues& p) {
  for (const CElement child : position.ChildElements()) {
    const std::string_view name = child.LocalName();
    const std::string_view text = CXXMLFile::GetElementText(child);
    if (name == "LatitudeDegrees") p.latitude = ParseDoubleOrNaN(text);
    if (name == "LongitudeDegrees") p.longitude = ParseDoubleOrNaN(text);
  }
}

// One pass over the Trackpoint's children: a million points make every lookup count.
PointValues ReadTrackpoint(const CElement& trackpoint) {
  PointValues p;
  for (const CElement child : trackpoint.ChildElements()) {
    const std::string_view name = child.LocalName();
    if (name == "Time") {
      p.time = ParseIsoDateTime(CXXMLFile::GetElementText(child)).value_or(kMissingValue);
    } else if (name == "Position") {
      ReadPosition(child, p);
    } else if (name == "AltitudeMeters") {
      p.altitude = Number(child, kMissingValue);
    } else if (name == "HeartRateBpm") {
      if (const auto value = child.FirstChildElementByLocalName("Value")) {
        p.heartRate = Number(*value, 0);
      }
    } else if (name == "Cadence") {
      p.cadence = Number(child, 0);
    }
  }
  return p;
}

// Builds the tracks as the file streams past: every Track element that is not inside another
// one is a track, and its Trackpoint children are claimed one at a time. A Trackpoint cut
// short by the file's end is left out.
class TrackCollector final : public XmlStreamHandler {
 public:
  TrackCollector(const AnalysisSettings& settings, const std::filesystem::path& path)
      : settings_(settings), path_(path), fileTime_(FileModificationTime(path)) {}

  void Begin() override {
    tracks_.clear();
    track_.reset();
    trackDepth_ = 0;
    cut_ = false;
  }

  // The Trackpoint children of a Track that lies in no other Track.
  bool Claims(std::span<const std::string_view> ancestors, XmlPathNote parentNote,
              std::string_view name) const override {
    return parentNote == kInOneTrack && XmlLocalName(name) == "Trackpoint" &&
           XmlLocalName(ancestors.back()) == "Track";
  }

  // How many Track elements an element lies in, itself included; more than one are alike.
  XmlPathNote Note(XmlPathNote parentNote, std::string_view name) const override {
    return std::min(parentNote + (XmlLocalName(name) == "Track" ? 1 : 0), kInNestedTracks);
  }

  void CutShort() override { cut_ = true; }

  void StartElement(std::string_view name, size_t depth) override {
    if (track_ != nullptr || XmlLocalName(name) != "Track") return;
    track_ = std::make_unique<CTrack>(settings_);
    track_->BeginLoad(path_, fileTime_);
    trackDepth_ = depth;
  }

  // A track of fewer than two points is dropped.
  void EndElement(size_t depth) override {
    if (track_ == nullptr || depth != trackDepth_) return;
    if (track_->FinishLoad()) tracks_.push_back(std::move(track_));
    track_.reset();
  }

  void TakeElement(const CElement& trackpoint) override {
    if (cut_) return;
    const PointValues p = ReadTrackpoint(trackpoint);
    // Points without a position carry only time and sensor values.
    if (track_ == nullptr || (p.latitude == 0 && p.longitude == 0)) return;
    // Only running out of memory makes it fail, and then the whole load fails.
    if (!track_->AddPoint(p.latitude, p.longitude, p.altitude, p.time, 0, p.heartRate, p.cadence)) {
      throw std::bad_alloc();
    }
  }

  TrackList& Tracks() { return tracks_; }

 private:
  static constexpr XmlPathNote kInOneTrack = 1, kInNestedTracks = 2;

  const AnalysisSettings& settings_;
  const std::filesystem::path& path_;
  const std::int64_t fileTime_;
  TrackList tracks_;
  std::unique_ptr<CTrack> track_;  // the Track element being read
  size_t trackDepth_ = 0;
  bool cut_ = false;  // the file's end was lost: what comes now is incomplete
};

// The Track elements wherever they are; a file cut short gives what came before the cut.
// False also when memory runs out or `cancel` is set.
bool CollectTracks(const std::filesystem::path& path, const AnalysisSettings& settings,
                   XmlFileContent& content, const CancelToken* cancel) {
  try {
    TrackCollector collector(settings, path);
    std::vector<std::string> messages;
    const XmlParseResult result = StreamXmlFile(path, collector, messages, {}, cancel);
    if (!result.succeeded && !result.truncated) return false;
    content.tracks = std::move(collector.Tracks());
    content.cutShort = result.truncated;
    return true;
  } catch (...) {
    return false;
  }
}

// --- Writing ---

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n"
    "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \r\n"
    "xsi:schemaLocation=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 "
    "http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd\">\r\n"
    "  <Courses>\r\n    <Course>\r\n";
// Each heart-rate block is written without line ends.
constexpr std::string_view kAverageHeartRateStart =
    "      <AverageHeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">       <Value>";
constexpr std::string_view kAverageHeartRateEnd = "</Value>\t  </AverageHeartRateBpm>";
constexpr std::string_view kMaximumHeartRateStart =
    "      <MaximumHeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">       <Value>";
constexpr std::string_view kMaximumHeartRateEnd = "</Value>\t  </MaximumHeartRateBpm>";
constexpr std::string_view kLapEnd = "      <Intensity>Active</Intensity>\r\n     </Lap>\r\n";
constexpr std::string_view kFooter =
    "    <Creator xsi:type=\"Application_t\">\r\n"
    "     <Name>Tessaro</Name>\r\n"
    "     <Build>\r\n"
    "      <Version>\r\n"
    "       <VersionMajor>3</VersionMajor>\r\n"
    "       <VersionMinor>4</VersionMinor>\r\n"
    "       <BuildMajor>3</BuildMajor>\r\n"
    "       <BuildMinor>0</BuildMinor>\r\n"
    "      </Version>\r\n"
    "      <Type>Release</Type>\r\n"
    "      <Time>Gen 21 2009, 20:00:00</Time>\r\n"
    "      <Builder>sqa</Builder>\r\n"
    "     </Build>\r\n"
    "     <LangID>SP</LangID>\r\n"
    "     <PartNumber>006-A0119-00</PartNumber>\r\n"
    "    </Creator>\r\n"
    "    </Course>\r\n"
    "  </Courses>\r\n"
    "  <Author xsi:type=\"Application_t\">\r\n"
    "   <Name>Tessaro</Name>\r\n"
    "   <Build>\r\n"
    "    <Version>\r\n"
    "     <VersionMajor>3</VersionMajor>\r\n"
    "     <VersionMinor>4</VersionMinor>\r\n"
    "     <BuildMajor>3</BuildMajor>\r\n"
    "     <BuildMinor>0</BuildMinor>\r\n"
    "    </Version>\r\n"
    "    <Type>Release</Type>\r\n"
    "    <Time>Gen 21 2009, 20:00:00</Time>\r\n"
    "    <Builder>sqa</Builder>\r\n"
    "   </Build>\r\n"
    "   <LangID>SP</LangID>\r\n"
    "   <PartNumber>000-00000-00</PartNumber>\r\n"
    "  </Author>\r\n"
    "</TrainingCenterDatabase>\r\n";
constexpr std::string_view kPositionStart = "       <Position>\r\n        <LatitudeDegrees>";
constexpr std::string_view kPositionMiddle = "</LatitudeDegrees>\r\n        <LongitudeDegrees>";
constexpr std::string_view kPositionEnd = "</LongitudeDegrees>\r\n       </Position>\r\n";
constexpr std::string_view kHeartRateStart =
    "        <HeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">\r\n        <Value>";
constexpr std::string_view kHeartRateEnd = "</Value>\r\n       </HeartRateBpm>\r\n";
constexpr std::string_view kTrackpointEnd =
    "       <SensorState>Absent</SensorState>\r\n      </Trackpoint>\r\n";
constexpr int kLapHeartRateDecimals = 0;
constexpr int kPointHeartRateDecimals = 1;
constexpr int kCadenceDecimals = 0;


// The cumulative distance of point i in metres (the statistics scale it for US units);
// 0 when the track has not been measured.
double DistanceMetres(const CTrack& track, size_t i) {
  const std::vector<double>& distance = track.points.distance;
  if (distance.size() != track.points.latitude.size()) return 0;
  return track.settings.usUnits ? distance[i] / kMilesPerKilometre : distance[i];
}

LatLon PositionOnWgs84(const CTrack& track, size_t i) {
  const TrackPoints& p = track.points;
  if (track.datum == kWgs84DatumName) return {p.latitude[i], p.longitude[i]};
  return ConvertDatum(p.latitude[i], p.longitude[i], track.datum, kWgs84DatumName);
}

// indent<tag>value</tag> with `decimals` decimals.
void AppendNumberLine(std::string& out, std::string_view indent, std::string_view tag, double value,
                      int decimals = 6) {
  out.append(indent).append("<").append(tag).append(">");
  AppendFixed(out, value, decimals);
  out.append("</").append(tag).append(">").append(kCrLf);
}

void AppendLapPosition(std::string& out, std::string_view tag, LatLon g) {
  out.append("      <").append(tag).append(">").append(kCrLf);
  AppendNumberLine(out, "       ", "LatitudeDegrees", g.lat);
  AppendNumberLine(out, "       ", "LongitudeDegrees", g.lon);
  out.append("      </").append(tag).append(">").append(kCrLf);
}

// The whole track as the course's one lap.
void AppendLap(std::string& out, const CTrack& track) {
  const TrackPoints& p = track.points;
  const size_t last = p.latitude.size() - 1;
  out.append("     <Name>").append(EscapeXmlText(track.name)).append("</Name>").append(kCrLf);
  out.append("     <Lap>").append(kCrLf);
  const auto first = UnixSecondsFromDay(p.time.front());
  const auto end = UnixSecondsFromDay(p.time.back());
  out.append("      <TotalTimeSeconds>");
  AppendInt(out, first && end ? *end - *first : 0);
  out.append("</TotalTimeSeconds>").append(kCrLf);
  AppendNumberLine(out, "      ", "DistanceMeters", DistanceMetres(track, last));
  AppendLapPosition(out, "BeginPosition", PositionOnWgs84(track, 0));
  AppendLapPosition(out, "EndPosition", PositionOnWgs84(track, last));
  if (HasSeries(track, p.heartRate)) {
    out.append(kAverageHeartRateStart);
    AppendFixed(out, track.heartRate.mean, kLapHeartRateDecimals);
    out.append(kAverageHeartRateEnd).append(kMaximumHeartRateStart);
    AppendFixed(out, track.heartRate.maximum, kLapHeartRateDecimals);
    out.append(kMaximumHeartRateEnd);
  }
  out.append(kLapEnd);
}

// What every point of a track carries besides its time, position and distance.
struct PointLayout {
  bool altitude, heartRate, cadence;
};

// False, with `out` as it was, for a time outside the years 1 to 9999.
bool AppendTrackpoint(std::string& out, const CTrack& track, const PointLayout& layout, size_t i) {
  const TrackPoints& p = track.points;
  const size_t start = out.size();
  out.append("      <Trackpoint>\r\n       <Time>");
  if (!AppendIsoDateTime(out, p.time[i])) {
    out.resize(start);
    return false;
  }
  out.append("</Time>").append(kCrLf);
  const LatLon g = PositionOnWgs84(track, i);
  out.append(kPositionStart);
  AppendFixed(out, g.lat);
  out.append(kPositionMiddle);
  AppendFixed(out, g.lon);
  out.append(kPositionEnd);
  if (layout.altitude) {
    AppendNumberLine(out, "       ", "AltitudeMeters", AltitudeInMetres(track, p.altitude[i]));
  }
  AppendNumberLine(out, "       ", "DistanceMeters", DistanceMetres(track, i));
  if (layout.heartRate) {
    out.append(kHeartRateStart);
    AppendFixed(out, p.heartRate[i], kPointHeartRateDecimals);
    out.append(kHeartRateEnd);
  }
  if (layout.cadence) AppendNumberLine(out, "       ", "Cadence", p.cadence[i], kCadenceDecimals);
  out.append(kTrackpointEnd);
  return true;
}

// False when a point could not be written.
bool AppendTrack(ChunkedText& out, const CTrack& track, int pointsPerPiece) {
  const PointLayout layout{track.HasAltitude(), HasSeries(track, track.points.heartRate),
                           HasSeries(track, track.points.cadence)};
  const size_t pieceSize = SplittingPieceSize(pointsPerPiece);
  for (const PieceRange& piece : SplitIntoPieces(track.points.latitude.size(), pieceSize)) {
    out.Text().append("     <Track>").append(kCrLf);
    for (size_t i = piece.begin; i < piece.end; ++i) {
      if (!AppendTrackpoint(out.Text(), track, layout, i)) return false;
      out.FlushWhenFull();
    }
    out.Text().append("     </Track>").append(kCrLf);
  }
  return true;
}

}  // namespace

std::optional<TrackList> ReadTcxTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel) {
  XmlFileContent content;
  if (!CollectTracks(path, receiving.settings, content, cancel)) return std::nullopt;
  return AssembleXmlContent(receiving, content, cancel);
}

bool WriteTcxFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks) {
  std::vector<const CTrack*> tracks = TracksToWrite(track, furtherTracks);
  if (tracks.empty() || !track.HasTime()) return false;
  // A trackpoint cannot be without its time.
  std::erase_if(tracks, [](const CTrack* t) { return !t->HasTime(); });
  CStdioFileEx file;
  file.SelectCodePage(kUtf8CodePage);
  if (!file.Open(path, CStdioFileEx::modeCreate | CStdioFileEx::modeWrite)) return false;
  ChunkedText out(file);
  out.Text().append(kHeader);
  AppendLap(out.Text(), track);
  for (const CTrack* t : tracks) {
    if (!AppendTrack(out, *t, pointsPerPiece)) return false;
  }
  out.Text().append(kFooter);
  // A writer dropped without Close leaves the target as it was.
  return out.Finish() && file.Close();
}

}  // namespace tessaro
