#pragma once
// The "Insercción de wpts" dialog: a marker every so many kilometres or minutes.

#include <QDialog>

#include "document/DocumentDialogs.h"

class QLineEdit;
class QRadioButton;

namespace tessaro {

class CPuntsKm : public QDialog {
  Q_OBJECT

 public:
  explicit CPuntsKm(QWidget* parent = nullptr);

  // The step as typed, read with a full stop; not a number when it is none.
  MarkerStep Step() const;

  QLineEdit* StepEdit() const { return step_; }
  QRadioButton* MinutesButton() const { return minutes_; }

 private:
  QLineEdit* step_;
  QRadioButton* kilometres_;
  QRadioButton* minutes_;
};

}  // namespace tessaro
