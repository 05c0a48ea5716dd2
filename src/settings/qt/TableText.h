#pragma once
// Numbered texts of the string table as the widgets show them.

#include <QString>

#include "settings/StringTable.h"

namespace tessaro {

inline QString TableText(int id) { return QString::fromStdString(LoadString(id)); }

}  // namespace tessaro
