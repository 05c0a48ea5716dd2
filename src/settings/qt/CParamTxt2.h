#pragma once
// The page "Textos": the template lines of the statistics text with their editor and tag
// list, the body data of the calorie estimate and the waypoint labels.

#include "settings/qt/PreferencePage.h"
#include "settings/qt/SheetServices.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tessaro {

class NumberEdit;

class CParamTxt2 : public PreferencePage {
  Q_OBJECT

 public:
  CParamTxt2(const SheetServices& services, QWidget* parent = nullptr);

  void Show(const PreferenceValues& values) override;
  bool Take(PreferenceValues& values) override;

  // The line editor's actions, as its buttons run them.
  void InsertLine();
  void ModifyLine();
  void DeleteLine();
  void DeleteAllLines();
  void InsertTag();

 private:
  QWidget* MakeLinesBox();
  QWidget* MakeCaloriesBox();
  QWidget* MakeWaypointBox();
  void SaveLines();
  void LoadLines();
  std::vector<std::string> Lines() const;
  void ShowLines(const std::vector<std::string>& lines);

  const SheetServices& services_;
  QListWidget* lines_;
  QLineEdit* editor_;
  QComboBox* tags_;
  QRadioButton* woman_;
  QRadioButton* man_;
  NumberEdit* age_;
  NumberEdit* weight_;
  QComboBox* labelField_;
  QCheckBox* altitudeLabel_;
  // The choice the store held when it is neither entry of labelField_, written back as it was.
  std::string otherLabelField_;
};

}  // namespace tessaro
