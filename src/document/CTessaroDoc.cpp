/*
 * Drives one document from opening to drawing: a file is read here or on loader_, taken in by
 * FinishOpen, and OnTrackLoaded then warns, offers altitudes, reads automatic waypoints and
 * rebuilds the derived data. Commands go through State, which greys those touching the points
 * while an altitude download writes them, and Execute, which rechecks that and dispatches to the
 * export, join, overlay, image and view handlers. Drawing holds pointsLock_, and the overlay's,
 * for the whole profile. quiet_ is set only around an open and silences Tell and the altitude
 * question.
 */
#include "document/CTessaroDoc.h"

#include <chrono>
#include <utility>

#include "base/NumberText.h"
#include "document/DocumentList.h"
#include "document/DocumentTexts.h"
#include "document/DocumentUi.h"
#include "document/MessageText.h"
#include "formats/TrackWriter.h"
#include "formats/WptFile.h"
#include "model/AnalysisSettings.h"
#include "model/LoadWarningTexts.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "view/ExtremeMarkers.h"
#include "view/ProfileDrawing.h"
#include "view/ProfileLayout.h"
#include "view/StatisticsText.h"

namespace tessaro {
namespace {

// Ids into the string table, read through LoadString.
constexpr int kNoAltitudeMessage = 62454;
constexpr int kNoValidTimeMessage = 62455;
constexpr int kJoinDistanceQuestion = 62515;
constexpr const char* kGpxSavedMessage = "%s\nGuardat: %.2f seg";
constexpr const char* kNoPointsMessage = "El track no tiene puntos";
constexpr const char* kCannotJoinMessage = "No se pueden unir los tracks";
constexpr const char* kFurtherTitle = "%s (%d)";
constexpr const char* kPngExtension = "png";
constexpr const char* kAnyPng = "*.png";
// With `ImportaSiNoWpts`, a track that brings more markers than this gets no automatic
// waypoint file.
constexpr size_t kMostMarkersForAutoWaypoints = 2;
constexpr int kNoSplitting = -1;
// The projection's round trip is good to a millimetre: a gap within that of the join distance
// is within it.
constexpr double kJoinGapTolerance = 0.001;  // metres
constexpr int kGpxSecondsDecimals = 2;
constexpr int kJoinKilometreDecimals = 3;

// The formats that can also carry the other documents' tracks when writeAllTogether is on.
bool CarriesFurtherTracks(TrackFileType type) {
  return type == TrackFileType::kGpx || type == TrackFileType::kKml || type == TrackFileType::kTcx;
}

// The exports to the formats of CarriesFurtherTracks.
bool CarriesFurtherTracks(CommandId id) {
  return id == CommandId::kExportGpx || id == CommandId::kExportKml || id == CommandId::kExportTcx;
}

// The track's file name without its last three characters, then `extension`.
std::string ExportFileName(const CTrack& track, std::string_view extension) {
  // Removes as many characters as the extension has: with "plt", "ruta.gpx" gives "ruta.plt", and
  // a name shorter than the extension keeps all its characters.
  std::string name = track.path.filename().string();
  if (name.size() >= extension.size()) name.resize(name.size() - extension.size());
  return name + std::string(extension);
}

}  // namespace

// Every setting is read once from the list's store here; the destructor writes DocumentSettings
// back.
CTessaroDoc::CTessaroDoc(DocumentList& list)
    : list_(list),
      settings_(DocumentSettings::Read(list.Store())),
      profile_(ProfileSettings::Read(list.Store())),
      templateLines_(list.Store().Get(keys::Textes)),
      body_(BodyData::Read(list.Store())),
      track_(std::make_unique<CTrack>(AnalysisSettings::Read(list.Store()))),
      tileFolder_(list.Store().Get(keys::Carpeta_Alturas)),
      elevation_(ElevationService::Read(list.Store())),
      routeDifficulty_(RouteDifficultyService::Read(list.Store())) {}

CTessaroDoc::~CTessaroDoc() {
  // The load and the route sheet are stopped here; altitudeDownload_ stops in its own destructor,
  // which runs after this body.
  loader_.Stop();
  StopRouteSheet();
  settings_.WriteBack(list_.Store(), profile_);
}

// --- Opening ---

bool CTessaroDoc::OnOpenDocument(const std::filesystem::path& path, OpenMode mode) {
  // The same FinishOpen path as a worker load, with the file read on this thread.
  return FinishOpen(LoadTrackFile(path, track_->settings), mode);
}

bool CTessaroDoc::BeginOpen(const std::filesystem::path& path, TrackLoadWorker::Done done) {
  // loading_ stays false when no worker starts, so a failed start is not taken for a load in
  // progress.
  loading_ = loader_.Start(path, track_->settings, std::move(done));
  return loading_;
}

bool CTessaroDoc::FinishOpen(LoadedFile file, OpenMode mode) {
  loading_ = false;
  // quiet_ lasts only for this take-in, so Tell and the altitude question stay silent for a quiet
  // open and speak again for later commands.
  quiet_ = mode == OpenMode::kQuiet;
  const bool opened = TakeLoadedFile(std::move(file));
  quiet_ = false;
  return opened;
}

bool CTessaroDoc::TakeLoadedFile(LoadedFile file) {
  if (!file.track) {
    // A failed load leaves the current track, title and path untouched.
    Tell(LoadString(kCannotOpenFileId));
    return false;
  }
  // The running download writes the points of the track about to be replaced, so it is stopped
  // before the swap.
  altitudeDownload_.Stop();
  track_ = std::move(file.track);
  pathName_ = track_->path;
  title_ = pathName_.filename().string();
  settings_.trackFolder = pathName_.parent_path();
  // Further tracks become documents of their own before this one's post-load step runs.
  OpenFurtherTracks(file.furtherTracks);
  OnTrackLoaded();
  return true;
}

void CTessaroDoc::OpenFurtherTracks(TrackList& tracks) {
  const OpenMode mode = quiet_ ? OpenMode::kQuiet : OpenMode::kInteractive;
  int number = 1;
  for (auto& track : tracks) {
    // A further track without a path or name borrows the main file's path and takes its file name;
    // numbering starts at 1, so the first further track named "Vuelta" is titled "Vuelta (1)".
    if (track->path.empty()) track->path = track_->path;
    if (track->name.empty()) track->name = track->path.filename().string();
    std::string title = FillMessage(kFurtherTitle, {track->name, std::to_string(number++)});
    list_.Add(std::move(track), std::move(title), mode);
  }
  tracks.clear();
}

void CTessaroDoc::TakeTrack(std::unique_ptr<CTrack> track, std::string title, OpenMode mode) {
  quiet_ = mode == OpenMode::kQuiet;
  altitudeDownload_.Stop();
  track_ = std::move(track);
  title_ = std::move(title);
  // With no file of its own, GeneratePng falls back to asking for a path.
  pathName_.clear();
  OnTrackLoaded();
  quiet_ = false;
}

void CTessaroDoc::OnTrackLoaded() {
  // Depth mode flips the sign before anything is derived from the altitudes.
  if (settings_.depthMode) track_->NegateAltitudes();
  TellLoadWarnings();
  // The question is asked here, before the time message, but the download starts only at the end.
  const bool addAltitudes = !track_->HasAltitude() && AcceptAltitudeOffer();
  if (!track_->HasTime()) Tell(LoadString(kNoValidTimeMessage));
  LoadAutoWaypoints();
  OnTrackChanged();
  // Last: the download writes the points from here on.
  if (addAltitudes) AddAltitudes();
}

void CTessaroDoc::TellLoadWarnings() const {
  const std::vector<std::string> warnings = LoadWarningTexts(*track_);
  if (warnings.empty()) return;
  std::string text;
  // Joins the warnings with single newlines, with none before the first.
  for (const std::string& warning : warnings) text += (text.empty() ? "" : "\n") + warning;
  Tell(text);
}

bool CTessaroDoc::AcceptAltitudeOffer() {
  // A quiet open never asks and never starts a download.
  if (quiet_ || !CanAddAltitudes()) return false;
  return list_.Ui().AskYesNo(LoadString(kNoAltitudeMessage) + "\r\n" + AltitudeQuestion());
}

void CTessaroDoc::LoadAutoWaypoints() {
  if (!settings_.autoWaypoints || settings_.autoWaypointFile.empty()) return;
  // With the few-markers option, a track with three or more markers gets no file; the count is
  // taken before the file is read.
  if (settings_.autoWaypointsOnlyWhenFew && track_->markers.size() > kMostMarkersForAutoWaypoints) {
    return;
  }
  ReadWaypointFile(*track_, settings_.autoWaypointFile);
}

void CTessaroDoc::OnTrackChanged() {
  ++trackRevision_;
  // The profile's altitude range follows from the configured limits and the track's new extremes.
  profile_.altitudeRange =
      ComputeAltitudeRange(profile_.altitudeLimits, track_->stats.maxAlt, track_->stats.minAlt);
  AddExtremeMarkers(*track_, templateLines_);
  RebuildSeries();
}

void CTessaroDoc::RebuildSeries() {
  // Only the active overlay's series is computed and the other is emptied, so changing the overlay
  // must call this again.
  slope_ = profile_.overlayMode == kOverlaySlope ? SlopeSeries(*track_) : TrackSeries{};
  speed_ = profile_.overlayMode == kOverlaySpeed ? SpeedSeries(*track_) : TrackSeries{};
}

// --- Commands ---

CommandState CTessaroDoc::State(CommandId id) const {
  CommandState state = IdleState(id);
  // A download of this document disables what touches the points; the rest of IdleState's answer
  // stays.
  if (DownloadingAltitudes() && TouchesPoints(id)) state.enabled = false;
  // An export that writes every track is also disabled while any other document downloads.
  if (WritesOtherTracks(id) && OtherIsDownloadingAltitudes()) state.enabled = false;
  return state;
}

bool CTessaroDoc::WritesOtherTracks(CommandId id) const {
  return settings_.writeAllTogether && CarriesFurtherTracks(id);
}

bool CTessaroDoc::OtherIsDownloadingAltitudes() const {
  for (int i = 0; i < list_.Count(); ++i) {
    const CTessaroDoc* other = list_.At(i);
    if (other != this && other->DownloadingAltitudes()) return true;
  }
  return false;
}

CommandState CTessaroDoc::IdleState(CommandId id) const {
  const int mode = OverlayMode();
  // A join is enabled only with an existing other document that is not this one and is not
  // downloading altitudes.
  if (IsJoinCommand(id)) {
    const CTessaroDoc* other = list_.At(JoinPosition(id));
    return {other != nullptr && other != this && !other->DownloadingAltitudes(), false};
  }
  // The marker and moving-map groups answer their own commands; none falls through to the switch.
  if (const auto state = MarkerCommandState(id)) return *state;
  if (const auto state = OziCommandState(id)) return *state;
  switch (id) {
    case CommandId::kExportTcx:
      return {track_->HasTime(), false};
    case CommandId::kSplitTracks:
      return {true, settings_.splitTracks};
    case CommandId::kWriteAllTogether:
      return {true, settings_.writeAllTogether};
    case CommandId::kOverlayNone:
      return {true, mode == kOverlayNone};
    case CommandId::kOverlaySlope:
      return {true, mode == kOverlaySlope};
    case CommandId::kOverlaySpeed:
      return {true, mode == kOverlaySpeed};
    case CommandId::kOverlayTemperature:
      return {track_->temperature.count > 0, mode == kOverlayTemperature};
    case CommandId::kOverlayHeartRate:
      return {track_->heartRate.count > 0, mode == kOverlayHeartRate};
    case CommandId::kOverlayCadence:
      return {track_->cadence.count > 0, mode == kOverlayCadence};
    case CommandId::kAxisDistance:
      return {true, profile_.xAxis == XAxisMode::kDistance};
    case CommandId::kAxisTime:
      return {track_->HasTime(), profile_.xAxis == XAxisMode::kTime};
    case CommandId::kCurveLine:
      return {true, profile_.curveStyle == CurveStyle::kLine};
    case CommandId::kCurveLineAndPoints:
      return {true, profile_.curveStyle == CurveStyle::kLineAndPoints};
    case CommandId::kCurveFilled:
      return {true, profile_.curveStyle == CurveStyle::kFilled};
    case CommandId::kCurveGradient:
      return {true, profile_.curveStyle == CurveStyle::kGradient};
    case CommandId::kAddAltitudes:
      return {CanAddAltitudes(), false};
    // Any other command gets a default-initialised state.
    default:
      return {};
  }
}

void CTessaroDoc::Execute(CommandId id) {
  // Commands touching the points recheck State, so one that was enabled when a menu opened does
  // nothing once a download has started; other commands check their own preconditions.
  if (TouchesPoints(id) && !State(id).enabled) return;
  if (IsJoinCommand(id)) return JoinTrack(JoinPosition(id));
  switch (id) {
    case CommandId::kGeneratePng:
      return GeneratePng();
    case CommandId::kGeneratePngAs:
      return GeneratePngAs();
    case CommandId::kExportPlt:
      return ExportTrack(TrackFileType::kPlt);
    case CommandId::kExportTrk:
      return ExportTrack(TrackFileType::kTrk);
    case CommandId::kExportKml:
      return ExportTrack(TrackFileType::kKml);
    case CommandId::kExportGpx:
      return ExportTrack(TrackFileType::kGpx);
    case CommandId::kExportTcx:
      return ExportTrack(TrackFileType::kTcx);
    case CommandId::kSplitTracks:
      // The two toggles change only the setting; nothing is redrawn.
      settings_.splitTracks = !settings_.splitTracks;
      return;
    case CommandId::kWriteAllTogether:
      settings_.writeAllTogether = !settings_.writeAllTogether;
      return;
    case CommandId::kOverlayNone:
      return ShowSeries(kOverlayNone);
    case CommandId::kOverlaySlope:
      return ShowSeries(kOverlaySlope);
    case CommandId::kOverlaySpeed:
      return ShowSeries(kOverlaySpeed);
    case CommandId::kOverlayTemperature:
      return ShowSensor(kOverlayTemperature, track_->temperature);
    case CommandId::kOverlayHeartRate:
      return ShowSensor(kOverlayHeartRate, track_->heartRate);
    case CommandId::kOverlayCadence:
      return ShowSensor(kOverlayCadence, track_->cadence);
    case CommandId::kAxisDistance:
      return SetXAxis(XAxisMode::kDistance);
    case CommandId::kAxisTime:
      // Mirrors State: a track without times keeps its axis.
      if (track_->HasTime()) SetXAxis(XAxisMode::kTime);
      return;
    case CommandId::kResize:
      return Resize();
    case CommandId::kCurveLine:
      return SetCurveStyle(CurveStyle::kLine);
    case CommandId::kCurveLineAndPoints:
      return SetCurveStyle(CurveStyle::kLineAndPoints);
    case CommandId::kCurveFilled:
      return SetCurveStyle(CurveStyle::kFilled);
    case CommandId::kCurveGradient:
      return SetCurveStyle(CurveStyle::kGradient);
    case CommandId::kShowExif:
    case CommandId::kAnalysePhotos:
    case CommandId::kWriteWaypoints:
    case CommandId::kImportWaypoints:
    case CommandId::kDeleteAllMarkers:
    case CommandId::kDeletePhotos:
    case CommandId::kDeleteWaypoints:
    case CommandId::kAddTime:
    case CommandId::kStepMarkers:
      return ExecuteMarkerCommand(id);
    case CommandId::kRouteSheet:
      return MakeRouteSheet();
    case CommandId::kAddAltitudes:
      return AskAndAddAltitudes();
    case CommandId::kOziWholeTrack:
    case CommandId::kOziTrackPieces:
    case CommandId::kOziMapFeatures:
    case CommandId::kOziWaypoints:
      return SendToOzi(id);
    case CommandId::kJoinFirst:
    case CommandId::kJoinLast:
      return;  // taken above
  }
}

void CTessaroDoc::ShowSeries(int mode) {
  // Dropping the followed document first makes OverlayMode report the mode set next.
  overlayDocument_ = nullptr;
  profile_.overlayMode = mode;
  RebuildSeries();
  Redraw();
}

void CTessaroDoc::ShowSensor(int mode, const SensorSummary& sensor) {
  // A sensor without samples leaves the current overlay as it is.
  if (sensor.count > 0) ShowSeries(mode);
}

void CTessaroDoc::SetXAxis(XAxisMode axis) {
  profile_.xAxis = axis;
  Redraw();
}

void CTessaroDoc::SetCurveStyle(CurveStyle style) {
  profile_.curveStyle = style;
  Redraw();
}

void CTessaroDoc::SetOverlayDocument(int position) {
  const CTessaroDoc* other = list_.At(position);
  // An unknown position, or one at or beyond kLastDocumentOverlay, changes nothing; otherwise the
  // previous overlay and its series are cleared first.
  if (other == nullptr || position >= kLastDocumentOverlay) return;
  ShowSeries(kOverlayNone);
  overlayDocument_ = other;
}

void CTessaroDoc::ForgetDocument(const CTessaroDoc& closing) {
  // Only the followed document matters, and clearing the pointer leaves none to a closed document.
  if (overlayDocument_ != &closing) return;
  ShowSeries(kOverlayNone);
}

int CTessaroDoc::OverlayMode() const {
  // The list position is 0-based, so a followed document at position 2 reports 3.
  return overlayDocument_ != nullptr ? list_.PositionOf(*overlayDocument_) + 1
                                     : profile_.overlayMode;
}

const CTrack* CTessaroDoc::OverlayTrack() const {
  return overlayDocument_ != nullptr ? &overlayDocument_->Track() : nullptr;
}

// --- Export ---

void CTessaroDoc::ExportTrack(TrackFileType type) {
  // An empty track is refused before any dialog; TCX also needs times.
  if (track_->Count() == 0) return Tell(kNoPointsMessage);
  if (type == TrackFileType::kTcx && !track_->HasTime()) return Tell(LoadString(kNeedsTimeMessage));
  const std::optional<std::filesystem::path> path = AskExportPath(type);
  if (!path) return;
  // Without splitting, the writer gets kNoSplitting; otherwise it gets the configured points per
  // track.
  const int pieceSize = settings_.splitTracks ? settings_.pointsPerTrack : kNoSplitting;
  // Other documents' tracks go in only for GPX, KML and TCX with writeAllTogether on.
  const std::vector<const CTrack*> further =
      CarriesFurtherTracks(type) && settings_.writeAllTogether ? OtherTracks()
                                                               : std::vector<const CTrack*>{};
  // Only the write is timed, not the dialog.
  const auto start = std::chrono::steady_clock::now();
  if (!WriteTrackFile(*track_, *path, type, pieceSize, further)) {
    return Tell(FillMessage(kCannotWriteMessage, {path->string()}));
  }
  // Any successful export clears the change flag, but only GPX reports its time, with two
  // decimals.
  unexportedChanges_ = false;
  if (type == TrackFileType::kGpx) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    Tell(FillMessage(kGpxSavedMessage,
                     {path->string(), FormatFixed(taken.count(), kGpxSecondsDecimals)}));
  }
}

std::optional<std::filesystem::path> CTessaroDoc::AskExportPath(TrackFileType type) {
  const std::string_view extension = ExtensionOf(type);
  auto path =
      list_.Ui().AskSavePath(DialogFolder() / ExportFileName(*track_, extension), extension);
  // The chosen folder is remembered for the next dialog; a cancel leaves it.
  if (path) settings_.trackFolder = path->parent_path();
  return path;
}

std::vector<const CTrack*> CTessaroDoc::OtherTracks() const {
  std::vector<const CTrack*> tracks;
  for (int i = 0; i < list_.Count(); ++i) {
    // Every other open document's track, in list order.
    if (list_.At(i) != this) tracks.push_back(&list_.At(i)->Track());
  }
  return tracks;
}

// --- Join ---

void CTessaroDoc::JoinTrack(int position) {
  const CTessaroDoc* other = list_.At(position);
  if (other == nullptr || other == this) return;
  const std::optional<double> gap = JoinGap(*track_, other->Track());
  // No gap means no question. A gap up to the marker distance plus a millimetre joins without
  // asking: with 50 m, a gap of 50.0008 m joins at once, while one of 80 m asks.
  if (gap && *gap > track_->settings.markerMaxDistance + kJoinGapTolerance) {
    const std::string question =
        FillMessage(LoadString(kJoinDistanceQuestion),
                    {FormatFixed(*gap / kMetresPerKilometre, kJoinKilometreDecimals)});
    if (!list_.Ui().AskYesNo(question)) return;
  }
  // A refused append tells the user and leaves the change flag, the derived data and the view
  // alone.
  if (!track_->AppendTrack(other->Track())) return Tell(kCannotJoinMessage);
  // A join is kept only by an export, so the flag is set before the derived data are rebuilt.
  unexportedChanges_ = true;
  OnTrackChanged();
  Redraw();
}

// --- Images and views ---

void CTessaroDoc::GeneratePng() {
  // A document without a file of its own has to ask where to write.
  if (pathName_.empty()) return GeneratePngAs();
  std::filesystem::path png = pathName_;
  // The extension is appended to the whole name: "ruta.gpx" gives "ruta.gpx.png".
  png += std::string(".") + kPngExtension;
  WritePng(png);
}

void CTessaroDoc::GeneratePngAs() {
  // The dialog opens in DialogFolder with "*.png" as the offered name.
  const auto png = list_.Ui().AskSavePath(DialogFolder() / kAnyPng, kPngExtension);
  if (!png) return;
  settings_.trackFolder = png->parent_path();
  WritePng(*png);
}

void CTessaroDoc::WritePng(const std::filesystem::path& png) {
  const auto& render = list_.Services().renderPng;
  // A missing render service counts as a failed write.
  if (!render || !render(*this, png)) Tell(FillMessage(kCannotWriteMessage, {png.string()}));
}

void CTessaroDoc::Resize() {
  // The view takes the configured image size, then the profile is redrawn at that size.
  list_.Ui().ResizeView(*this, settings_.imageSize.width, settings_.imageSize.height);
  Redraw();
}

std::optional<PictureSize> CTessaroDoc::FixedImageSize() const {
  if (!settings_.fixedImageSize) return std::nullopt;
  return settings_.imageSize;
}

void CTessaroDoc::Draw(Canvas& canvas) const {
  // Both points locks are held for the whole draw, so the altitude download cannot write the
  // points being read.
  const DrawingLock lock = LockForDrawing();
  ProfileSettings settings = profile_;
  // A copy, so a document overlay reaches the drawing as its list position without changing the
  // stored overlay mode.
  settings.overlayMode = OverlayMode();
  const std::vector<std::string> lines = StatisticsLines();
  DrawProfile(canvas, {*track_, settings, lines, &slope_, &speed_, OverlayTrack()});
}

std::vector<std::string> CTessaroDoc::StatisticsLines() const {
  return ExpandTemplate(templateLines_,
                        {*track_, body_, [this] { return routeDifficulty_.Text(); }});
}

std::vector<std::string> CTessaroDoc::ViewStatisticsLines() {
  const PostToDocuments& post = list_.Services().post;
  // An empty document, or one whose file still loads, has nothing to send yet.
  if (!post || loading_ || track_->Count() == 0) return StatisticsLines();
  // RouteDifficultyText may start the upload of the track's file; its answer redraws through the
  // posted callback.
  return ExpandTemplate(templateLines_, {*track_, body_, [this, &post] {
                                           return routeDifficulty_.RouteDifficultyText(
                                               track_->path, post, [this] { Redraw(); });
                                         }});
}

DrawingLock CTessaroDoc::LockForDrawing() const {
  DrawingLock lock;
  // This document's lock is taken before the overlay's.
  lock.emplace_back(pointsLock_);
  if (overlayDocument_ != nullptr) lock.emplace_back(overlayDocument_->pointsLock_);
  return lock;
}

std::filesystem::path CTessaroDoc::DialogFolder() const {
  return track_->path.has_parent_path() ? track_->path.parent_path() : settings_.trackFolder;
}

void CTessaroDoc::Tell(std::string_view text) const {
  if (!quiet_) list_.Ui().ShowMessage(text);
}

void CTessaroDoc::Redraw() const { list_.Ui().Redraw(*this); }

void CTessaroDoc::RedrawChanged() {
  unexportedChanges_ = true;
  Redraw();
}

}  // namespace tessaro
