#pragma once
// The two one-shot commands over a whole folder: listing a track library as the explorer's
// "Exportar datos" text, and converting every track of a folder.

#include <ostream>

#include "app/CPersonalCommandLine.h"

namespace tessaro {

struct CommandLineServices;

// --library DIR: scans with the explorer's rules (its caches read and written unless
// --no-cache) and prints the export text on `out`; progress on `err` when `showProgress`.
// 0, or 2 for a wrong type list.
int ListLibrary(const CPersonalCommandLine& line, std::ostream& out, std::ostream& err,
                bool showProgress);

// --batch DIR --from TYPES --to TYPES: converts every file found, says one line on `err` per
// failure and the summary on `out`; 1 when any file failed, 2 for wrong type lists.
int ConvertFolder(const CPersonalCommandLine& line, const CommandLineServices& services,
                  std::ostream& out, std::ostream& err);

}  // namespace tessaro
