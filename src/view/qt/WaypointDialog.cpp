/*
 * A form of two line edits with Aceptar and Cancelar buttons; the caller reads the edited texts
 * back through Comment and Name.
 */
#include "view/qt/WaypointDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tessaro {

WaypointDialog::WaypointDialog(const QString& comment, const QString& name, QWidget* parent)
    : QDialog(parent), comment_(new QLineEdit(comment, this)), name_(new QLineEdit(name, this)) {
  setWindowTitle(QStringLiteral("Insertar Waypoint"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  // Aceptar closes the dialog as accepted and Cancelar as rejected; the edits keep their texts
  // either way.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Nombre del Waypoint"), comment_);
  form->addRow(QStringLiteral("Comentario"), name_);
  form->addRow(buttons);
}

// Comment reads the edit labelled "Nombre del Waypoint", and Name reads the one labelled
// "Comentario".
QString WaypointDialog::Comment() const { return comment_->text(); }
QString WaypointDialog::Name() const { return name_->text(); }

}  // namespace tessaro
