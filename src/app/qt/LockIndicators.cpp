/*
 * Keeps three status-bar labels in step with the keyboard's lock keys. The constructor adds the
 * labels, shows the current state and installs an application-wide event filter. On each key
 * press, key release or application activation, the filter reads the locks again through
 * ReadKeyboardLocks and Show rewrites the labels.
 */
#include "app/qt/LockIndicators.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace tessaro {
namespace {

// The names the panes show, caps first; each pane is as wide as its name, on or off.
std::array<QString, 3> LockNames() {
  return {LockIndicators::tr("MAY"), LockIndicators::tr("NUM"), LockIndicators::tr("DES")};
}

}  // namespace

LockIndicators::LockIndicators(QStatusBar* bar) : QObject(bar) {
  const std::array<QString, 3> names = LockNames();
  for (size_t i = 0; i < panes_.size(); ++i) {
    panes_[i] = new QLabel(bar);
    panes_[i]->setAlignment(Qt::AlignCenter);
    // The minimum width is set from the name plus two spaces, so the bar does not shift when a
    // lock turns on and the label gains text.
    panes_[i]->setMinimumWidth(panes_[i]->fontMetrics().horizontalAdvance(names[i] + "  "));
    bar->addPermanentWidget(panes_[i]);
  }
  // When the platform cannot report the locks, the panes stay blank.
  if (const auto locks = ReadKeyboardLocks()) Show(*locks);
  // The filter sits on the whole application, so keys typed in any window, dialogs included,
  // refresh the panes.
  qApp->installEventFilter(this);
}

void LockIndicators::Show(const KeyboardLocks& locks) {
  const std::array<bool, 3> on = {locks.caps, locks.num, locks.scroll};
  const std::array<QString, 3> names = LockNames();
  // A lock that is off shows an empty string rather than hiding the label, so the label keeps its
  // reserved width.
  for (size_t i = 0; i < panes_.size(); ++i) panes_[i]->setText(on[i] ? names[i] : QString());
}

std::array<QString, 3> LockIndicators::Texts() const {
  return {panes_[0]->text(), panes_[1]->text(), panes_[2]->text()};
}

bool LockIndicators::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
      type == QEvent::ApplicationActivate) {
    if (const auto locks = ReadKeyboardLocks()) Show(*locks);
  }
  // The filter only observes: the base class returns false, so every event goes on to its
  // receiver.
  return QObject::eventFilter(watched, event);
}

}  // namespace tessaro
