/*
 * Turns a document's 2D profile or its 3D view into a PNG file. WriteDocumentPng renders through
 * RenderToRgbImage, and WriteScenePng grabs the 3D view's framebuffer. Both then hand the image to
 * WritePicture, which chooses the PNG's background and transparency from the Transparent setting
 * before WriteRgbPng writes the file.
 */
#include "app/qt/DocumentPng.h"

#include "document/CTessaroDoc.h"
#include "settings/SettingsStore.h"
#include "view/PngWriter.h"
#include "view/qt/ImageRenderer.h"
#include "view/qt/ProfileWidget.h"
#include "view3d/qt/C3DView.h"

namespace tessaro {
namespace {

// White as a ColorRef, used for the PNG whenever Transparent is off, whatever the document's own
// background is.
constexpr ColorRef kOpaqueBackground = 0xFFFFFF;

// Transparent in `background` when `Transparent` is on, else on white.
bool WritePicture(const RgbImage& image, ColorRef background, const SettingsStore& store,
                  const std::filesystem::path& png) {
  // An image the renderer could not make ends here, before WriteRgbPng is called, so no file is
  // touched.
  if (!image.IsValid()) return false;
  const bool transparent = store.Get(keys::Transparent);
  return WriteRgbPng(png, image, transparent ? background : kOpaqueBackground, transparent);
}

}  // namespace

bool WriteDocumentPng(const CTessaroDoc& document, CTessaroView* view, QSize size,
                      const SettingsStore& store, const std::filesystem::path& png) {
  const ColorRef background = document.Profile().background.ToColorRef();
  const RgbImage image =
      RenderToRgbImage(size.width(), size.height(), background, [&](Canvas& canvas) {
        // A view draws the profile with its own flags; with no view the document draws itself from
        // its stored settings.
        if (view != nullptr) {
          view->DrawProfileOn(canvas);
        } else {
          document.Draw(canvas);
        }
      });
  return WritePicture(image, background, store, png);
}

bool WriteScenePng(const CTessaroDoc& document, C3DView& view, const SettingsStore& store,
                   const std::filesystem::path& png) {
  // The framebuffer is taken at the view's current size, so the PNG has the size the view has on
  // screen.
  return WritePicture(ToRgbImage(view.grabFramebuffer()),
                      document.Profile().background.ToColorRef(), store, png);
}

}  // namespace tessaro
