/*
 * Keeps a map of sections to typed values in memory behind mutex_. The constructor loads it
 * through ReadFile and ParseFile, and every Apply rewrites the file whole through FormatFile and
 * SaveFile. Readers copy a value out of the map under the lock. Every write path, from the
 * WriteProfile and Set overloads to a caller's batch, goes through Apply, which validates names,
 * merges the changes into a fresh read of the file and replaces the cache only after the save
 * succeeds. Each value is stored behind a marker naming its type, and the getters fall back to
 * their default when the type differs.
 */
#include "settings/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/AtomicFile.h"
#include "settings/HexText.h"
#include "base/NumberText.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr std::string_view kIntMarker = "int:";
constexpr std::string_view kTextMarker = "text:";
constexpr std::string_view kBinaryMarker = "bin:";

// Names must survive a round trip through ParseFile: '=' would split a key from its value, '[' at
// a key's start would read as a section line, and the line end is among the control characters.
// ParseFile runs the same check, so a name Apply refuses would also be dropped on load. Bytes from
// 0x80 up pass, so UTF-8 names are allowed.
bool IsValidName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '=' || c == '[' || c == ']' ||
        c == '#') {
      return false;
    }
  }
  return true;
}

// Example: a, line feed, b, backslash becomes a\nb\\; escaping the backslash itself keeps a
// literal backslash-n in a text from reading back as a line feed.
std::string EscapeText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> UnescapeText(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
      continue;
    }
    // A backslash at the very end has nothing to escape.
    if (++i == escaped.size()) return std::nullopt;
    switch (escaped[i]) {
      case '\\':
        text += '\\';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      default:
        // Any other escape fails the whole value, and ParseFile then drops the line.
        return std::nullopt;
    }
  }
  return text;
}

std::optional<SettingsStore::Value> ParseValue(std::string_view text) {
  if (text.starts_with(kIntMarker)) {
    text.remove_prefix(kIntMarker.size());
    int number = 0;
    // from_chars accepts no leading '+' or blanks and reports overflow, so "int:+5", "int: 5" and
    // numbers beyond int all fail; the pointer check refuses trailing text such as "int:12x".
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
  }
  if (text.starts_with(kTextMarker)) {
    if (auto unescaped = UnescapeText(text.substr(kTextMarker.size())))
      return std::move(*unescaped);
    return std::nullopt;
  }
  if (text.starts_with(kBinaryMarker)) {
    if (auto bytes = BytesFromHex(text.substr(kBinaryMarker.size()))) return std::move(*bytes);
  }
  // A value with no marker, or bytes BytesFromHex does not accept, is refused.
  return std::nullopt;
}

std::string FormatValue(const SettingsStore::Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return std::string(kIntMarker) + std::to_string(*number);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    return std::string(kTextMarker) + EscapeText(*text);
  }
  // Only the byte-block alternative is left once int and string are ruled out.
  return std::string(kBinaryMarker) + HexText(std::get<std::vector<std::uint8_t>>(value));
}

SettingsStore::Sections ParseFile(std::istream& in) {
  SettingsStore::Sections sections;
  SettingsStore::Section* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    // getline splits on LF; dropping a trailing CR lets CRLF files parse too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      // A section line without a closing ']' gets the empty name, which IsValidName refuses.
      const std::string name = line.ends_with(']') ? line.substr(1, line.size() - 2) : "";
      // With no valid section, current is null and key lines are skipped until the next valid
      // section line. A repeated section name merges into the first.
      current = IsValidName(name) ? &sections[name] : nullptr;
      continue;
    }
    // Only the first '=' splits, so a text value may contain '='.
    const std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    auto value = ParseValue(std::string_view(line).substr(equals + 1));
    // Assignment makes the last of repeated keys win. Nothing is trimmed, so blanks around a key
    // stay part of its name.
    if (IsValidName(key) && value) (*current)[key] = std::move(*value);
  }
  return sections;
}

// Nothing when the file cannot be opened or read to its end.
std::optional<SettingsStore::Sections> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  SettingsStore::Sections sections = ParseFile(in);
  // At the normal end of the file getline sets eof and fail; only bad marks a read error.
  if (in.bad()) return std::nullopt;
  return sections;
}

std::string FormatFile(const SettingsStore::Sections& sections) {
  std::string text;
  for (const auto& [sectionName, section] : sections) {
    // std::map iterates in byte order of the names, so the rewritten file lists sections and keys
    // sorted, and lines that did not parse are gone.
    text += '[' + sectionName + "]\n";
    for (const auto& [key, value] : section) text += key + '=' + FormatValue(value) + '\n';
  }
  return text;
}

bool SaveFile(const std::filesystem::path& file, const SettingsStore::Sections& sections) {
  std::error_code error;
  // The error_code overload does not throw and its error is not checked; the result comes from
  // WriteFileAtomically alone.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  return WriteFileAtomically(file, FormatFile(sections));
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset.
  if (const std::string_view home = Environment("HOME"); !home.empty()) return home;
  const passwd* user = ::getpwuid(::getuid());
  // With no home at all, the empty path makes the caller's path relative to the working folder,
  // starting at .config.
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

SettingsStore& SettingsStore::User() {
  // A function-local static, initialised once even when several threads call first. The path is
  // fixed then, so later changes to the environment do not move it.
  static SettingsStore store(UserSettingsPath());
  return store;
}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), sections_(ReadFile(file_).value_or(Sections())) {}

std::optional<SettingsStore::Value> SettingsStore::Find(std::string_view section,
                                                        std::string_view key) const {
  // The lock is held while the value is copied out, so an Apply on another thread cannot replace
  // sections_ midway.
  std::lock_guard lock(mutex_);
  // The std::less<> comparators let find take a string_view without building a std::string.
  const auto sectionIt = sections_.find(section);
  if (sectionIt == sections_.end()) return std::nullopt;
  const auto keyIt = sectionIt->second.find(key);
  if (keyIt == sectionIt->second.end()) return std::nullopt;
  return keyIt->second;
}

bool SettingsStore::Apply(const SettingsChanges& changes) {
  for (const SettingsChanges::Change& change : changes.List()) {
    // Checked before the lock and before any disk access, so one bad name refuses the whole batch
    // and nothing is written.
    if (!IsValidName(change.section) || !IsValidName(change.key)) return false;
  }
  std::lock_guard lock(mutex_);
  // When the file cannot be read now, the cache stands in, so a deleted file is recreated from
  // what this process last held.
  Sections updated = ReadFile(file_).value_or(sections_);
  for (const SettingsChanges::Change& change : changes.List()) {
    // Changes apply in list order and replace any earlier value of any type, so the last change of
    // a key wins.
    updated[change.section].insert_or_assign(change.key, change.value);
  }
  // The cache is replaced only after the save, so on failure both file and memory keep the old
  // content. The lock stays held through the disk write, so readers wait for it.
  if (!SaveFile(file_, updated)) return false;
  sections_ = std::move(updated);
  return true;
}

int SettingsStore::GetProfileInt(std::string_view section, std::string_view key,
                                 int defaultValue) const {
  const auto value = Find(section, key);
  // A value of another type counts as missing.
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

std::string SettingsStore::GetProfileString(std::string_view section, std::string_view key,
                                            std::string_view defaultValue) const {
  auto value = Find(section, key);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  // value is a local copy, so its text can be moved out.
  return text != nullptr ? std::move(*text) : std::string(defaultValue);
}

std::optional<std::vector<std::uint8_t>> SettingsStore::GetProfileBinary(
    std::string_view section, std::string_view key) const {
  auto value = Find(section, key);
  auto* bytes = value ? std::get_if<std::vector<std::uint8_t>>(&*value) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  return std::move(*bytes);
}

bool SettingsStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
  // Each single write is a one-change batch and costs a full rewrite of the file.
  return Apply(SettingsChanges().WriteProfileInt(section, key, value));
}

bool SettingsStore::WriteProfileString(std::string_view section, std::string_view key,
                                       std::string_view value) {
  return Apply(SettingsChanges().WriteProfileString(section, key, value));
}

bool SettingsStore::WriteProfileBinary(std::string_view section, std::string_view key,
                                       std::span<const std::uint8_t> value) {
  return Apply(SettingsChanges().WriteProfileBinary(section, key, value));
}

int SettingsStore::Get(const IntKey& key) const {
  return GetProfileInt(kSection, key.name, key.defaultValue);
}

bool SettingsStore::Get(const FlagKey& key) const {
  // Any non-zero integer reads as true.
  return GetProfileInt(kSection, key.name, key.defaultValue ? 1 : 0) != 0;
}

double SettingsStore::Get(const ScaledKey& key) const {
  // Example: stored 250 with factor 100 reads as 2.5; a missing key gives defaultStored / factor.
  return static_cast<double>(GetProfileInt(kSection, key.name, key.defaultStored)) / key.factor;
}

Rgb SettingsStore::Get(const ColorKey& key) const {
  const int stored = GetProfileInt(kSection, key.name, static_cast<int>(key.defaultValue));
  return Rgb::FromColorRef(static_cast<ColorRef>(stored));
}

LogFontW SettingsStore::Get(const FontKey& key) const {
  const std::string hex = GetProfileString(kSection, key.name, "");
  // An empty stored text, like a missing one, gives the default font.
  return hex.empty() ? key.defaultFont : LogFontW::FromHex(hex);
}

std::string SettingsStore::Get(const TextKey& key) const {
  return GetProfileString(kSection, key.name, key.defaultValue);
}

std::vector<std::string> SettingsStore::Get(const TextLinesKey& key) const {
  const std::string text = GetProfileString(kSection, key.name, "");
  std::vector<std::string> lines;
  // A missing key and an empty text both give the default lines from the string table, ids
  // firstDefaultLineId onward. Set stores an empty list as the empty text, so it reads back as
  // these defaults.
  if (text.empty()) {
    for (int i = 0; i < key.defaultLineCount; ++i) {
      lines.push_back(LoadString(key.firstDefaultLineId + i));
    }
    return lines;
  }
  // Takes each line up to its line feed and drops any text after the last one. Example: "a\n\nb\n"
  // gives "a", "", "b".
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::optional<std::vector<std::uint8_t>> SettingsStore::Get(const BinaryKey& key) const {
  return GetProfileBinary(kSection, key.name);
}

bool SettingsStore::Set(const IntKey& key, int value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const FlagKey& key, bool value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const ScaledKey& key, double value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const ColorKey& key, Rgb value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const FontKey& key, const LogFontW& value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const TextKey& key, std::string_view value) {
  return Apply(SettingsChanges().Set(key, value));
}

bool SettingsStore::Set(const TextLinesKey& key, const std::vector<std::string>& lines) {
  return Apply(SettingsChanges().Set(key, lines));
}

bool SettingsStore::Set(const BinaryKey& key, std::span<const std::uint8_t> value) {
  return Apply(SettingsChanges().Set(key, value));
}

std::filesystem::path UserSettingsPath() {
  // TESSARO_CONFIG is used as given, even when relative.
  if (const std::string_view file = Environment("TESSARO_CONFIG"); !file.empty()) return file;
  std::filesystem::path base = Environment("XDG_CONFIG_HOME");
  // An unset or relative XDG_CONFIG_HOME falls back to the home folder.
  if (base.empty() || base.is_relative()) base = HomeFolder() / ".config";
  return base / "tessaro" / "Tessaro.conf";
}

}  // namespace tessaro
