/*
 * Builds the about dialog: an icon beside a column of name, version and web link, above an OK
 * button. It also opens the donations page through the desktop services. Each widget is created
 * with the dialog as parent or is added to its layouts, so Qt deletes them with the dialog.
 */
#include "app/qt/AboutBox.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr char kIconResource[] = ":/tessaro/icon.png";
constexpr int kIconSize = 64;  // pixels

QLabel* IconLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(QIcon(kIconResource).pixmap(kIconSize, kIconSize));
  return label;
}

QLabel* WebPageLink(QWidget* parent) {
  const QString url = QString::fromUtf8(kWebPageUrl);
  // Both %1 are replaced by the address, once as the link target and once as the shown text.
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(url), parent);
  label->setObjectName(QStringLiteral("webPageLink"));
  label->setTextFormat(Qt::RichText);
  // Browser interaction together with setOpenExternalLinks lets a click open the address without a
  // handler in this code.
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  label->setOpenExternalLinks(true);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Acerca de Tessaro"));
  auto* name = new QLabel(this);
  name->setText(
      QStringLiteral("<b>%1</b>").arg(QString::fromStdString(LoadString(kProgramNameId))));
  auto* version = new QLabel(tr("Versión %1").arg(QStringLiteral(TESSARO_VERSION)), this);
  version->setObjectName(QStringLiteral("version"));

  // These layouts have no parent yet; they take one when added to the dialog's layout.
  auto* texts = new QVBoxLayout;
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addWidget(WebPageLink(this));
  auto* body = new QHBoxLayout;
  body->addWidget(IconLabel(this));
  body->addLayout(texts);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Giving `this` installs this layout as the dialog's own.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(buttons);
}

void ShowAboutBox(QWidget* parent) {
  // The dialog lives on the stack: exec blocks until it is closed, and the dialog is destroyed on
  // return.
  AboutBox box(parent);
  box.exec();
}

bool OpenDonationsPage() {
  return QDesktopServices::openUrl(QUrl(QString::fromUtf8(kWebPageUrl) + kDonationsPath));
}

}  // namespace tessaro
