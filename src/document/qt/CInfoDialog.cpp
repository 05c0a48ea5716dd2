/*
 * Builds a modal list dialog from text rows, one item per row in the given order, with only an OK
 * button, which accepts it.
 */
#include "document/qt/CInfoDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace tessaro {

CInfoDialog::CInfoDialog(const std::vector<std::string>& rows, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Información"));
  // Each row is converted from std::string as UTF-8.
  for (const std::string& row : rows) list_->addItem(QString::fromStdString(row));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

}  // namespace tessaro
