#pragma once
// Texts that more than one group of the document's commands shows.

namespace tessaro {

inline constexpr int kNeedsTimeMessage = 62457;  // string table: the track needs times
inline constexpr const char* kCannotWriteMessage = "No puedo escribir el fichero %s";
// The same, where the file is named apart (the route sheet's "file: text" reports).
inline constexpr const char* kCannotWriteText = "No puedo escribir el fichero";

}  // namespace tessaro
