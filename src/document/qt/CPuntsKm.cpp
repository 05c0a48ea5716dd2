/*
 * Lays out a step field, a choice between kilometres and minutes, and OK and Cancel, then turns
 * the typed step and the chosen unit into a MarkerStep when asked.
 */
#include "document/qt/CPuntsKm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "base/NumberText.h"

namespace tessaro {

CPuntsKm::CPuntsKm(QWidget* parent)
    : QDialog(parent),
      step_(new QLineEdit(QStringLiteral("0"), this)),
      kilometres_(new QRadioButton(QStringLiteral("Km"), this)),
      minutes_(new QRadioButton(QStringLiteral("Minutos"), this)) {
  setWindowTitle(QStringLiteral("Insercción de wpts"));
  // Kilometres is the default unit. Both radio buttons share this parent, so checking one unchecks
  // the other.
  kilometres_->setChecked(true);
  auto* units = new QHBoxLayout;
  units->addWidget(kilometres_);
  units->addWidget(minutes_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Crear un waypoint cada"), step_);
  form->addRow(units);
  form->addRow(buttons);
}

MarkerStep CPuntsKm::Step() const {
  // The unit is minutes only when that button is checked; any other state counts as kilometres. A
  // step such as "abc" gives NaN here rather than an error.
  return {ParseDoubleOrNaN(step_->text().toStdString()),
          minutes_->isChecked() ? MarkerStepUnit::kMinutes : MarkerStepUnit::kKilometres};
}

}  // namespace tessaro
