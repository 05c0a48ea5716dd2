#pragma once
// What the preference sheet asks of the program around it: message boxes and the font
// chooser (fonts become records through the view's font code, a layer above this one). Tests
// replace them, so no modal box waits for a click.

#include <functional>
#include <optional>

#include "settings/LogFontW.h"

class QString;
class QWidget;

namespace tessaro {

struct SheetServices {
  // A warning box over `parent`.
  std::function<void(QWidget* parent, const QString& text)> warn;
  // An information box over `parent`.
  std::function<void(QWidget* parent, const QString& text)> inform;
  // The font chooser started at `current`; none when the user cancels.
  std::function<std::optional<LogFontW>(QWidget* parent, const LogFontW& current)> chooseFont;
};

}  // namespace tessaro
