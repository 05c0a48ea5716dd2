/*
 * Drives the moving-map program through its automation library. Connect loads the library on first
 * use, keeps it in api_, and finds or starts the program; until Connect succeeds, every send
 * returns at once. SendWhole and SendToSlot hand over a PLT file, which is written beside a track
 * read from another format. SendPieces and SendMarkers instead create tracks, waypoints or map
 * features point by point, with positions converted to WGS 84.
 */
#include "document/OziLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <thread>

#include "base/DayNumber.h"
#include "base/ThreadStarter.h"
#include "formats/PltFile.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"

extern char** environ;

namespace tessaro {
namespace {

constexpr int kCannotLoadLibraryMessage = 62446;
constexpr int kCannotStartMessage = 62447;
constexpr int kNoAnswerMessage = 62448;
constexpr int kWholeTrackSlot = 1;
constexpr int kAnswered = 0;
// oziIsPositionOnMap's answers. An answer that is neither (an error) neither moves the map to
// the first marker nor lets a further one through.
constexpr int kOffMap = 0;
constexpr int kOnMap = 1;
// Appended to the whole path, so "walk.gpx" is sent as "walk.gpx.plt" and the track's own file is
// never overwritten.
constexpr std::string_view kPltExtension = ".plt";
constexpr const char* kPieceDescription = "(%d/%d)-%s";
constexpr int kUnsplit = 0;

// Positions go to the program on WGS 84: a track on another ellipsoid is converted point by
// point; the track itself is left as it is.
class ToWgs84 {
 public:
  // Decided once per converter: only a datum on an ellipsoid other than WGS 84's is converted; one
  // sharing that ellipsoid passes through unchanged.
  explicit ToWgs84(const std::string& datum)
      : datum_(datum), convert_(DatumEllipsoid(datum) != kWgs84Ellipsoid) {}
  LatLon operator()(double latitude, double longitude) const {
    if (!convert_) return {latitude, longitude};
    return ConvertDatum(latitude, longitude, datum_, kWgs84DatumName);
  }

 private:
  // A reference, so the datum string must outlive the converter; here each converter lives only
  // within one send.
  const std::string& datum_;
  bool convert_;
};

// Metres, whatever unit the track's altitudes are kept in.
double AltitudeInMetres(const CTrack& track, double altitude) {
  return track.settings.usUnits ? altitude / kFeetPerMetre : altitude;
}

std::string PieceDescription(int piece, int pieces, const std::string& name) {
  // A first call with no buffer measures the text, and the string gets one more byte for
  // snprintf's NUL, which pop_back then removes. Piece 2 of 3 named "Ridge" gives "(2/3)-Ridge".
  const int length = std::snprintf(nullptr, 0, kPieceDescription, piece, pieces, name.c_str());
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), kPieceDescription, piece, pieces, name.c_str());
  text.pop_back();
  return text;
}

// Pieces of `pieceSize` points over `count` points, each piece starting on the last point of
// the one before; a size below 2 cannot advance, so it gives one piece of every point.
int PieceCount(int count, int pieceSize) {
  // 10 points in pieces of 4 give (10 - 2) / 3 + 1 = 3 pieces: points 0-3, 3-6 and 6-9.
  if (pieceSize < 2 || count <= pieceSize) return 1;
  return (count - 2) / (pieceSize - 1) + 1;
}

}  // namespace

OziLink::OziLink(const SettingsStore& store, std::filesystem::path programFolder,
                 ProgramStarter startProgram, std::chrono::milliseconds startWait)
    : store_(store),
      programFolder_(std::move(programFolder)),
      startProgram_(std::move(startProgram)),
      startWait_(startWait) {}

std::optional<int> OziLink::LoadLibrary() {
  if (api_ == nullptr) {
    // Read only while nothing is loaded; a failed load leaves api_ null, so the next Connect
    // retries with the setting as it then stands.
    const std::filesystem::path configured = store_.Get(keys::PathOziApi);
    api_ = OziApi::Load(OziApi::SearchPath(configured, programFolder_));
  }
  if (api_ == nullptr) return kCannotLoadLibraryMessage;
  return std::nullopt;
}

std::optional<int> OziLink::Connect() {
  if (const auto failure = LoadLibrary()) return failure;
  if (api_->FindOzi() != kAnswered) {
    const std::filesystem::path program = store_.Get(keys::PathOzi);
    // Only a program that does not answer is started, and only from a non-empty configured path.
    if (program.empty() || !startProgram_(program)) return kCannotStartMessage;
    if (!WaitForAnswer()) return kNoAnswerMessage;
  }
  connected_ = true;
  return std::nullopt;
}

// Two probes only, one at once and one after startWait_; a program still silent then counts as not
// answering.
bool OziLink::WaitForAnswer() const {
  if (api_->FindOzi() == kAnswered) return true;
  std::this_thread::sleep_for(startWait_);
  return api_->FindOzi() == kAnswered;
}

void OziLink::ShowBestMapAt(double latitude, double longitude) const {
  // The map loaded now goes with the position into FindBestMap, and whatever map it names is
  // loaded.
  const std::string current = api_->GetMapFilePath();
  api_->LoadMap(api_->FindBestMap(latitude, longitude, current));
}

std::filesystem::path OziLink::FileToSend(const CTrack& track) {
  std::filesystem::path file = track.path;
  if (track.notPlt) file += kPltExtension;
  return file;
}

std::optional<std::filesystem::path> OziLink::FileShown(const CTrack& track) {
  std::filesystem::path file = FileToSend(track);
  // A non-PLT track's copy is written afresh on every send.
  if (track.notPlt && !WritePltFile(track, file, kUnsplit)) return std::nullopt;
  return file;
}

bool OziLink::SendWhole(const CTrack& track) const {
  // Nothing to send counts as success, so false means only that the PLT copy could not be written.
  if (!connected_ || track.Count() == 0) return true;
  const std::optional<std::filesystem::path> file = FileShown(track);
  if (!file) return false;
  const TrackPoints& points = track.points;
  ShowBestMapAt(points.latitude[0], points.longitude[0]);
  api_->LoadTrackFile(kWholeTrackSlot, file->string());
  api_->CenterMapAtPositionWithMark(points.latitude[0], points.longitude[0]);
  return true;
}

bool OziLink::SendToSlot(const CTrack& track, int slot, bool showMap) const {
  if (!connected_ || track.Count() == 0) return true;
  const std::optional<std::filesystem::path> file = FileShown(track);
  if (!file) return false;
  if (showMap) {
    const UtmBox& box = track.utmBox;
    // Midpoint of the UTM box: northings 4,600,000 to 4,610,000 give 4,605,000.
    const double northing = box.minNorthing + (box.maxNorthing - box.minNorthing) / 2;
    const double easting = box.minEasting + (box.maxEasting - box.minEasting) / 2;
    const std::optional<LatLon> centre =
        UtmToLatLon(DatumEllipsoid(track.datum), northing, easting, track.firstZone);
    // If the centre cannot be converted, the map stays put but the track is still loaded.
    if (centre) {
      ShowBestMapAt(centre->lat, centre->lon);
      api_->CenterMapAtPositionWithMark(centre->lat, centre->lon);
    }
  }
  api_->LoadTrackFile(slot, file->string());
  return true;
}

void OziLink::SendPieces(const CTrack& track, int pieceSize) const {
  const TrackPoints& points = track.points;
  const int count = track.Count();
  if (!connected_ || count == 0) return;
  // Earlier tracks are cleared first, so the pieces, numbered from 1, are the only tracks shown.
  api_->ClearAllTracks();
  ShowBestMapAt(points.latitude[0], points.longitude[0]);
  const ToWgs84 toWgs84(track.datum);
  const int pieces = PieceCount(count, pieceSize);
  // One piece takes every point; otherwise pieces start pieceSize - 1 points apart, so each
  // repeats the last point of the one before.
  const int step = pieces == 1 ? count : pieceSize - 1;
  for (int piece = 1; piece <= pieces; ++piece) {
    const int first = (piece - 1) * step;
    // The last piece stops at count and may be short: 11 points in pieces of 4 end with a piece of
    // points 9 and 10.
    const int end = std::min(count, first + step + 1);
    for (int i = first; i < end; ++i) {
      const LatLon position = toWgs84(points.latitude[i], points.longitude[i]);
      api_->CreateTrackPoint(piece, position.lat, position.lon,
                             AltitudeInMetres(track, points.altitude[i]), points.time[i]);
    }
    api_->SetTrackDescription(piece, PieceDescription(piece, pieces, track.name));
    api_->ShowTrack(piece);
  }
  api_->ShowAllTracks();
  api_->CenterMapAtPositionWithMark(points.latitude[0], points.longitude[0]);
}

void OziLink::SendMarkers(const CTrack& track, const std::filesystem::path& documentPath,
                          MarkerForm form) const {
  if (!connected_ || track.markers.empty()) return;
  const CFotos& first = *track.markers.front();
  // Only an off-map first marker moves the map and loads documentPath into slot 1; it is centred
  // and sent either way.
  if (api_->IsPositionOnMap(first.latitude, first.longitude) == kOffMap) {
    ShowBestMapAt(first.latitude, first.longitude);
    api_->LoadTrackFile(kWholeTrackSlot, documentPath.string());
  }
  api_->CenterMapAtPositionWithMark(first.latitude, first.longitude);
  const ToWgs84 toWgs84(track.datum);
  const auto send = [&](const CFotos& marker) {
    const LatLon position = toWgs84(marker.latitude, marker.longitude);
    if (form == MarkerForm::kMapFeatures) {
      api_->CreateMapFeature(marker.comment, position.lat, position.lon, marker.name);
    } else {
      api_->CreateWaypoint(marker.comment, position.lat, position.lon,
                           AltitudeInMetres(track, marker.altitude),
                           DayFromUnix(static_cast<double>(marker.time)), marker.name);
    }
  };
  send(first);
  for (size_t i = 1; i < track.markers.size(); ++i) {
    const CFotos& marker = *track.markers[i];
    if (marker.placedCopyMade) continue;
    // Later markers are judged against whatever map the first one left shown.
    if (api_->IsPositionOnMap(marker.latitude, marker.longitude) == kOnMap) send(marker);
  }
}

bool OziLink::StartDetached(const std::filesystem::path& program) {
  std::string file = program.string();
  char* argv[] = {file.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, file.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  try {
    // The thread only waits for the child so that its exit is collected; the caller never waits.
    StartThread([pid] { waitpid(pid, nullptr, 0); }).detach();
  } catch (const std::system_error&) {
    // Without a thread to wait for it, the finished program stays a zombie until we exit.
  }
  return true;
}

}  // namespace tessaro
