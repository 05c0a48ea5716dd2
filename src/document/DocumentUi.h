#pragma once
// The only way a document reaches the user: the windowed program implements it with message
// boxes, file dialogs and its views; tests fake it, so every command runs without a display.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaro {

class CTessaroDoc;

class DocumentUi {
 public:
  virtual ~DocumentUi() = default;

  // An information box.
  virtual void ShowMessage(std::string_view text) = 0;
  // A Yes/No box; true only for Yes.
  virtual bool AskYesNo(std::string_view question) = 0;
  // A save dialog that starts at `suggested` (folder and file name), adds `extension`
  // (without the dot) to a name typed without one and asks before overwriting; none when
  // the user cancels.
  virtual std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path& suggested,
                                                           std::string_view extension) = 0;
  // Repaints every view of `document`.
  virtual void Redraw(const CTessaroDoc& document) = 0;
  // Makes the drawing area of the active view of `document` exactly `width` x `height`
  // pixels by resizing its frame.
  virtual void ResizeView(const CTessaroDoc& document, int width, int height) = 0;
};

}  // namespace tessaro
