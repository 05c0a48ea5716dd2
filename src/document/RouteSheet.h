#pragma once
// The route sheet: an HTML page with, beside it, the track's profile ("imatges/Perfil.png"),
// the orthophoto of every placed marker ("imatges/orto_007.jpg"), the track drawn over each
// ("imatges/track_007.png") and copies of the photos ("fotos/", full size and 618 pixels
// wide as "<name>_s.jpg"). Everything but the orthophotos is written at once; those come
// from the WMS server on workers while the caller goes on.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/HttpClient.h"
#include "document/OrthophotoDownloads.h"
#include "document/RouteOverlay.h"
#include "document/WmsRequest.h"
#include "view/Canvas.h"
#include "view/RgbImage.h"

namespace tessaro {

class CFotos;
class CTrack;
class RouteSheetPage;
class SettingsStore;

inline constexpr int kReducedPhotoWidth = 618;  // pixels, the orthophotos' width

// A `width` x `height` image filled with `background`, then drawn on by `draw`; an invalid
// image when it cannot be made.
using CanvasRenderer = std::function<RgbImage(int width, int height, ColorRef background,
                                              const std::function<void(Canvas&)>& draw)>;
// Writes `copy`, a JPEG of the picture in `photo` scaled to `width` pixels wide; false,
// nothing written, when `photo` is no picture or `copy` cannot be written.
using PhotoReducer = std::function<bool(const std::filesystem::path& photo,
                                        const std::filesystem::path& copy, int width)>;
// Writes the track's profile to `png`; false when it could not.
using ProfileWriter = std::function<bool(const std::filesystem::path& png)>;
// Tells the user what went wrong with `file`.
using RouteSheetTeller =
    std::function<void(const std::filesystem::path& file, std::string_view text)>;

// What the sheet needs of the user interface toolkit.
struct RouteSheetTools {
  CanvasRenderer render;     // the track overlays; without it none is drawn
  PhotoReducer reducePhoto;  // the reduced copies; without it the page shows the full photos
};

struct RouteSheetSettings {
  WmsServer server;
  OverlayColours colours;
  HttpLimits limits;

  // `ServidorWMS`, `CapaWMS` and the profile's colours.
  static RouteSheetSettings Read(const SettingsStore& store);
};

class RouteSheet {
 public:
  RouteSheet(CTrack& track, std::filesystem::path page, RouteSheetSettings settings,
             RouteSheetTools tools, RouteSheetTeller tell);

  // Sorts the track's markers by distance (the placed ones, those with a UTM zone, first),
  // writes the profile with `writeProfile`, starts the downloads, then writes the overlays,
  // the photo copies and the page, telling each failure. The downloads started; null when
  // the sheet's folders cannot be made (nothing is then written).
  std::shared_ptr<OrthophotoDownloads> Write(const ProfileWriter& writeProfile);

 private:
  void SortMarkers();
  bool MakeFolders() const;
  bool MakeFolder(const std::filesystem::path& folder) const;
  std::vector<OrthophotoDownloads::Task> DownloadTasks() const;
  void AddMarker(RouteSheetPage& page, int position, double& previousDistance);
  bool WriteOverlay(const CFotos& marker, int position);
  // The name under "fotos" that the page shows; none when the photo could not be copied.
  std::optional<std::string> CopyPhoto(const CFotos& photo);
  void WritePage(const RouteSheetPage& page);
  std::filesystem::path ImageFolder() const;
  std::filesystem::path PhotoFolder() const;

  CTrack& track_;
  std::filesystem::path page_;
  std::filesystem::path folder_;
  RouteSheetSettings settings_;
  RouteSheetTools tools_;
  RouteSheetTeller tell_;
  bool withPhotos_ = false;
};

}  // namespace tessaro
