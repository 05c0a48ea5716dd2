/*
 * Holds a line edit to one range. SetValue shows a number, Value parses and checks the text, and
 * each Take stores an accepted number or calls Refuse, which warns through the sheet's services
 * and gives the edit the focus again.
 */
#include "settings/qt/NumberEdit.h"

#include <charconv>
#include <string>

namespace tessaro {
namespace {

// Wide enough for seven digits, so the edits line up on every page.
constexpr int kEditCharacters = 9;

template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and must consume the whole text. "1,8" stops at the comma and,
  // as a whole number, "1.8" stops at the point, so both are refused, as is a value too large for
  // Number.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

NumberEdit::NumberEdit(const NumberRange& range, const SheetServices& services, QWidget* parent)
    : QLineEdit(parent), range_(range), services_(services) {
  // The width is nine digit widths plus two line heights for the frame and margins.
  setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * kEditCharacters +
                  2 * fontMetrics().height());
}

void NumberEdit::SetValue(double value) {
  // Whole-number ranges cut any fraction toward zero, so 7.9 shows as 7.
  setText(QString::fromStdString(range_.wholeNumbers ? std::to_string(static_cast<long long>(value))
                                                     : NumberText(value)));
}

std::optional<double> NumberEdit::Value() const {
  // Spaces around the number are trimmed; from_chars itself refuses a leading '+'.
  const std::string typed = text().trimmed().toStdString();
  std::optional<double> value;
  if (range_.wholeNumbers) {
    if (const auto whole = ParseWhole<long long>(typed)) value = static_cast<double>(*whole);
  } else {
    value = ParseWhole<double>(typed);
  }
  if (!value || !range_.Contains(*value)) return std::nullopt;
  return value;
}

bool NumberEdit::Take(int& target) {
  const std::optional<double> value = Value();
  if (!value) return Refuse();
  // The cast cuts toward zero, so 2.7 becomes 2 when the range allows fractions.
  target = static_cast<int>(*value);
  return true;
}

bool NumberEdit::Take(double& target) {
  const std::optional<double> value = Value();
  if (!value) return Refuse();
  target = *value;
  return true;
}

bool NumberEdit::Refuse() {
  const QString lowest = QString::fromStdString(NumberText(range_.lowest));
  const QString highest = QString::fromStdString(NumberText(range_.highest));
  services_.warn(window(),
                 range_.wholeNumbers
                     ? tr("Introduzca un número entero entre %1 y %2.").arg(lowest, highest)
                     : tr("Introduzca un número entre %1 y %2.").arg(lowest, highest));
  // Selecting the text lets the user type the corrected number over it.
  setFocus();
  selectAll();
  return false;
}

}  // namespace tessaro
