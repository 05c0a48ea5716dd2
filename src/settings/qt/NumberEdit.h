#pragma once
// An edit for one number of the preference sheet, bounded by its row's range. The number
// is read in the C locale ("1.8", whatever the desktop's language); a text that is not a
// number within the range is refused with a message and the edit keeps the focus.

#include <QLineEdit>

#include "settings/PreferenceFields.h"
#include "settings/qt/SheetServices.h"

namespace tessaro {

class NumberEdit : public QLineEdit {
  Q_OBJECT

 public:
  NumberEdit(const NumberRange& range, const SheetServices& services, QWidget* parent = nullptr);

  void SetValue(double value);
  // The number typed; none when it is not a number within the range.
  std::optional<double> Value() const;

  // Stores the number typed in `target`; when it is refused, says the range, gives the edit
  // the focus with its text selected, leaves `target` as it was and returns false.
  bool Take(int& target);
  bool Take(double& target);

 private:
  bool Refuse();

  const NumberRange range_;
  const SheetServices& services_;
};

}  // namespace tessaro
