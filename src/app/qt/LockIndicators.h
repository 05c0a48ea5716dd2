#pragma once
// The status bar's lock indicators: the caps, num and scroll lock keys, each named while its
// lock is on and blank while off, read again whenever a key goes up or down or the program
// comes back to the front.

#include <QObject>
#include <array>

#include "app/qt/KeyboardLocks.h"

class QLabel;
class QStatusBar;

namespace tessaro {

class LockIndicators : public QObject {
  Q_OBJECT

 public:
  // Adds the three panes at the right of `bar`.
  explicit LockIndicators(QStatusBar* bar);

  void Show(const KeyboardLocks& locks);
  // The panes' texts, caps first (tests).
  std::array<QString, 3> Texts() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLabel*, 3> panes_{};
};

}  // namespace tessaro
