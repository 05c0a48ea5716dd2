#include "app/qt/CChildFrame.h"

#include "document/CTessaroDoc.h"
#include "view/qt/ProfilePrinter.h"
#include "view/qt/ProfileWidget.h"

namespace tessaro {
CChildFrame::CChildFrame(CTessaroDoc& document, DocumentUi& ui, SettingsStore& store,
                         Closed closed)
    : model_(std::make_unique<DocumentViewModel>(document, ui, store)),
      view_(new CTessaroView(*model_)),
      printer_(std::make_unique<ProfilePrinter>(*view_)),
      closed_(std::move(closed)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(view_);
  setWindowIcon(QIcon(QStringLiteral(":/tessaro/icon.png")));
  UpdateTitle();
}

CChildFrame::~CChildFrame() {
  // From here on the window shows no document; the view and its printer read the document,
  // so they go before it does.
  const std::unique_ptr<DocumentViewModel> model = std::move(model_);
  printer_.reset();
  QWidget* view = widget();
  setWidget(nullptr);
  delete view;
  closed_(model->Document());
}

void CChildFrame::ShowLoading(bool loading) {
  if (loading) {
    view_->setCursor(Qt::WaitCursor);
  } else {
    view_->unsetCursor();
  }
}

void CChildFrame::UpdateTitle() { setWindowTitle(QString::fromStdString(Document().Title())); }

}  // namespace tessaro
