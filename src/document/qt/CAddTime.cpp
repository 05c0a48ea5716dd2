/*
 * A dialog over an AddTimeForm held by reference. Each edit writes its field into the form; except
 * for the start date, ShowForm then writes every field back from the form, so values it recomputes
 * appear. The showing_ flag keeps the change signals that ShowForm itself triggers from writing
 * back into the form. Añadir hands the form to apply_, and the dialog closes only when that
 * returns true.
 */
#include "document/qt/CAddTime.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "base/NumberText.h"

namespace tessaro {
namespace {

constexpr int kSpeedDecimals = 2;

}  // namespace

CAddTime::CAddTime(AddTimeForm& form, std::function<bool(const AddTimeForm&)> apply,
                   QWidget* parent)
    : QDialog(parent),
      form_(form),
      apply_(std::move(apply)),
      startDate_(new QDateEdit(this)),
      startTime_(new QTimeEdit(this)),
      end_(new QDateTimeEdit(this)),
      speed_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Añadir tiempo al track"));
  startDate_->setCalendarPopup(true);
  startTime_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  end_->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  auto* speedRow = new QHBoxLayout;
  speedRow->addWidget(speed_);
  speedRow->addWidget(new QLabel(QStringLiteral("km/h"), this));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("Añadir"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Salir"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &CAddTime::Add);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Fecha inicial"), startDate_);
  layout->addRow(QStringLiteral("Hora inicial"), startTime_);
  layout->addRow(QStringLiteral("Hora final"), end_);
  layout->addRow(QStringLiteral("Velocidad Media"), speedRow);
  layout->addRow(buttons);
  // Filled before the signals are connected, so the first fill changes nothing in the form.
  ShowForm();
  connect(startDate_, &QDateEdit::dateChanged, this, &CAddTime::TakeStartDate);
  connect(startTime_, &QTimeEdit::timeChanged, this, &CAddTime::TakeStartTime);
  connect(end_, &QDateTimeEdit::dateTimeChanged, this, &CAddTime::TakeEnd);
  // textEdited fires only on typing, not on setText, so ShowForm cannot trigger it.
  connect(speed_, &QLineEdit::textEdited, this, &CAddTime::TakeSpeed);
}

void CAddTime::ShowForm() {
  showing_ = true;
  const CivilTime& start = form_.Start();
  startDate_->setDate(QDate(start.year, start.month, start.day));
  startTime_->setTime(QTime(start.hour, start.minute, start.second));
  end_->setDateTime(QDateTime::fromSecsSinceEpoch(form_.End()));
  // Left alone while it has focus, so a speed being typed is not rewritten under the cursor;
  // otherwise shown with two decimals.
  if (!speed_->hasFocus()) speed_->setText(QString::fromStdString(FormatFixed(form_.Speed(), kSpeedDecimals)));
  showing_ = false;
}

void CAddTime::TakeStartDate() {
  if (showing_) return;
  const QDate date = startDate_->date();
  form_.SetStartDate(date.year(), date.month(), date.day());
}

void CAddTime::TakeStartTime() {
  if (showing_) return;
  const QTime time = startTime_->time();
  form_.SetStartTime(time.hour(), time.minute(), time.second());
  ShowForm();
}

void CAddTime::TakeEnd() {
  if (showing_) return;
  form_.SetEnd(end_->dateTime().toSecsSinceEpoch());
  ShowForm();
}

void CAddTime::TakeSpeed() {
  if (showing_) return;
  // Text that is no number becomes NaN, which the form then receives as the speed.
  form_.SetSpeed(ParseDoubleOrNaN(speed_->text().toStdString()));
  ShowForm();
}

void CAddTime::Add() {
  if (apply_(form_)) accept();
}

}  // namespace tessaro
