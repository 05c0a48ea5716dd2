#pragma once
// Texts the explorer and the batch conversion say about files.

#include "document/DocumentTexts.h"  // kCannotWriteText, said of files here too

namespace tessaro {

// String-table numbers.
inline constexpr int kUnknownTypeMessage = 62463;   // "Tipo de fichero no reconocido"
inline constexpr int kChooseFolderMessage = 62489;  // "Selecciona directorio"

}  // namespace tessaro
