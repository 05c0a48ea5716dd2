#pragma once
// The persistent settings: sections of named values, each an integer, a text or a byte block,
// kept in one per-user text file. The file is read once, when the store is built, and cached;
// every write rewrites it atomically. Thread-safe: any thread may read and write.
//
// File format (UTF-8, LF): "[section]" lines, then "key=int:<decimal>", "key=text:<text>" with
// "\\", "\n" and "\r" standing for backslash, line feed and carriage return, or
// "key=bin:<lower-case hex>". Lines starting with '#', blank lines and lines that do not parse
// are skipped, so a damaged file yields the defaults of the keys it no longer holds.
//
// Like the registry the values are typed: reading a key as an integer when it holds text (or
// as text when it holds an integer, and so on) yields the default.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingKeys.h"
#include "settings/SettingsChanges.h"

namespace tessaro {

class SettingsStore {
 public:
  // The per-user store on UserSettingsPath(), built on first use.
  static SettingsStore& User();

  // Reads `file` now; a missing or unreadable file gives an empty store.
  explicit SettingsStore(std::filesystem::path file);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // The value of `key`, or the default when it is missing or holds another type.
  int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const;
  std::optional<std::vector<std::uint8_t>> GetProfileBinary(std::string_view section,
                                                            std::string_view key) const;

  // The keys of kSection in the units of their descriptors.
  int Get(const IntKey& key) const;
  bool Get(const FlagKey& key) const;
  double Get(const ScaledKey& key) const;  // stored / factor
  Rgb Get(const ColorKey& key) const;
  LogFontW Get(const FontKey& key) const;
  std::string Get(const TextKey& key) const;
  std::vector<std::string> Get(const TextLinesKey& key) const;
  std::optional<std::vector<std::uint8_t>> Get(const BinaryKey& key) const;

  // Applies every change and rewrites the file (and makes its folder when missing). Before
  // writing, the file is read again so that keys another running instance wrote meanwhile are
  // kept. False, and the store unchanged, when the file cannot be written or a section or key
  // name is empty, holds a control character or one of "=[]#".
  bool Apply(const SettingsChanges& changes);

  // One change applied at once; see SettingsChanges for the encodings.
  bool WriteProfileInt(std::string_view section, std::string_view key, int value);
  bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteProfileBinary(std::string_view section, std::string_view key,
                          std::span<const std::uint8_t> value);
  bool Set(const IntKey& key, int value);
  bool Set(const FlagKey& key, bool value);
  bool Set(const ScaledKey& key, double value);
  bool Set(const ColorKey& key, Rgb value);
  bool Set(const FontKey& key, const LogFontW& value);
  bool Set(const TextKey& key, std::string_view value);
  bool Set(const TextLinesKey& key, const std::vector<std::string>& lines);
  bool Set(const BinaryKey& key, std::span<const std::uint8_t> value);

  // The cached content, by section and key.
  using Value = SettingsChanges::Value;
  using Section = std::map<std::string, Value, std::less<>>;
  using Sections = std::map<std::string, Section, std::less<>>;

 private:
  std::optional<Value> Find(std::string_view section, std::string_view key) const;

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  Sections sections_;
};

// The per-user settings file: $TESSARO_CONFIG when set, else
// $XDG_CONFIG_HOME/tessaro/Tessaro.conf (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/tessaro/Tessaro.conf (the password database's home when HOME is unset).
std::filesystem::path UserSettingsPath();

}  // namespace tessaro
