#pragma once
// A document window: the profile view of one document inside the workspace, with that
// view's flags and its printer. Closing the window closes the document, which cancels a
// load still running.

#include <QMdiSubWindow>

#include <functional>
#include <memory>

#include "document/DocumentViewModel.h"

namespace tessaro {

class CTessaroDoc;
class CTessaroView;
class DocumentUi;
class ProfilePrinter;
class SettingsStore;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Runs when the window has gone, with the document it showed.
  using Closed = std::function<void(CTessaroDoc& document)>;

  CChildFrame(CTessaroDoc& document, DocumentUi& ui, SettingsStore& store, Closed closed);
  ~CChildFrame() override;

  // False from the moment the window starts going: it shows no document any more.
  bool IsOpen() const { return model_ != nullptr; }
  CTessaroDoc& Document() const { return model_->Document(); }
  DocumentViewModel& Model() const { return *model_; }
  CTessaroView& View() const { return *view_; }
  ProfilePrinter& Printer() const { return *printer_; }

  // While the document's file loads: the wait cursor over an empty view.
  void ShowLoading(bool loading);
  // The window's title from the document's.
  void UpdateTitle();

 private:
  std::unique_ptr<DocumentViewModel> model_;
  CTessaroView* view_;
  std::unique_ptr<ProfilePrinter> printer_;
  Closed closed_;
};

}  // namespace tessaro
