#pragma once
// The document: one open track file with its copy of the settings, the overlay series and
// the commands that act on it. Free of any toolkit: it reaches the user through DocumentUi
// and the other documents through its DocumentList, so every command runs headless.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/AltitudeDownloadWorker.h"
#include "document/CommandId.h"
#include "document/DocumentSettings.h"
#include "document/OrthophotoDownloads.h"
#include "document/RouteDifficulty.h"
#include "document/TrackFileLoad.h"
#include "formats/TrackFileType.h"
#include "model/CTrack.h"
#include "model/ElevationDownload.h"
#include "view/Calories.h"
#include "view/Canvas.h"
#include "view/ProfilePicture.h"
#include "view/ProfileSettings.h"
#include "view/ProfileViewModel.h"
#include "view/TrackSeries.h"

namespace tessaro {

class AddTimeForm;
class CFotos;
struct TileHeights;
class DocumentDialogs;
class DocumentList;

// How an open talks to the user. Quiet opens (the command-line image, the explorer's images,
// batch work, the reopening after the preferences) show no message and ask no question.
enum class OpenMode { kInteractive, kQuiet };

class CTessaroDoc {
 public:
  // Reads the settings from the list's store; the track starts empty.
  explicit CTessaroDoc(DocumentList& list);
  // Cancels a load, the route sheet's downloads, the altitude download and the
  // route-difficulty upload in progress and waits for them, then writes back the six settings
  // of DocumentSettings::WriteBack.
  ~CTessaroDoc();
  CTessaroDoc(const CTessaroDoc&) = delete;
  CTessaroDoc& operator=(const CTessaroDoc&) = delete;

  // --- Opening ---
  // Loads `path` on this thread; see FinishOpen.
  bool OnOpenDocument(const std::filesystem::path& path, OpenMode mode = OpenMode::kInteractive);
  // Loads `path` on the document's worker (a load still running is cancelled first). `done`
  // runs on the worker unless the load is cancelled (closing the document cancels it); it
  // must queue the result onto the document's thread, which hands it to FinishOpen. False
  // when no worker could be started.
  bool BeginOpen(const std::filesystem::path& path, TrackLoadWorker::Done done);
  // Takes in a load: on failure tells "No puedo abrir el fichero" and keeps the track it had;
  // on success the track is replaced, each further track of the file opens as a new document
  // titled "<name> (<i>)", and the post-load step runs.
  bool FinishOpen(LoadedFile file, OpenMode mode = OpenMode::kInteractive);
  // Takes `track`, already loaded and measured (a further track of a multi-track file): a
  // document without a file of its own.
  void TakeTrack(std::unique_ptr<CTrack> track, std::string title, OpenMode mode);
  // Rebuilds what is derived from the track (altitude range, extreme-value markers, the active
  // speed or slope series) after the track changed: a load, a join, an edit.
  void OnTrackChanged();

  // --- Commands ---
  CommandState State(CommandId id) const;
  // Runs the command; one whose preconditions fail does nothing (or says why).
  void Execute(CommandId id);
  // The export to `type` behind the five export commands.
  void ExportTrack(TrackFileType type);
  // The profile of the document at `position` (0-based) of the list as the overlay (the
  // view's overlay menu); it follows that document while it stays open.
  void SetOverlayDocument(int position);
  // A waypoint the user placed on the profile and confirmed joins the end of the marker
  // list; every view redraws.
  void InsertMarker(std::unique_ptr<CFotos> marker);
  // Removes the marker with this serial; false when it is no longer on the track.
  bool DeleteMarker(std::uint64_t serial);
  // The document list tells of a document about to close.
  void ForgetDocument(const CTessaroDoc& closing);

  // --- What the views read ---
  const CTrack& Track() const { return *track_; }
  // For the views, which keep their markers' hit boxes in the track and edit its markers;
  // whoever changes the markers redraws the document's views.
  CTrack& Track() { return *track_; }
  // Goes up whenever the track changes (a load, a join, an edit): what a view derives from
  // the track's points is stale once it differs.
  int TrackRevision() const { return trackRevision_; }
  const std::string& Title() const { return title_; }
  // The windowed program names an opened document after its file and its track.
  void SetTitle(std::string title) { title_ = std::move(title); }
  // The file the document was opened from; empty for a new document and a further track.
  const std::filesystem::path& PathName() const { return pathName_; }
  // 0 none, kOverlaySlope ... kOverlayCadence, or 1 to 10: the followed document's place.
  int OverlayMode() const;
  // The track of the followed document; null without a document overlay.
  const CTrack* OverlayTrack() const;
  const ProfileSettings& Profile() const { return profile_; }
  // The speed and slope series; each is empty unless its overlay is the active one.
  const TrackSeries& Speed() const { return speed_; }
  const TrackSeries& Slope() const { return slope_; }
  const DocumentSettings& Settings() const { return settings_; }
  // The track was changed (a join) since it was opened or last exported: reopening the file
  // would lose the change.
  bool HasUnexportedChanges() const { return unexportedChanges_; }
  // A load begun on the worker has not been taken in yet.
  bool IsLoading() const { return loading_; }
  // `Ample` x `Alt` when the image size is fixed; none: the view's size decides.
  std::optional<PictureSize> FixedImageSize() const;
  // The profile with the statistics text and the overlay, at the canvas size.
  void Draw(Canvas& canvas) const;
  // The statistics text, one entry per template line, its tokens expanded afresh; [IB]
  // shows what is known of the route difficulty and asks nothing (images off the screen).
  std::vector<std::string> StatisticsLines() const;
  // The downloads of the last route sheet (null before the first) and its page.
  const std::shared_ptr<OrthophotoDownloads>& RouteSheetJob() const { return routeSheet_; }
  const std::filesystem::path& RouteSheetPage() const { return routeSheetPage_; }
  // As StatisticsLines, for a view on the screen: the first [IB] once the track is in
  // starts the upload of its file, and the answer redraws the views.
  std::vector<std::string> ViewStatisticsLines();
  // Held while the points of this track and of the overlay's are read on the documents'
  // thread (drawing): the altitude download writes them meanwhile.
  DrawingLock LockForDrawing() const;
  // From "Añadir alturas..." (or the question after a load) until its heights are in; the
  // commands that read or change the points are disabled meanwhile.
  bool DownloadingAltitudes() const { return altitudeDownload_.Running(); }
  // kDifficultyNeverAsked, kDifficultyRunning, kDifficultyFailed or the route's index.
  double RouteDifficultyValue() const { return routeDifficulty_.Value(); }
  // "Crear Bitmap": from now on the document's images take the size of its view, whatever
  // `TamanyFixe` says.
  void UseViewImageSize() { settings_.fixedImageSize = false; }

 private:
  bool TakeLoadedFile(LoadedFile file);
  void OpenFurtherTracks(TrackList& tracks);
  void OnTrackLoaded();
  // What the load mended or left out of the file (a cut file, impossible positions,
  // repaired times), in one message.
  void TellLoadWarnings() const;
  // Asks whether to add the missing altitudes, when the program can; true for Yes.
  bool AcceptAltitudeOffer();
  void LoadAutoWaypoints();
  // The altitude commands (CTessaroDocAltitudes.cpp).
  // A tile folder is set, or the elevation service and a way to report from a worker.
  bool CanAddAltitudes() const;
  bool CanDownloadAltitudes() const;
  // The question before adding altitudes: it names the tile folder or the service's host.
  std::string AltitudeQuestion() const;
  void AskAndAddAltitudes();
  // From the tile folder when set (no network), the points it lacks (or all) from the
  // elevation service.
  void AddAltitudes();
  void TakeTileHeights(const TileHeights& heights);
  void StartAltitudeDownload(std::vector<int> points);
  void FinishAltitudeDownload(const ElevationResult& result);
  // Every point has its new altitude: statistics, markers, range and series follow.
  void TakeNewAltitudes();
  // The commands that read or change the points, disabled while the download writes them.
  static bool TouchesPoints(CommandId id);
  // An export that writes the other documents' tracks too ("Grabar todo junto"): disabled
  // while any of them takes its altitudes, whose points are then being written.
  bool WritesOtherTracks(CommandId id) const;
  bool OtherIsDownloadingAltitudes() const;
  CommandState IdleState(CommandId id) const;
  void RebuildSeries();
  void ShowSeries(int mode);
  void ShowSensor(int mode, const SensorSummary& sensor);
  void SetXAxis(XAxisMode axis);
  void SetCurveStyle(CurveStyle style);
  void JoinTrack(int position);
  std::optional<std::filesystem::path> AskExportPath(TrackFileType type);
  std::vector<const CTrack*> OtherTracks() const;
  void GeneratePng();
  void GeneratePngAs();
  void WritePng(const std::filesystem::path& png);
  void Resize();
  // The photo, waypoint and timing commands (CTessaroDocMarkers.cpp).
  void ExecuteMarkerCommand(CommandId id);
  // None for a command not of that group.
  std::optional<CommandState> MarkerCommandState(CommandId id) const;
  DocumentDialogs* Dialogs() const;
  // The commands that send to the moving-map program (CTessaroDocOzi.cpp).
  void SendToOzi(CommandId id);
  // None for a command not of that group.
  std::optional<CommandState> OziCommandState(CommandId id) const;
  void ShowExif();
  void AnalysePhotoFolder();
  void WriteWaypoints();
  void ImportWaypoints();
  void DeleteMarkers(bool (*doomed)(const CFotos&));
  void AddTime();
  // The dialog's "Añadir": false keeps the dialog open.
  bool ApplyTimes(const AddTimeForm& form);
  void AddMarkersEveryStep();
  // "Genera Rutometro..." (CTessaroDocRouteSheet.cpp).
  void MakeRouteSheet();
  void StopRouteSheet();
  // The track's folder, or `Dir_Tracks` for a document without a file.
  std::filesystem::path DialogFolder() const;
  // The user is told and asked only outside quiet opens.
  void Tell(std::string_view text) const;
  void Redraw() const;
  // After an edit of the track or its markers that only an export keeps.
  void RedrawChanged();

  DocumentList& list_;
  DocumentSettings settings_;
  ProfileSettings profile_;
  std::vector<std::string> templateLines_;
  BodyData body_;
  std::unique_ptr<CTrack> track_;
  TrackSeries slope_, speed_;
  const CTessaroDoc* overlayDocument_ = nullptr;
  std::string title_;
  std::filesystem::path pathName_;
  bool quiet_ = false;
  bool unexportedChanges_ = false;
  bool loading_ = false;
  std::shared_ptr<OrthophotoDownloads> routeSheet_;
  std::filesystem::path routeSheetPage_;
  int trackRevision_ = 0;
  std::filesystem::path tileFolder_;
  ElevationService elevation_;
  // Guards the points' altitudes between the download's thread and the drawing.
  mutable std::mutex pointsLock_;
  // After what they use, so that they go first: no worker outlives the track it reads.
  RouteDifficulty routeDifficulty_;
  AltitudeDownloadWorker altitudeDownload_;
  // Last, so that it is the first to go: no load outlives what it reports to.
  TrackLoadWorker loader_;
};

}  // namespace tessaro
