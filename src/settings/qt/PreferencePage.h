#pragma once
// One page of the preference sheet: it shows its part of the working copy and takes it back
// when it is left or the sheet is accepted.

#include <QWidget>

#include "settings/PreferenceValues.h"

namespace tessaro {

class PreferencePage : public QWidget {
 public:
  using QWidget::QWidget;

  // Fills the fields from `values` and sets the enabling of the edits that follow a check.
  virtual void Show(const PreferenceValues& values) = 0;
  // Takes the fields into `values`; false, with the first refused field said and focused and
  // `values` partly taken, when a number is refused.
  virtual bool Take(PreferenceValues& values) = 0;
};

}  // namespace tessaro
