/*
 * Builds an ordered list of pending writes for SettingsStore::Apply. Every typed Set overload
 * encodes its value into one of the three stored forms. Each then passes through a WriteProfile
 * method into Add, which appends to changes_ in call order. Nothing is merged or checked here:
 * repeated keys stay in the list and names are not validated, so Apply decides both.
 */
#include "settings/SettingsChanges.h"

namespace tessaro {

SettingsChanges& SettingsChanges::Add(std::string_view section, std::string_view key, Value value) {
  // Section and key are copied into owned strings, so the list does not depend on the caller's
  // views staying alive. A repeated key is appended again rather than replacing the earlier entry.
  changes_.push_back({std::string(section), std::string(key), std::move(value)});
  // Returning *this lets calls be chained on one batch.
  return *this;
}

SettingsChanges& SettingsChanges::WriteProfileInt(std::string_view section, std::string_view key,
                                                  int value) {
  return Add(section, key, value);
}

SettingsChanges& SettingsChanges::WriteProfileString(std::string_view section, std::string_view key,
                                                     std::string_view value) {
  return Add(section, key, std::string(value));
}

SettingsChanges& SettingsChanges::WriteProfileBinary(std::string_view section, std::string_view key,
                                                     std::span<const std::uint8_t> value) {
  // Copies the bytes, so the caller's buffer may go away once this returns.
  return Add(section, key, std::vector<std::uint8_t>(value.begin(), value.end()));
}

SettingsChanges& SettingsChanges::Set(const IntKey& key, int value) {
  return WriteProfileInt(kSection, key.name, value);
}

SettingsChanges& SettingsChanges::Set(const FlagKey& key, bool value) {
  return WriteProfileInt(kSection, key.name, value ? 1 : 0);
}

SettingsChanges& SettingsChanges::Set(const ScaledKey& key, double value) {
  return WriteProfileInt(kSection, key.name, ScaledToStored(value, key.factor));
}

SettingsChanges& SettingsChanges::Set(const ColorKey& key, Rgb value) {
  // The colour's ColorRef is cast to int to fit the integer form; SettingsStore::Get(ColorKey)
  // casts it back.
  return WriteProfileInt(kSection, key.name, static_cast<int>(value.ToColorRef()));
}

SettingsChanges& SettingsChanges::Set(const FontKey& key, const LogFontW& value) {
  return WriteProfileString(kSection, key.name, value.ToHex());
}

SettingsChanges& SettingsChanges::Set(const TextKey& key, std::string_view value) {
  return WriteProfileString(kSection, key.name, value);
}

SettingsChanges& SettingsChanges::Set(const TextLinesKey& key,
                                      const std::vector<std::string>& lines) {
  std::string text;
  // Each line is followed by a line feed, the last included, so {"a","b"} becomes "a\nb\n" and an
  // empty list becomes the empty text; SettingsStore::Get splits on exactly these terminators.
  for (const std::string& line : lines) (text += line) += '\n';
  return WriteProfileString(kSection, key.name, text);
}

SettingsChanges& SettingsChanges::Set(const BinaryKey& key, std::span<const std::uint8_t> value) {
  return WriteProfileBinary(kSection, key.name, value);
}

}  // namespace tessaro
