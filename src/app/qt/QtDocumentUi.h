#pragma once
// How the documents reach the user in the windowed program: message boxes, the save dialog
// and the document windows of the main frame.

#include "app/qt/UserNotice.h"
#include "document/DocumentUi.h"

namespace tessaro {

class CMainFrame;

class QtDocumentUi : public DocumentUi {
 public:
  QtDocumentUi(CMainFrame& frame, ShowNotice notice);

  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view question) override;
  std::optional<std::filesystem::path> AskSavePath(const std::filesystem::path& suggested,
                                                   std::string_view extension) override;
  void Redraw(const CTessaroDoc& document) override;
  void ResizeView(const CTessaroDoc& document, int width, int height) override;

 private:
  CMainFrame& frame_;
  ShowNotice notice_;
};

}  // namespace tessaro
