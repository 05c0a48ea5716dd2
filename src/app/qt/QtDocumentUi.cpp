/*
 * Implements the document layer's DocumentUi on the main frame. Messages go through the injected
 * notice function, while questions and save paths use modal Qt dialogs parented to the frame.
 * Redraw and resize requests are passed on to the frame's views of the document.
 */
#include "app/qt/QtDocumentUi.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include "app/qt/CMainFrame.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

QString ToQString(std::string_view text) {
  // The text is read as UTF-8 with its explicit length, so a string_view without a terminating
  // null still converts correctly.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtDocumentUi::QtDocumentUi(CMainFrame& frame, ShowNotice notice)
    : frame_(frame), notice_(std::move(notice)) {}

void QtDocumentUi::ShowMessage(std::string_view text) {
  // Goes through notice_ so tests can replace the box, and is always shown as information.
  notice_(&frame_, NoticeKind::Information, ToQString(text));
}

bool QtDocumentUi::AskYesNo(std::string_view question) {
  const QString title = QString::fromStdString(LoadString(kProgramNameId));
  return QMessageBox::question(&frame_, title, ToQString(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtDocumentUi::AskSavePath(
    const std::filesystem::path& suggested, std::string_view extension) {
  QFileDialog dialog(&frame_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(extension));
  dialog.setDirectory(QString::fromStdString(suggested.parent_path().string()));
  const QString name = QString::fromStdString(suggested.filename().string());
  // A pattern such as "*.png" offers the files of that type rather than a name.
  if (name.contains(QLatin1Char('*'))) {
    dialog.setNameFilter(name);
  } else {
    dialog.selectFile(name);
  }
  // Cancelling, or an accepted dialog with no selected file, yields no path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}

void QtDocumentUi::Redraw(const CTessaroDoc& document) { frame_.RedrawViews(document); }

void QtDocumentUi::ResizeView(const CTessaroDoc& document, int width, int height) {
  frame_.ResizeView(document, QSize(width, height));
}

}  // namespace tessaro
