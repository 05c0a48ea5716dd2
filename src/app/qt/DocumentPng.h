#pragma once
// A document's profile as a PNG file, as its window shows it.

#include <QSize>

#include <filesystem>

namespace tessaro {

class C3DView;
class CTessaroDoc;
class CTessaroView;
class SettingsStore;

// Draws `view`'s profile (its flags over the document's settings) into a `size` image
// (pixels) and writes it atomically, transparent in `Fons` when `Transparent` is on, else
// on white; `view` null: the document's own drawing. False, the file untouched, when the
// image could not be made or written.
bool WriteDocumentPng(const CTessaroDoc& document, CTessaroView* view, QSize size,
                      const SettingsStore& store, const std::filesystem::path& png);

// What `view` shows of `document`, at the view's size, written the same way.
bool WriteScenePng(const CTessaroDoc& document, C3DView& view, const SettingsStore& store,
                   const std::filesystem::path& png);

}  // namespace tessaro
