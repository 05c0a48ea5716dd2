// The document's altitude commands: "Añadir alturas..." and the offer after a load.

#include <numeric>
#include <utility>

#include "document/CTessaroDoc.h"
#include "document/DocumentList.h"
#include "document/DocumentUi.h"
#include "document/MessageText.h"
#include "model/NewAltitudes.h"
#include "model/dem/SrtmTileFolder.h"
#include "model/dem/TileAltitudes.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr int kServiceQuestion = 62516;
constexpr const char* kTileQuestion =
    "Las alturas se tomarán de las teselas de la carpeta %s.\nPara que se mantengan, después "
    "debe exportar el track.\n¿Desea continuar?";

}  // namespace

// True only when the elevation service is configured and a post function is set; without post no
// download worker may start, because it would have no way to report back to the documents' thread.
bool CTessaroDoc::CanDownloadAltitudes() const {
  return elevation_.Configured() && list_.Services().post;
}

bool CTessaroDoc::CanAddAltitudes() const {
  // A track with no points never qualifies; otherwise a tile folder alone is enough, or else a
  // usable download.
  return track_->Count() > 0 && (!tileFolder_.empty() || CanDownloadAltitudes());
}

std::string CTessaroDoc::AltitudeQuestion() const {
  // A chosen tile folder decides the question: the service question, filled with the host, is
  // asked only when no folder is set.
  return tileFolder_.empty() ? FillMessage(LoadString(kServiceQuestion), {elevation_.host})
                             : FillMessage(kTileQuestion, {tileFolder_.string()});
}

void CTessaroDoc::AskAndAddAltitudes() {
  // The heights are added only after a yes; a no leaves the track untouched.
  if (list_.Ui().AskYesNo(AltitudeQuestion())) AddAltitudes();
}

void CTessaroDoc::AddAltitudes() {
  // Every point is asked for by default: with 4 points, iota fills {0, 1, 2, 3}.
  std::vector<int> points(static_cast<size_t>(track_->Count()));
  std::iota(points.begin(), points.end(), 0);
  if (!tileFolder_.empty()) {
    SrtmTileFolder tiles(tileFolder_);
    const TileHeights heights = LookUpTileHeights(track_->points, tiles);
    // Tiles alone settle it when they cover every point, or when no download could fill the gaps.
    // Otherwise the tile heights are written now, and only the missing indices are downloaded.
    if (heights.missing.empty() || !CanDownloadAltitudes()) return TakeTileHeights(heights);
    WriteTileHeights(*track_, heights);
    points = heights.missing;
  }
  StartAltitudeDownload(std::move(points));
}

void CTessaroDoc::TakeTileHeights(const TileHeights& heights) {
  // With gaps and no download, the gap is reported and none of the tile heights are written, so
  // the track keeps its old altitudes.
  if (!heights.missing.empty()) return Tell(TileGapText(heights.gap));
  WriteTileHeights(*track_, heights);
  TakeNewAltitudes();
}

void CTessaroDoc::StartAltitudeDownload(std::vector<int> points) {
  const size_t count = static_cast<size_t>(track_->Count());
  // Both altitude arrays are resized to the point count before the worker starts, so every index
  // in points falls within them.
  track_->points.altitude.resize(count);
  track_->points.altitudeFeet.resize(count);
  const int asked = static_cast<int>(points.size());
  const bool started = altitudeDownload_.Start(
      ElevationDownload(elevation_), {track_->points, track_->settings.usUnits, pointsLock_},
      std::move(points), list_.Services().post,
      {[this] { Redraw(); },
       [this](const ElevationResult& result) { FinishAltitudeDownload(result); }});
  // A download that does not start takes the same finishing path as an incomplete one, with every
  // asked point counted, so the user still gets a message.
  if (!started) FinishAltitudeDownload({ElevationOutcome::kIncomplete, asked, 0});
}

void CTessaroDoc::FinishAltitudeDownload(const ElevationResult& result) {
  // Only a complete download adopts the new heights; any other outcome redraws and tells the user
  // what came back.
  if (result.outcome == ElevationOutcome::kComplete) return TakeNewAltitudes();
  Redraw();
  Tell(ElevationIncompleteText(result));
}

void CTessaroDoc::TakeNewAltitudes() {
  AdoptNewAltitudes(*track_);
  OnTrackChanged();
  RedrawChanged();
}

bool CTessaroDoc::TouchesPoints(CommandId id) {
  // Every "Unir Track" entry counts, whatever its list position, through the kJoinFirst..kJoinLast
  // range.
  if (IsJoinCommand(id)) return true;
  switch (id) {
    case CommandId::kExportPlt:
    case CommandId::kExportTrk:
    case CommandId::kExportKml:
    case CommandId::kExportGpx:
    case CommandId::kExportTcx:
    case CommandId::kOverlaySlope:
    case CommandId::kImportWaypoints:
    case CommandId::kAnalysePhotos:
    case CommandId::kAddTime:
    case CommandId::kStepMarkers:
    case CommandId::kAddAltitudes:
    case CommandId::kOziWholeTrack:
    case CommandId::kOziTrackPieces:
      return true;
    default:
      return false;
  }
}

}  // namespace tessaro
