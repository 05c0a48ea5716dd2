#pragma once
// Writes collected to be applied to a SettingsStore together (SettingsStore::Apply): one
// rewrite of the file for all of them, and all or none on failure. The preference sheet
// writes some forty keys on OK, and each rewrite of the file waits for the disk.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/SettingKeys.h"

namespace tessaro {

class SettingsChanges {
 public:
  // A stored value: an integer, a text or a byte block.
  using Value = std::variant<int, std::string, std::vector<std::uint8_t>>;
  struct Change {
    std::string section;
    std::string key;
    Value value;
  };

  // Creates or replaces `key`; of several changes of one key the last wins.
  SettingsChanges& WriteProfileInt(std::string_view section, std::string_view key, int value);
  SettingsChanges& WriteProfileString(std::string_view section, std::string_view key,
                                      std::string_view value);
  SettingsChanges& WriteProfileBinary(std::string_view section, std::string_view key,
                                      std::span<const std::uint8_t> value);

  // The keys of kSection, encoded as their descriptors say.
  SettingsChanges& Set(const IntKey& key, int value);
  SettingsChanges& Set(const FlagKey& key, bool value);      // 1 or 0
  SettingsChanges& Set(const ScaledKey& key, double value);  // ScaledToStored(value, factor)
  SettingsChanges& Set(const ColorKey& key, Rgb value);
  SettingsChanges& Set(const FontKey& key, const LogFontW& value);
  SettingsChanges& Set(const TextKey& key, std::string_view value);
  SettingsChanges& Set(const TextLinesKey& key, const std::vector<std::string>& lines);
  SettingsChanges& Set(const BinaryKey& key, std::span<const std::uint8_t> value);

  const std::vector<Change>& List() const { return changes_; }

 private:
  SettingsChanges& Add(std::string_view section, std::string_view key, Value value);

  std::vector<Change> changes_;
};

}  // namespace tessaro
