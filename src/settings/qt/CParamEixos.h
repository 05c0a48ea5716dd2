#pragma once
// The page "Ejes \ Misc": fixed altitude range, fixed distance, tick steps, grid lines, the
// route sheet's map server and the 3D distance.

#include "settings/qt/PreferencePage.h"
#include "settings/qt/SheetServices.h"

class QCheckBox;
class QLineEdit;

namespace tessaro {

class NumberEdit;

class CParamEixos : public PreferencePage {
  Q_OBJECT

 public:
  CParamEixos(const SheetServices& services, QWidget* parent = nullptr);

  void Show(const PreferenceValues& values) override;
  bool Take(PreferenceValues& values) override;

 private:
  QWidget* MakeYAxisBox();
  QWidget* MakeXAxisBox();
  QWidget* MakeMapServerBox();

  const SheetServices& services_;
  QCheckBox* fixTop_;
  NumberEdit* top_;
  QCheckBox* fixBottom_;
  NumberEdit* bottom_;
  QCheckBox* fixYStep_;
  NumberEdit* yStep_;
  QCheckBox* horizontalLines_;
  QCheckBox* fixDistance_;
  NumberEdit* distance_;
  QCheckBox* fixXStep_;
  NumberEdit* xStep_;
  QCheckBox* verticalLines_;
  QLineEdit* wmsServer_;
  QLineEdit* wmsLayer_;
  QCheckBox* distance3D_;
};

}  // namespace tessaro
