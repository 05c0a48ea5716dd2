/*
 * Tests the document module's Qt dialogs by driving their widgets directly: the information list,
 * the marker-step dialog with its unit buttons, the add-time dialog whose end, speed and start
 * fields stay in step with an AddTimeForm, and the modal step dialog that QtDocumentDialogs opens.
 * Modal dialogs are answered from a zero-delay timer that fires once the dialog's own event loop
 * is running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <cmath>
#include <functional>

#include "base/LocalTime.h"
#include "document/qt/CAddTime.h"
#include "document/qt/CInfoDialog.h"
#include "document/qt/CPuntsKm.h"
#include "document/qt/QtDocumentDialogs.h"

namespace tessaro {
namespace {

TEST(CInfoDialog, ShowsOneRowPerLine) {
  CInfoDialog dialog({"Make=Acme", "Model=Trail 7"});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Información"));
  ASSERT_EQ(dialog.List()->count(), 2);
  EXPECT_EQ(dialog.List()->item(1)->text(), QStringLiteral("Model=Trail 7"));
}

TEST(CPuntsKm, ReadsTheStepWithAFullStopAndItsUnit) {
  CPuntsKm dialog;
  EXPECT_EQ(dialog.Step().step, 0);
  EXPECT_EQ(dialog.Step().unit, MarkerStepUnit::kKilometres);
  dialog.StepEdit()->setText(QStringLiteral("1.5"));
  dialog.MinutesButton()->setChecked(true);
  EXPECT_EQ(dialog.Step().step, 1.5);
  EXPECT_EQ(dialog.Step().unit, MarkerStepUnit::kMinutes);
  dialog.StepEdit()->setText(QStringLiteral("cada uno"));
  // Text that does not parse gives NaN, where the empty edit above gave 0.
  EXPECT_TRUE(std::isnan(dialog.Step().step));
}

TEST(CAddTime, FieldsFollowTheFormAndAddClosesOnlyWhenApplied) {
  const std::int64_t start = *LocalSeconds({2024, 5, 6, 10, 0, 0});
  // With 25000 the end starts 9000 s after the start and speed reads "10.00": 25 km over 2.5 h is
  // 10 km/h.
  AddTimeForm form(25000, start);
  int applied = 0;
  bool accept = false;
  CAddTime dialog(form, [&](const AddTimeForm&) { ++applied; return accept; });
  EXPECT_EQ(dialog.End()->dateTime().toSecsSinceEpoch(), start + 9000);
  EXPECT_EQ(dialog.Speed()->text(), QStringLiteral("10.00"));
  dialog.Speed()->setText(QStringLiteral("25"));
  // setText does not emit textEdited, so the test emits it to act as typing; 25 km at 25 km/h ends
  // one hour after the start.
  emit dialog.Speed()->textEdited(QStringLiteral("25"));
  EXPECT_EQ(form.End(), start + 3600);
  EXPECT_EQ(dialog.End()->dateTime().toSecsSinceEpoch(), start + 3600);
  // Setting the end to five hours after the start recomputes the speed: 25 km over 5 h gives 5.
  dialog.End()->setDateTime(QDateTime::fromSecsSinceEpoch(start + 5 * 3600));
  EXPECT_DOUBLE_EQ(form.Speed(), 5);
  EXPECT_EQ(dialog.Speed()->text(), QStringLiteral("5.00"));
  // Moving the start an hour later keeps the five-hour duration, so the end lands six hours after
  // the old start.
  dialog.StartTime()->setTime(QTime(11, 0, 0));
  EXPECT_EQ(form.End(), start + 6 * 3600);
  // The callback returns false, so the dialog stays unaccepted; only a true answer accepts it.
  dialog.Add();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  accept = true;
  dialog.Add();
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Runs `answer` on the step dialog once it is shown.
void WhenStepDialogShows(const std::function<void(CPuntsKm&)>& answer) {
  // The zero-delay timer fires inside the modal dialog's event loop, after it is shown, so
  // activeModalWidget is that dialog; a failed ASSERT only leaves the lambda.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<CPuntsKm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

TEST(QtDocumentDialogs, StepDialogShowsAgainTheStepLastAccepted) {
  QtDocumentDialogs dialogs;
  WhenStepDialogShows([](CPuntsKm& dialog) {
    dialog.StepEdit()->setText(QStringLiteral("0.05"));
    dialog.MinutesButton()->setChecked(true);
    dialog.accept();
  });
  // The first call accepts 0.05 in minutes; the second checks that the dialog opens with those
  // values and that rejecting it gives no value.
  ASSERT_TRUE(dialogs.AskMarkerStep().has_value());
  QString shown;
  bool inMinutes = false;
  WhenStepDialogShows([&](CPuntsKm& dialog) {
    shown = dialog.StepEdit()->text();
    inMinutes = dialog.MinutesButton()->isChecked();
    dialog.reject();
  });
  EXPECT_FALSE(dialogs.AskMarkerStep().has_value());
  EXPECT_EQ(shown, QStringLiteral("0.05"));
  EXPECT_TRUE(inMinutes);
}

}  // namespace
}  // namespace tessaro
