#pragma once
// The "Añadir tiempo al track" dialog over an AddTimeForm: the start date and time, the end
// and the average speed, each change moving the fields that follow from it.

#include <QDialog>
#include <functional>

#include "document/AddTimeForm.h"

class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QTimeEdit;

namespace tessaro {

class CAddTime : public QDialog {
  Q_OBJECT

 public:
  // "Añadir" calls `apply`, which says whether the dialog closes.
  CAddTime(AddTimeForm& form, std::function<bool(const AddTimeForm&)> apply,
           QWidget* parent = nullptr);

  QDateEdit* StartDate() const { return startDate_; }
  QTimeEdit* StartTime() const { return startTime_; }
  QDateTimeEdit* End() const { return end_; }
  QLineEdit* Speed() const { return speed_; }
  // The "Añadir" button's work.
  void Add();

 private:
  void ShowForm();
  void TakeStartDate();
  void TakeStartTime();
  void TakeEnd();
  void TakeSpeed();

  AddTimeForm& form_;
  std::function<bool(const AddTimeForm&)> apply_;
  QDateEdit* startDate_;
  QTimeEdit* startTime_;
  QDateTimeEdit* end_;
  QLineEdit* speed_;
  bool showing_ = false;  // the fields are being filled from the form, not by the user
};

}  // namespace tessaro
