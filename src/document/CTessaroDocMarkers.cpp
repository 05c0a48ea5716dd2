// The document's photo, waypoint and timing commands.

#include <algorithm>
#include <ctime>

#include "document/AddTimeForm.h"
#include "document/CTessaroDoc.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentList.h"
#include "document/DocumentTexts.h"
#include "document/DocumentUi.h"
#include "document/MessageText.h"
#include "document/PhotoAnalysis.h"
#include "document/TrackTiming.h"
#include "document/exif/ExifBlock.h"
#include "formats/WptFile.h"
#include "model/CFotos.h"
#include "settings/StringTable.h"
#include "view/MarkerMenu.h"

namespace tessaro {
namespace {

constexpr int kListFullMessage = 62458;
constexpr int kAnalysisReport = 62459;
constexpr int kPhotoFolderTitle = 62460;
constexpr int kReplaceTimesQuestion = 62513;
constexpr int kTimesAddedMessage = 62514;
constexpr const char* kPlacedEachWay = "%d por su posición GPS, %d por su hora";
constexpr const char* kTimesRefusedMessage =
    "No se puede añadir el tiempo: con esa velocidad el track acabaría después del año 9999";
constexpr const char* kBadStepMessage =
    "El intervalo ha de ser mayor que 0 y dar como mucho 10000 puntos";
constexpr const char* kAnyJpeg = "*.jpg";
constexpr const char* kJpegExtension = "jpg";
constexpr const char* kAnyWaypointFile = "*.wpt;*.gpx";
constexpr const char* kAnyWpt = "*.wpt";
constexpr const char* kWptExtension = "wpt";

// Splits on '\n'; find's npos is clamped to the size. "a\n\nb" gives {"a", "", "b"}, while a
// trailing newline adds no empty row ("a\n" gives {"a"}) and empty text gives no rows.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

}  // namespace

void CTessaroDoc::ExecuteMarkerCommand(CommandId id) {
  switch (id) {
    case CommandId::kShowExif:
      return ShowExif();
    case CommandId::kAnalysePhotos:
      return AnalysePhotoFolder();
    case CommandId::kWriteWaypoints:
      return WriteWaypoints();
    case CommandId::kImportWaypoints:
      return ImportWaypoints();
    case CommandId::kDeleteAllMarkers:
      // The three delete commands share DeleteMarkers and differ only in the predicate that picks
      // which markers go.
      return DeleteMarkers([](const CFotos&) { return true; });
    case CommandId::kDeletePhotos:
      return DeleteMarkers([](const CFotos& marker) { return !marker.isWaypoint; });
    case CommandId::kDeleteWaypoints:
      return DeleteMarkers([](const CFotos& marker) { return marker.isWaypoint; });
    case CommandId::kAddTime:
      return AddTime();
    case CommandId::kStepMarkers:
      return AddMarkersEveryStep();
    default:
      return;
  }
}

// Every listed command is enabled only when the track has markers and is never checked; nullopt
// leaves all other ids to other handlers.
std::optional<CommandState> CTessaroDoc::MarkerCommandState(CommandId id) const {
  switch (id) {
    case CommandId::kWriteWaypoints:
    case CommandId::kDeleteAllMarkers:
    case CommandId::kDeletePhotos:
    case CommandId::kDeleteWaypoints:
    case CommandId::kRouteSheet:
      return CommandState{!track_->markers.empty(), false};
    default:
      return std::nullopt;
  }
}

DocumentDialogs* CTessaroDoc::Dialogs() const { return list_.Services().dialogs; }

void CTessaroDoc::ShowExif() {
  // Without dialogs, the command quietly does nothing.
  if (Dialogs() == nullptr) return;
  const auto photo = Dialogs()->AskOpenPath(DialogFolder() / kAnyJpeg, kJpegExtension);
  if (!photo) return;
  const auto block = ExifBlock::Read(*photo);
  const std::string description = block ? block->Describe() : std::string();
  // An unreadable file and a block with an empty description both end in the same no-EXIF message.
  if (description.empty()) return Tell(LoadString(kNoExifMessage));
  Dialogs()->ShowInformation(Rows(description));
}

void CTessaroDoc::AnalysePhotoFolder() {
  // The time check comes before any dialog, so the user is never asked for a folder that could not
  // be used.
  if (!track_->HasTime()) return Tell(LoadString(kNeedsTimeMessage));
  if (Dialogs() == nullptr) return;
  const auto folder = Dialogs()->AskFolder(LoadString(kPhotoFolderTitle), settings_.photoFolder);
  if (!folder) return;
  // The chosen folder is remembered before the analysis runs, whatever its outcome.
  settings_.photoFolder = folder->string();
  const PhotoAnalysisResult result =
      AnalysePhotos(*track_, *folder, settings_.photoTimeCorrection);
  // A full list is reported first, then the report is still shown for the photos that did fit.
  if (result.listFull) Tell(LoadString(kListFullMessage));
  // First line: photos analysed and total markers. Second line: how many were placed by GPS
  // position and how many by time.
  Tell(FillMessage(LoadString(kAnalysisReport),
                   {std::to_string(result.analysed), std::to_string(track_->markers.size())}) +
       "\n" +
       FillMessage(kPlacedEachWay,
                   {std::to_string(result.byPosition), std::to_string(result.byTime)}));
  RedrawChanged();
}

void CTessaroDoc::WriteWaypoints() {
  const auto path = list_.Ui().AskSavePath(DialogFolder() / kAnyWpt, kWptExtension);
  if (!path) return;
  if (!WriteWaypointFile(*track_, *path)) Tell(FillMessage(kCannotWriteMessage, {path->string()}));
}

void CTessaroDoc::ImportWaypoints() {
  if (Dialogs() == nullptr) return;
  const auto path = Dialogs()->AskOpenPath(DialogFolder() / kAnyWaypointFile, kWptExtension);
  if (!path) return;
  ReadWaypointFile(*track_, *path);
  // Imported waypoints come with their labels shown.
  profile_.showMarkerLabels = true;
  RedrawChanged();
}

void CTessaroDoc::InsertMarker(std::unique_ptr<CFotos> marker) {
  track_->markers.push_back(std::move(marker));
  RedrawChanged();
}

bool CTessaroDoc::DeleteMarker(std::uint64_t serial) {
  // An unknown serial returns false and causes no redraw.
  if (!RemoveMarker(*track_, serial)) return false;
  RedrawChanged();
  return true;
}

void CTessaroDoc::DeleteMarkers(bool (*doomed)(const CFotos&)) {
  // The predicate sees each marker itself; erasing the owning pointer destroys the marker.
  std::erase_if(track_->markers, [doomed](const auto& marker) { return doomed(*marker); });
  RedrawChanged();
}

void CTessaroDoc::AddTime() {
  if (Dialogs() == nullptr || track_->Count() == 0) return;
  // Existing times must be confirmed before the dialog opens; a no ends the command.
  if (track_->HasTime() && !list_.Ui().AskYesNo(LoadString(kReplaceTimesQuestion))) return;
  // The last cumulative distance is the track length, or 0 when no distances are stored.
  const double metres = track_->points.distance.empty() ? 0 : track_->points.distance.back();
  // The current time is the form's starting suggestion.
  AddTimeForm form(metres, static_cast<std::int64_t>(std::time(nullptr)));
  // Each press of "Añadir" runs ApplyTimes, whose result decides whether the dialog closes.
  Dialogs()->EditTimes(form, [this](const AddTimeForm& filled) { return ApplyTimes(filled); });
  // The view is redrawn however the dialog ended.
  Redraw();
}

bool CTessaroDoc::ApplyTimes(const AddTimeForm& form) {
  // A form problem is shown, and returning false keeps the dialog open for correction.
  if (const std::string problem = form.Problem(); !problem.empty()) {
    list_.Ui().ShowMessage(problem);
    return false;
  }
  if (track_->HasTime() && !list_.Ui().AskYesNo(LoadString(kReplaceTimesQuestion))) return false;
  // A refusal leaves the dialog open with the year-9999 message; per the message, a start and
  // speed that would end past it are turned down.
  if (!AddTrackTimes(*track_, *form.StartSeconds(), form.Speed())) {
    list_.Ui().ShowMessage(kTimesRefusedMessage);
    return false;
  }
  // The new times mark the track as changed and not yet exported.
  unexportedChanges_ = true;
  OnTrackChanged();
  list_.Ui().ShowMessage(LoadString(kTimesAddedMessage));
  return true;
}

void CTessaroDoc::AddMarkersEveryStep() {
  if (Dialogs() == nullptr) return;
  const std::optional<MarkerStep> step = Dialogs()->AskMarkerStep();
  if (!step) return;
  // Kilometre steps work on any track; minute steps need times.
  if (step->unit == MarkerStepUnit::kMinutes && !track_->HasTime()) {
    return Tell(LoadString(kNeedsTimeMessage));
  }
  // A false result means the step failed the rule in kBadStepMessage: above 0, and at most 10000
  // points.
  if (!AddStepMarkers(*track_, step->step, step->unit)) return Tell(kBadStepMessage);
  RedrawChanged();
}

}  // namespace tessaro
