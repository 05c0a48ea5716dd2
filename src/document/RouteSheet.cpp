/*
 * Builds the route sheet's files and page from a track. Write runs the steps in a fixed order.
 * SortMarkers reorders the track's own marker list and sets withPhotos_, which MakeFolders then
 * reads. From then on each marker's index in that sorted list names its orthophoto, its overlay
 * and its page entry, so DownloadTasks and AddMarker must both run after the sort. Each failure is
 * reported through tell_ and the remaining steps go on. The only exception is a folder that cannot
 * be made, which stops the whole sheet.
 */
#include "document/RouteSheet.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "base/AtomicFile.h"
#include "document/DocumentTexts.h"
#include "document/RouteSheetPage.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "view/PngWriter.h"

namespace tessaro {
namespace {

constexpr int kCannotConvertBitmapMessage = 62468;
constexpr const char* kOnlyHttp = "Solo protocolo HTTP";
constexpr const char* kImageFolder = "imatges";
constexpr const char* kPhotoFolder = "fotos";
constexpr const char* kProfileName = "Perfil.png";
constexpr const char* kReducedSuffix = "_s.jpg";
constexpr bool kTransparentOverlay = true;

// A zone that is empty or "-" means the marker has no UTM position, so it gets no orthophoto, no
// overlay and no page entry.
bool HasZone(const CFotos& marker) { return !marker.zone.empty() && marker.zone != "-"; }

// Markers without a zone go after the others, in the order they had.
double SortingDistance(const CFotos& marker) {
  // An infinite key together with stable_sort puts unzoned markers last and keeps their original
  // order. For example, zoned 500 m, unzoned, zoned 200 m sorts to 200, 500, unzoned.
  return HasZone(marker) ? marker.distance : std::numeric_limits<double>::infinity();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Only badbit counts as a read error. An empty file gives an empty string, which is then copied
  // like any other photo.
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace

RouteSheetSettings RouteSheetSettings::Read(const SettingsStore& store) {
  RouteSheetSettings settings;
  settings.server = {store.Get(keys::ServidorWMS), store.Get(keys::CapaWMS)};
  settings.colours = {store.Get(keys::Fons).ToColorRef(), store.Get(keys::Eixos).ToColorRef(),
                      store.Get(keys::Grafic).ToColorRef(), store.Get(keys::Text).ToColorRef()};
  return settings;
}

RouteSheet::RouteSheet(CTrack& track, std::filesystem::path page, RouteSheetSettings settings,
                       RouteSheetTools tools, RouteSheetTeller tell)
    : track_(track),
      page_(std::move(page)),
      folder_(page_.has_parent_path() ? page_.parent_path() : std::filesystem::path(".")),
      settings_(std::move(settings)),
      tools_(std::move(tools)),
      tell_(std::move(tell)) {}

std::shared_ptr<OrthophotoDownloads> RouteSheet::Write(const ProfileWriter& writeProfile) {
  // The sort must come first, because the positions used for the download file names and the page
  // entries are the indices after sorting.
  SortMarkers();
  if (!MakeFolders()) return nullptr;
  const std::filesystem::path profile = ImageFolder() / kProfileName;
  // A missing writer or a failed profile is reported, and the sheet is still written without it.
  if (!writeProfile || !writeProfile(profile)) tell_(profile, kCannotWriteText);
  auto downloads = std::make_shared<OrthophotoDownloads>(DownloadTasks(), settings_.limits);
  // Downloads start before any overlay is drawn, so they run on workers while the rest of the
  // sheet is written here.
  downloads->Start();
  RouteSheetPage page(track_.name);
  // This value is carried across AddMarker calls so that each partial is measured from the
  // previous entry actually shown on the page.
  double previousDistance = 0;
  for (int i = 0; i < static_cast<int>(track_.markers.size()); ++i) {
    AddMarker(page, i, previousDistance);
  }
  WritePage(page);
  return downloads;
}

void RouteSheet::SortMarkers() {
  MarkerList& markers = track_.markers;
  std::stable_sort(markers.begin(), markers.end(), [](const auto& a, const auto& b) {
    return SortingDistance(*a) < SortingDistance(*b);
  });
  // Any marker that is not a waypoint, zoned or not, makes the "fotos" folder required.
  withPhotos_ = std::any_of(markers.begin(), markers.end(),
                            [](const auto& marker) { return !marker->isWaypoint; });
}

bool RouteSheet::MakeFolders() const {
  // Short-circuit order: if the image folder fails, the photo folder is not attempted, and the
  // photo folder is only made when some photo exists.
  return MakeFolder(ImageFolder()) && (!withPhotos_ || MakeFolder(PhotoFolder()));
}

bool RouteSheet::MakeFolder(const std::filesystem::path& folder) const {
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) tell_(folder, kCannotWriteText);
  return !error;
}

std::vector<OrthophotoDownloads::Task> RouteSheet::DownloadTasks() const {
  std::vector<OrthophotoDownloads::Task> tasks;
  // A non-HTTP server is reported once and gives no tasks. The downloads object is still created,
  // and the page still links to orthophoto names.
  if (!IsHttpAddress(settings_.server.address)) {
    tell_(settings_.server.address, kOnlyHttp);
    return tasks;
  }
  for (int i = 0; i < static_cast<int>(track_.markers.size()); ++i) {
    const CFotos& marker = *track_.markers[static_cast<size_t>(i)];
    if (!HasZone(marker)) continue;
    const auto url = GetMapUrl(settings_.server, Ed50Position(marker, track_.datum));
    // A marker whose map request cannot be built is skipped without a message.
    if (url) tasks.push_back({ImageFolder() / OrthophotoName(i), *url});
  }
  return tasks;
}

void RouteSheet::AddMarker(RouteSheetPage& page, int position, double& previousDistance) {
  const CFotos& marker = *track_.markers[static_cast<size_t>(position)];
  if (!HasZone(marker)) return;
  // The first entry's partial equals its distance, because previousDistance starts at 0. For
  // example, distances 1200 and 3500 m give partials 1200 and 2300 m.
  page.AddEntry({position, marker.distance, marker.distance - previousDistance, marker.name,
                 marker.comment, WriteOverlay(marker, position)});
  previousDistance = marker.distance;
  // Only non-waypoint markers that passed the zone check get a photo on the page.
  if (marker.isWaypoint) return;
  if (const auto shown = CopyPhoto(marker)) page.AddPhoto(*shown);
}

bool RouteSheet::WriteOverlay(const CFotos& marker, int position) {
  // Without a renderer the entry is written with withOverlay false, and the page shows the
  // orthophoto alone.
  if (!tools_.render) return false;
  const RgbImage image = tools_.render(
      kOrthophotoWidth, kOrthophotoHeight, settings_.colours.background,
      [&](Canvas& canvas) { DrawRouteOverlay(canvas, track_.points, marker, settings_.colours); });
  const std::filesystem::path overlay = ImageFolder() / OverlayName(position);
  if (!image.IsValid()) {
    tell_(overlay, LoadString(kCannotTakeBitmapId));
    return false;
  }
  // The palette lists the background first, and the transparency flag makes that colour
  // transparent in the PNG.
  if (!WritePalettePng(overlay, image, settings_.colours.Palette(), kTransparentOverlay)) {
    tell_(overlay, LoadString(kCannotConvertBitmapMessage));
    return false;
  }
  return true;
}

std::optional<std::string> RouteSheet::CopyPhoto(const CFotos& photo) {
  const std::filesystem::path source(photo.name);
  const std::filesystem::path copy = PhotoFolder() / source.filename();
  std::error_code sameFile;
  // When the copy resolves to the same file as the source, nothing is read or written. Any failure
  // of the check itself, such as a copy not yet present, counts as different, so the copy is made.
  if (!std::filesystem::equivalent(source, copy, sameFile)) {
    const std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes) {
      tell_(source, LoadString(kCannotOpenFileId));
      return std::nullopt;
    }
    if (!WriteFileAtomically(copy, *bytes)) {
      tell_(copy, kCannotWriteText);
      return std::nullopt;
    }
  }
  // The reduced name comes from the source's stem, so "IMG_12.jpg" becomes "IMG_12_s.jpg", placed
  // in "fotos" next to the full copy.
  std::filesystem::path reduced = source.stem();
  reduced += kReducedSuffix;
  const bool isReduced =
      tools_.reducePhoto && tools_.reducePhoto(copy, PhotoFolder() / reduced, kReducedPhotoWidth);
  // The page shows the reduced copy when it was made, and the full copy's file name otherwise.
  return (isReduced ? reduced : source.filename()).string();
}

void RouteSheet::WritePage(const RouteSheetPage& page) {
  // The page is written only after all entries are added, in one atomic write.
  if (!WriteFileAtomically(page_, page.Text())) tell_(page_, kCannotWriteText);
}

std::filesystem::path RouteSheet::ImageFolder() const { return folder_ / kImageFolder; }

std::filesystem::path RouteSheet::PhotoFolder() const { return folder_ / kPhotoFolder; }

}  // namespace tessaro
