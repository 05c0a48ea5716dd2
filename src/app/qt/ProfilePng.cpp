/*
 * Renders a track's profile to a PNG without a window. A HeadlessGui provides the toolkit for the
 * length of the call, and ProfilePicture brings the user's drawing settings. RenderToRgbImage then
 * makes the image and WriteRgbPng writes it.
 */
#include "app/qt/ProfilePng.h"

#include "model/UserMessages.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"
#include "view/PngWriter.h"
#include "view/ProfilePicture.h"
#include "view/qt/HeadlessGui.h"
#include "view/qt/ImageRenderer.h"

namespace tessaro {

bool RenderProfilePng(CTrack& track, const std::filesystem::path& png,
                      std::optional<ImageSize> size, std::optional<CurveStyle> style) {
  // The toolkit object lives until the function returns, covering both the rendering and the
  // writing below.
  HeadlessGui gui;
  ProfilePicture picture(track, SettingsStore::User());
  if (style) picture.SetCurveStyle(*style);
  const PictureSize configured = picture.ImageSize();
  // A given size replaces both dimensions. For example, 800 x 300 fully overrides a configured
  // 1000 x 400.
  const int width = size ? size->width : configured.width;
  const int height = size ? size->height : configured.height;
  const RgbImage image = RenderToRgbImage(width, height, picture.Background(),
                                          [&picture](Canvas& canvas) { picture.Draw(canvas); });
  if (!image.IsValid()) {
    // A render failure is reported to the user before returning false, and no file is written.
    ReportMessage(kCannotTakeBitmapId);
    return false;
  }
  return WriteRgbPng(png, image, picture.PngBackground(), picture.Transparent());
}

}  // namespace tessaro
