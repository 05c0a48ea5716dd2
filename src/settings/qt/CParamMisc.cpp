/*
 * Builds the miscellaneous page: Ozi settings, a fixed image size and waypoint import on the left;
 * statistics thresholds, the US-units check and the altitude sources on the right. AddNumberRow
 * makes most number fields, each with the range RangeOf gives for its PreferenceValues member, and
 * the file and folder fields get a "Buscar" button that fills their line edit. Show fills every
 * widget from the values; Take accepts all nine numbers before writing any check or text, and
 * trims the two server texts and the user name.
 */
#include "settings/qt/CParamMisc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/qt/EnableWhileChecked.h"
#include "settings/qt/FileChoice.h"
#include "settings/qt/NumberEdit.h"
#include "settings/qt/TableText.h"

namespace tessaro {
namespace {

using P = PreferenceValues;

// Numbers in the string table, shown through TableText as the tooltips of their edits.
constexpr int kPiecePointsTipId = 62509;
constexpr int kGradientSpanTipId = 62510;
constexpr int kStopSpeedTipId = 62511;
constexpr int kSpeedWindowTipId = 62512;
// String-table number of the text shown when US units are switched on.
constexpr int kUsUnitsWarningId = 132;
// Names proposed to the open dialog for the Ozi executable and the automatic waypoint file.
constexpr char kOziProposed[] = "OziExp.exe";
constexpr char kWaypointFilesProposed[] = "*.wpt;*.gpx";

}  // namespace

CParamMisc::CParamMisc(const SheetServices& services, QWidget* parent)
    : PreferencePage(parent), services_(services) {
  auto* left = new QVBoxLayout();
  left->addWidget(MakeOziBox());
  left->addWidget(MakeImageBox());
  left->addWidget(MakeWaypointBox());
  left->addStretch();
  auto* right = new QVBoxLayout();
  right->addWidget(MakeStatisticsBox());
  usUnits_ = new QCheckBox(tr("Utiliza metrica US (ft/mi)"), this);
  right->addWidget(usUnits_);
  // A click, not the values shown, warns.
  connect(usUnits_, &QCheckBox::clicked, this, &CParamMisc::WarnOfUsUnits);
  right->addWidget(MakeAltitudeBox());
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  // Equal stretch factors give the two columns equal shares of the width.
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
}

// Number is deduced from the member pointer, so one function serves every numeric type a member
// has.
template <typename Number>
NumberEdit* CParamMisc::AddNumberRow(QGridLayout* grid, const QString& before, Number P::*member,
                                     const QString& after, int tooltipId) {
  QWidget* box = grid->parentWidget();
  auto* edit = new NumberEdit(RangeOf(member), services_, box);
  // A tooltipId of 0 means the edit gets no tooltip.
  if (tooltipId != 0) edit->setToolTip(TableText(tooltipId));
  const int row = grid->rowCount();
  auto* label = new QLabel(before, box);
  // Long labels wrap instead of widening the box; the unit label after the edit wraps too.
  label->setWordWrap(true);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  auto* unit = new QLabel(after, box);
  unit->setWordWrap(true);
  grid->addWidget(unit, row, 2);
  return edit;
}

// The returned layout has no parent; the caller's addLayout on its grid takes it over.
QLayout* CParamMisc::MakeFileRow(QLineEdit* edit, const QString& proposed) {
  auto* button = new QPushButton(tr("Buscar"), edit->parentWidget());
  // Captures the edit and the proposed name by value; a cancelled dialog leaves the edit's text
  // unchanged.
  connect(button, &QPushButton::clicked, this, [this, edit, proposed] {
    if (const auto file = AskOpenFile(window(), proposed)) {
      edit->setText(QString::fromStdString(file->string()));
    }
  });
  auto* row = new QHBoxLayout();
  row->addWidget(edit, 1);
  row->addWidget(button);
  return row;
}

QWidget* CParamMisc::MakeOziBox() {
  auto* box = new QGroupBox(tr("Ozi"), this);
  auto* grid = new QGridLayout(box);
  clockOffset_ = AddNumberRow(grid, tr("Desfase horario GPS - Cámara"), &P::correccioTemps,
                              tr("segundos, se suma a la fecha de las fotos"));
  oziPath_ = new QLineEdit(box);
  // The label takes one row and the path field the row below across every column, so the path gets
  // the box's full width.
  const int oziRow = grid->rowCount();
  grid->addWidget(new QLabel(tr("Ejecutable de Ozi"), box), oziRow, 0);
  grid->addLayout(MakeFileRow(oziPath_, QString::fromLatin1(kOziProposed)), oziRow + 1, 0, 1, -1);
  piecePoints_ = AddNumberRow(grid, tr("Enviar al Ozi tracks partidos con"), &P::puntsPerTrack,
                              tr("puntos cada uno"), kPiecePointsTipId);
  grid->setColumnStretch(0, 1);
  return box;
}

QWidget* CParamMisc::MakeImageBox() {
  auto* box = new QGroupBox(tr("Imagen"), this);
  fixedSize_ = new QCheckBox(tr("Imagen de tamaño fijo"), box);
  width_ = new NumberEdit(RangeOf(&P::ample), services_, box);
  height_ = new NumberEdit(RangeOf(&P::alt), services_, box);
  auto* row = new QHBoxLayout(box);
  row->addWidget(fixedSize_);
  row->addWidget(new QLabel(tr("X"), box));
  row->addWidget(width_);
  row->addWidget(new QLabel(tr("Y"), box));
  row->addWidget(height_);
  row->addStretch();
  // Width and height are enabled only while the fixed size is checked.
  EnableWhileChecked(fixedSize_, width_);
  EnableWhileChecked(fixedSize_, height_);
  return box;
}

QWidget* CParamMisc::MakeStatisticsBox() {
  auto* box = new QGroupBox(tr("Estadisticas"), this);
  auto* grid = new QGridLayout(box);
  gradientSpan_ = AddNumberRow(grid, tr("Pendientes máximas durante al menos"),
                               &P::distanciaMinimaPendent, tr("metros"), kGradientSpanTipId);
  speedWindow_ = AddNumberRow(grid, tr("Velocidad máxima durante al menos"),
                              &P::tempsVelocitatMaxima, tr("segundos"), kSpeedWindowTipId);
  stopSpeed_ = AddNumberRow(grid, tr("Parado cuando la velocidad es menor de"),
                            &P::velocitatMaximaParat, tr("km/h"), kStopSpeedTipId);
  altitudeFilter_ = AddNumberRow(grid, tr("No acumular variaciones de alturas menores de"),
                                 &P::filtreAltures, tr("m"));
  depth_ = new QCheckBox(tr("profundidad"), box);
  const int depthRow = grid->rowCount();
  grid->addWidget(new QLabel(tr("Alturas como"), box), depthRow, 0);
  // The check spans columns 1 and 2, under the edits and units of the rows above.
  grid->addWidget(depth_, depthRow, 1, 1, 2);
  grid->setColumnStretch(0, 1);
  return box;
}

QWidget* CParamMisc::MakeWaypointBox() {
  auto* box = new QGroupBox(tr("Waypoints"), this);
  auto* grid = new QGridLayout(box);
  nearbyOnly_ = new QCheckBox(tr("Solo importar wpts cercanos"), box);
  // The check takes row 0, so AddNumberRow puts the distance on row 1.
  grid->addWidget(nearbyOnly_, 0, 0, 1, -1);
  waypointDistance_ = AddNumberRow(grid, tr("Importar wpts máximo a esta distancia"),
                                   &P::maximaDistanciaWpt, tr("metros"));
  autoWaypoints_ = new QCheckBox(tr("Cargar waypoints automaticamente con cada track"), box);
  autoWaypointFile_ = new QLineEdit(box);
  onlyWithoutWaypoints_ = new QCheckBox(tr("Solo si el track no contiene Wpts"), box);
  // Read once: the check, the file row and the second check then take this row and the two after
  // it.
  const int row = grid->rowCount();
  grid->addWidget(autoWaypoints_, row, 0, 1, -1);
  grid->addLayout(MakeFileRow(autoWaypointFile_, QString::fromLatin1(kWaypointFilesProposed)),
                  row + 1, 0, 1, -1);
  grid->addWidget(onlyWithoutWaypoints_, row + 2, 0, 1, -1);
  grid->setColumnStretch(0, 1);
  // Only the file field follows the check; "Solo si el track no contiene Wpts" stays enabled.
  EnableWhileChecked(autoWaypoints_, autoWaypointFile_);
  return box;
}

// Puts the label above the field, both in column 0, so each call takes two rows.
void CParamMisc::AddRow(QGridLayout* grid, const QString& label, QWidget* field) {
  // Wide enough for a host with its scheme and port ("https://api.example.org:8080").
  constexpr int kFieldCharacters = 30;
  // Average character width times 30, so the minimum width follows the font in use.
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldCharacters);
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(label, grid->parentWidget()), row, 0);
  // Filling row + 1 makes rowCount on the next call land below this field.
  grid->addWidget(field, row + 1, 0);
}

QWidget* CParamMisc::MakeAltitudeBox() {
  auto* box = new QGroupBox(tr("Alturas"), this);
  auto* grid = new QGridLayout(box);
  tileFolder_ = new QLineEdit(box);
  auto* browse = new QPushButton(tr("Buscar"), box);
  connect(browse, &QPushButton::clicked, this, [this] {
    if (const auto folder = AskFolder(window())) {
      tileFolder_->setText(QString::fromStdString(folder->string()));
    }
  });
  // The folder edit and its button are wrapped in one widget so AddRow can size and place them
  // like the plain line edits; zero margins keep them aligned with those edits.
  auto* folderRow = new QWidget(box);
  auto* folderLayout = new QHBoxLayout(folderRow);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  folderLayout->addWidget(tileFolder_, 1);
  folderLayout->addWidget(browse);
  AddRow(grid, tr("Carpeta de teselas"), folderRow);
  elevationHost_ = new QLineEdit(box);
  AddRow(grid, tr("Servidor de alturas"), elevationHost_);
  elevationUser_ = new QLineEdit(box);
  AddRow(grid, tr("Usuario del servidor"), elevationUser_);
  difficultyHost_ = new QLineEdit(box);
  difficultyHost_->setPlaceholderText(tr("sin servidor: [IB] muestra Err."));
  AddRow(grid, tr("Servidor del índice IBP"), difficultyHost_);
  return box;
}

void CParamMisc::WarnOfUsUnits(bool on) {
  // Turning the option off shows nothing.
  if (on) services_.inform(window(), TableText(kUsUnitsWarningId));
}

void CParamMisc::Show(const PreferenceValues& values) {
  clockOffset_->SetValue(values.correccioTemps);
  oziPath_->setText(QString::fromStdString(values.pathOzi));
  piecePoints_->SetValue(values.puntsPerTrack);
  fixedSize_->setChecked(values.tamanyFixe);
  width_->SetValue(values.ample);
  height_->SetValue(values.alt);
  gradientSpan_->SetValue(values.distanciaMinimaPendent);
  speedWindow_->SetValue(values.tempsVelocitatMaxima);
  stopSpeed_->SetValue(values.velocitatMaximaParat);
  altitudeFilter_->SetValue(values.filtreAltures);
  depth_->setChecked(values.alturaComProfunditat);
  nearbyOnly_->setChecked(values.solsImportaWptsProxims);
  waypointDistance_->SetValue(values.maximaDistanciaWpt);
  autoWaypoints_->setChecked(values.autoWaypoints);
  autoWaypointFile_->setText(QString::fromStdString(values.waypointsAutoFile));
  onlyWithoutWaypoints_->setChecked(values.importaSiNoWpts);
  usUnits_->setChecked(values.metricaUS);
  tileFolder_->setText(QString::fromStdString(values.carpetaAlturas));
  elevationHost_->setText(QString::fromStdString(values.servidorAlturas));
  elevationUser_->setText(QString::fromStdString(values.usuariAlturas));
  difficultyHost_->setText(QString::fromStdString(values.servidorIBP));
}

bool CParamMisc::Take(PreferenceValues& values) {
  // The chain stops at the first refused edit; numbers taken before it are already in `values`,
  // and the checks and texts are written only when all nine numbers pass.
  if (!clockOffset_->Take(values.correccioTemps) || !piecePoints_->Take(values.puntsPerTrack) ||
      !width_->Take(values.ample) || !height_->Take(values.alt) ||
      !gradientSpan_->Take(values.distanciaMinimaPendent) ||
      !speedWindow_->Take(values.tempsVelocitatMaxima) ||
      !stopSpeed_->Take(values.velocitatMaximaParat) ||
      !altitudeFilter_->Take(values.filtreAltures) ||
      !waypointDistance_->Take(values.maximaDistanciaWpt)) {
    return false;
  }
  values.pathOzi = oziPath_->text().toStdString();
  values.tamanyFixe = fixedSize_->isChecked();
  values.alturaComProfunditat = depth_->isChecked();
  values.solsImportaWptsProxims = nearbyOnly_->isChecked();
  values.autoWaypoints = autoWaypoints_->isChecked();
  values.waypointsAutoFile = autoWaypointFile_->text().toStdString();
  values.importaSiNoWpts = onlyWithoutWaypoints_->isChecked();
  values.metricaUS = usUnits_->isChecked();
  values.carpetaAlturas = tileFolder_->text().toStdString();
  // The two server texts and the user name are trimmed; the Ozi path, the waypoint file and the
  // tile folder are stored as typed.
  values.servidorAlturas = elevationHost_->text().trimmed().toStdString();
  values.usuariAlturas = elevationUser_->text().trimmed().toStdString();
  values.servidorIBP = difficultyHost_->text().trimmed().toStdString();
  return true;
}

}  // namespace tessaro
