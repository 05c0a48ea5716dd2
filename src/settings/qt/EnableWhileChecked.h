#pragma once
// An edit that follows a check box: enabled only while the check is on.

#include <QCheckBox>
#include <QWidget>

namespace tessaro {

// Sets the edit's state now and on every change of the check.
inline void EnableWhileChecked(QCheckBox* check, QWidget* edit) {
  edit->setEnabled(check->isChecked());
  QObject::connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
}

}  // namespace tessaro
