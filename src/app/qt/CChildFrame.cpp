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
  // The view and its printer read the document: they go before it does.
  printer_.reset();
  QWidget* view = widget();
  setWidget(nullptr);
  delete view;
  CTessaroDoc& document = model_->Document();
  model_.reset();
  closed_(document);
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
