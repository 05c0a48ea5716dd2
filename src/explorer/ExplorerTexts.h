#pragma once
// Texts the explorer and the batch conversion say about files.

#include <string_view>

namespace tessaro {

// String-table numbers.
inline constexpr int kCannotOpenMessage = 62461;    // "No puedo abrir el fichero"
inline constexpr int kUnknownTypeMessage = 62463;   // "Tipo de fichero no reconocido"
inline constexpr int kChooseFolderMessage = 62489;  // "Selecciona directorio"

inline constexpr std::string_view kCannotWriteText = "No puedo escribir el fichero";

}  // namespace tessaro
