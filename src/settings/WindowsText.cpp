/*
 * Reads a file's bytes whole, keeps them when they are valid UTF-8 and converts them from
 * Windows-1252 otherwise; writing converts to Windows-1252 and replaces the file atomically.
 */
#include "settings/WindowsText.h"

#include "base/AtomicFile.h"
#include "base/CodePage.h"
#include "base/ReadOnlyFile.h"

namespace tessaro {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> ReadWindowsText(const std::filesystem::path& file) {
  ReadOnlyFile in(file);
  if (!in.IsOpen()) return std::nullopt;
  std::string bytes(in.Size(), '\0');
  const std::optional<std::size_t> read = in.Read(bytes.data(), bytes.size());
  if (!read) return std::nullopt;
  // Trimmed to the count Read reports, in case fewer bytes arrive than Size announced.
  bytes.resize(*read);
  if (!IsValidUtf8(bytes)) {
    std::string utf8;
    AppendWindows1252AsUtf8(bytes, utf8);
    return utf8;
  }
  // Checked after validation, so only text taken as UTF-8 loses the mark.
  if (bytes.starts_with(kUtf8Bom)) bytes.erase(0, kUtf8Bom.size());
  return bytes;
}

bool WriteWindowsText(const std::filesystem::path& file, std::string_view utf8) {
  std::string bytes;
  AppendUtf8AsWindows1252(utf8, kWindows1252DefaultChar, bytes);
  return WriteFileAtomically(file, bytes);
}

}  // namespace tessaro
