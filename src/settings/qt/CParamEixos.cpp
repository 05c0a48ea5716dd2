/*
 * Builds the axes page from a Y-axis box, an X-axis box, a map-server box and a 3D-distance check.
 * In each axis box a check is paired with a number edit that the check enables, and each edit's
 * range comes from RangeOf on the PreferenceValues member it shows. The Make functions set the
 * widget members, so Show and Take depend on the constructor having run all three. Show copies the
 * values into the widgets; Take reads all five numbers first and writes the checks and texts only
 * when every number is accepted.
 */
#include "settings/qt/CParamEixos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "settings/qt/EnableWhileChecked.h"
#include "settings/qt/NumberEdit.h"

namespace tessaro {
namespace {

using P = PreferenceValues;

// A row of `grid`: the check, its edit and the unit after it.
void AddCheckedRow(QGridLayout* grid, QCheckBox* check, NumberEdit* edit, const QString& unit) {
  const int row = grid->rowCount();
  grid->addWidget(check, row, 0);
  grid->addWidget(edit, row, 1);
  // The unit label takes column 2, after the check in column 0 and the edit in column 1.
  grid->addWidget(new QLabel(unit, grid->parentWidget()), row, 2);
  // From here on, the edit is enabled only while its check is checked.
  EnableWhileChecked(check, edit);
}

}  // namespace

CParamEixos::CParamEixos(const SheetServices& services, QWidget* parent)
    : PreferencePage(parent), services_(services) {
  // Created without a parent; the page layout takes it over in addLayout below.
  auto* axes = new QHBoxLayout();
  axes->addWidget(MakeYAxisBox());
  axes->addWidget(MakeXAxisBox());
  distance3D_ = new QCheckBox(tr("Usar distancia 3D para eje X y cálculos de distancia"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(axes);
  layout->addWidget(MakeMapServerBox());
  layout->addWidget(distance3D_);
  layout->addStretch();
}

QWidget* CParamEixos::MakeYAxisBox() {
  auto* box = new QGroupBox(tr("Eje Y"), this);
  fixTop_ = new QCheckBox(tr("Altura máxima"), box);
  top_ = new NumberEdit(RangeOf(&P::alturaMaximaFixa), services_, box);
  fixBottom_ = new QCheckBox(tr("Altura mínima"), box);
  bottom_ = new NumberEdit(RangeOf(&P::alturaMinimaFixa), services_, box);
  fixYStep_ = new QCheckBox(tr("Fijar escala alturas"), box);
  yStep_ = new NumberEdit(RangeOf(&P::cadaYm), services_, box);
  horizontalLines_ = new QCheckBox(tr("Mostrar lineas horizontales"), box);
  auto* grid = new QGridLayout(box);
  AddCheckedRow(grid, fixTop_, top_, tr("m"));
  AddCheckedRow(grid, fixBottom_, bottom_, tr("m"));
  AddCheckedRow(grid, fixYStep_, yStep_, tr("mts"));
  // After the three checked rows, rowCount is 3, so this check gets a row of its own spanning
  // every column.
  grid->addWidget(horizontalLines_, grid->rowCount(), 0, 1, -1);
  return box;
}

QWidget* CParamEixos::MakeXAxisBox() {
  auto* box = new QGroupBox(tr("Eje X"), this);
  fixDistance_ = new QCheckBox(tr("Distancia fija"), box);
  fixDistance_->setToolTip(tr("Fijar el eje X independientemente de la distancia del track"));
  distance_ = new NumberEdit(RangeOf(&P::distanciaFixa), services_, box);
  fixXStep_ = new QCheckBox(tr("Fijar escala distancias"), box);
  xStep_ = new NumberEdit(RangeOf(&P::cadaXKm), services_, box);
  verticalLines_ = new QCheckBox(tr("Mostrar lineas verticales"), box);
  auto* grid = new QGridLayout(box);
  AddCheckedRow(grid, fixDistance_, distance_, tr("km"));
  AddCheckedRow(grid, fixXStep_, xStep_, tr("km"));
  grid->addWidget(verticalLines_, grid->rowCount(), 0, 1, -1);
  // The X box has one checked row fewer than the Y box; the stretch row below keeps its rows at
  // the top when the two boxes share a height.
  grid->setRowStretch(grid->rowCount(), 1);
  return box;
}

QWidget* CParamEixos::MakeMapServerBox() {
  auto* box = new QGroupBox(tr("Servidor WMS para rutometro"), this);
  wmsServer_ = new QLineEdit(box);
  wmsLayer_ = new QLineEdit(box);
  auto* grid = new QGridLayout(box);
  // The server field spans both columns of row 0; column 1 stretches, so the server and layer
  // fields take the spare width.
  grid->addWidget(wmsServer_, 0, 0, 1, 2);
  grid->addWidget(new QLabel(tr("Capa"), box), 1, 0);
  grid->addWidget(wmsLayer_, 1, 1);
  grid->setColumnStretch(1, 1);
  return box;
}

void CParamEixos::Show(const PreferenceValues& values) {
  fixTop_->setChecked(values.fixaAlturaMaxima);
  top_->SetValue(values.alturaMaximaFixa);
  fixBottom_->setChecked(values.fixaAlturaMinima);
  bottom_->SetValue(values.alturaMinimaFixa);
  fixYStep_->setChecked(values.paramEixos.fixedYStep);
  yStep_->SetValue(values.cadaYm);
  horizontalLines_->setChecked(values.paramEixos.horizontalLines);
  fixDistance_->setChecked(values.ejeDistanciaFijo);
  distance_->SetValue(values.distanciaFixa);
  fixXStep_->setChecked(values.paramEixos.fixedXStep);
  xStep_->SetValue(values.cadaXKm);
  verticalLines_->setChecked(values.paramEixos.verticalLines);
  wmsServer_->setText(QString::fromStdString(values.servidorWMS));
  wmsLayer_->setText(QString::fromStdString(values.capaWMS));
  distance3D_->setChecked(values.usarDist3D);
}

bool CParamEixos::Take(PreferenceValues& values) {
  // The || chain stops at the first refused edit; numbers taken before it are already in `values`,
  // and nothing after it is written.
  if (!top_->Take(values.alturaMaximaFixa) || !bottom_->Take(values.alturaMinimaFixa) ||
      !yStep_->Take(values.cadaYm) || !distance_->Take(values.distanciaFixa) ||
      !xStep_->Take(values.cadaXKm)) {
    return false;
  }
  values.fixaAlturaMaxima = fixTop_->isChecked();
  values.fixaAlturaMinima = fixBottom_->isChecked();
  values.ejeDistanciaFijo = fixDistance_->isChecked();
  // A braced list fills paramEixos in the declaration order of its type, so reordering those
  // members would silently swap these checks.
  values.paramEixos = {fixXStep_->isChecked(), fixYStep_->isChecked(), verticalLines_->isChecked(),
                       horizontalLines_->isChecked()};
  // Server and layer are stored as typed, without trimming.
  values.servidorWMS = wmsServer_->text().toStdString();
  values.capaWMS = wmsLayer_->text().toStdString();
  values.usarDist3D = distance3D_->isChecked();
  return true;
}

}  // namespace tessaro
