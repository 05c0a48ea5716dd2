#pragma once
// The file dialogs of the preference sheet.

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace tessaro {

// A save dialog proposing "*.<extension>", adding the extension to a name typed without one
// and asking before overwriting; none when cancelled.
std::optional<std::filesystem::path> AskSaveFile(QWidget* parent, const QString& extension);

// An open dialog for an existing file proposing `proposed` (a name or patterns such as
// "*.wpt;*.gpx"); none when cancelled.
std::optional<std::filesystem::path> AskOpenFile(QWidget* parent, const QString& proposed);

// A dialog for an existing folder; none when cancelled.
std::optional<std::filesystem::path> AskFolder(QWidget* parent);

}  // namespace tessaro
