/*
 * Shows a modal notice titled with the program's name: a warning box for NoticeKind::Warning, and
 * an information box otherwise.
 */
#include "app/qt/UserNotice.h"

#include <QMessageBox>
#include <QString>

#include "settings/StringTable.h"

namespace tessaro {

void ShowNoticeBox(QWidget* parent, NoticeKind kind, const QString& text) {
  const QString title = QString::fromStdString(LoadString(kProgramNameId));
  if (kind == NoticeKind::Warning) {
    QMessageBox::warning(parent, title, text);
  } else {
    QMessageBox::information(parent, title, text);
  }
}

}  // namespace tessaro
