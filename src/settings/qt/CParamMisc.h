#pragma once
// The page "Otros": photo clock offset, OziExplorer, pieces of exported tracks, fixed image
// size, the statistics filters, waypoint import, US units, and where altitudes come from
// (the tile folder, the web services).

#include "settings/qt/PreferencePage.h"
#include "settings/qt/SheetServices.h"

class QCheckBox;
class QGridLayout;
class QLayout;
class QLineEdit;

namespace tessaro {

class NumberEdit;

class CParamMisc : public PreferencePage {
  Q_OBJECT

 public:
  CParamMisc(const SheetServices& services, QWidget* parent = nullptr);

  void Show(const PreferenceValues& values) override;
  bool Take(PreferenceValues& values) override;

 private:
  QWidget* MakeOziBox();
  QWidget* MakeImageBox();
  QWidget* MakeStatisticsBox();
  QWidget* MakeWaypointBox();
  QWidget* MakeAltitudeBox();
  // `label`, then `field` below it, at the end of `grid`.
  static void AddRow(QGridLayout* grid, const QString& label, QWidget* field);
  // A row of `grid`: `before`, the edit for `member`, `after`, the edit's tooltip from the
  // string table when `tooltipId` is not 0.
  template <typename Number>
  NumberEdit* AddNumberRow(QGridLayout* grid, const QString& before,
                           Number PreferenceValues::*member, const QString& after,
                           int tooltipId = 0);
  // `edit` and its "Buscar" button, which fills it with a file chosen from those `proposed`.
  QLayout* MakeFileRow(QLineEdit* edit, const QString& proposed);
  void WarnOfUsUnits(bool on);

  const SheetServices& services_;
  NumberEdit* clockOffset_;
  QLineEdit* oziPath_;
  NumberEdit* piecePoints_;
  QCheckBox* fixedSize_;
  NumberEdit* width_;
  NumberEdit* height_;
  NumberEdit* gradientSpan_;
  NumberEdit* speedWindow_;
  NumberEdit* stopSpeed_;
  NumberEdit* altitudeFilter_;
  QCheckBox* depth_;
  QCheckBox* nearbyOnly_;
  NumberEdit* waypointDistance_;
  QCheckBox* autoWaypoints_;
  QLineEdit* autoWaypointFile_;
  QCheckBox* onlyWithoutWaypoints_;
  QCheckBox* usUnits_;
  QLineEdit* tileFolder_;
  QLineEdit* elevationHost_;
  QLineEdit* elevationUser_;
  QLineEdit* difficultyHost_;
};

}  // namespace tessaro
