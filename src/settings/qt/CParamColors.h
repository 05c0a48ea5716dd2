#pragma once
// The page "Colores / Fuentes": the four colours with their swatches and choosers, the
// transparent background, the three fonts and the fixed font size.

#include <array>
#include <deque>
#include <optional>

#include "settings/qt/PreferencePage.h"
#include "settings/qt/SheetServices.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace tessaro {

class NumberEdit;

class CParamColors : public PreferencePage {
  Q_OBJECT

 public:
  CParamColors(const SheetServices& services, QWidget* parent = nullptr);

  void Show(const PreferenceValues& values) override;
  bool Take(PreferenceValues& values) override;

 private:
  // One colour: its R, G and B edits and its swatch.
  struct ColourRow {
    Rgb PreferenceValues::*member;
    std::array<NumberEdit*, 3> components;
    QLabel* swatch;
  };
  // One font: edited only through its chooser, so it lives here between choices.
  struct FontChoice {
    LogFontW PreferenceValues::*member;
    LogFontW font;
  };

  void AddColourRow(QGridLayout* grid, const QString& label, Rgb PreferenceValues::*member);
  void AddFontButton(QVBoxLayout* column, const QString& label, LogFontW PreferenceValues::*member);
  // The colour the edits show; none while a component is not a number from 0 to 255.
  static std::optional<Rgb> ShownColour(const ColourRow& row);
  static void ShowColour(ColourRow& row, Rgb colour);
  // The colour the edits show, refusing a component as NumberEdit::Take does.
  static bool TakeColour(const ColourRow& row, Rgb& colour);
  static void PaintSwatch(const ColourRow& row);
  void ChooseColour(ColourRow& row);

  const SheetServices& services_;
  // Deques: the buttons' handlers hold on to their rows.
  std::deque<ColourRow> colours_;
  std::deque<FontChoice> fonts_;
  QCheckBox* transparent_;
  QCheckBox* fixedFontSize_;
};

}  // namespace tessaro
