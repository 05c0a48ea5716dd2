#include "app/qt/DocumentPng.h"

#include "document/CTessaroDoc.h"
#include "settings/SettingsStore.h"
#include "view/PngWriter.h"
#include "view/qt/ImageRenderer.h"
#include "view/qt/ProfileWidget.h"

namespace tessaro {
namespace {

constexpr ColorRef kOpaqueBackground = 0xFFFFFF;

}  // namespace

bool WriteDocumentPng(const CTessaroDoc& document, CTessaroView* view, QSize size,
                      const SettingsStore& store, const std::filesystem::path& png) {
  const ColorRef background = document.Profile().background.ToColorRef();
  const RgbImage image =
      RenderToRgbImage(size.width(), size.height(), background, [&](Canvas& canvas) {
        if (view != nullptr) {
          view->DrawProfileOn(canvas);
        } else {
          document.Draw(canvas);
        }
      });
  if (!image.IsValid()) return false;
  const bool transparent = store.Get(keys::Transparent);
  return WriteRgbPng(png, image, transparent ? background : kOpaqueBackground, transparent);
}

}  // namespace tessaro
