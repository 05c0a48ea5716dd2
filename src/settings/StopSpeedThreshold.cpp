/*
 * Reads and writes the stop-speed threshold in metres per second, accepting both stored forms, and
 * converts it to and from the km/h the user edits. Writes always use the text form, which replaces
 * an integer stored under the same key.
 */
#include "settings/StopSpeedThreshold.h"

#include "base/NumberText.h"

namespace tessaro {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kTenthsPerUnit = 10;
constexpr int kHundredthsPerUnit = 100;

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

}  // namespace

double ReadStopSpeedThreshold(const SettingsStore& store) {
  const auto& key = keys::VelocitatMaximaParat;
  // An integer-typed value reads as the empty default here, so it falls to the integer path below.
  const std::string text = store.GetProfileString(kSection, key.name, "");
  if (StartsWithDigit(text)) {
    if (const auto value = ParseDecimalPrefix(text)) return *value;
  }
  // Example: a stored integer 5 gives 0.5. A text that fails to parse gives defaultTenths / 10,
  // because the integer read of a text value yields its default.
  return store.GetProfileInt(kSection, key.name, key.defaultTenths) / kTenthsPerUnit;
}

void SetStopSpeedThreshold(SettingsChanges& changes, double metresPerSecond) {
  changes.WriteProfileString(kSection, keys::VelocitatMaximaParat.name,
                             FormatFixed(metresPerSecond));
}

bool WriteStopSpeedThreshold(SettingsStore& store, double metresPerSecond) {
  SettingsChanges changes;
  SetStopSpeedThreshold(changes, metresPerSecond);
  return store.Apply(changes);
}

double StopSpeedShownKmh(double metresPerSecond) {
  const double kmh = metresPerSecond * kSecondsPerHour / kMetresPerKilometre;
  return ScaledToStored(kmh, kHundredthsPerUnit) / static_cast<double>(kHundredthsPerUnit);
}

double StopSpeedFromKmh(double kilometresPerHour) {
  return kilometresPerHour * kMetresPerKilometre / kSecondsPerHour;
}

}  // namespace tessaro
