#pragma once
// Energy and power estimated from the mean heart rate of a track and the user's body data.

#include "settings/SettingKeys.h"

namespace tessaro {

class SettingsStore;

// The DonaHome value of a man; every other value selects the woman's formula.
inline constexpr int kDonaHomeMan = 1;

// The user's body as the preference sheet records it.
struct BodyData {
  bool man = keys::DonaHome.defaultValue == kDonaHomeMan;
  double weightKg = static_cast<double>(keys::Pes.defaultStored) / keys::Pes.factor;
  double ageYears = keys::Edat.defaultValue;

  // From DonaHome, Pes and Edat.
  static BodyData Read(const SettingsStore& store);
};

struct EnergyEstimate {
  double kcalPerHour = 0;
  double totalKcal = 0;       // over the moving time
  // kcal/h x 1000 / 3600: calories per second, which the profile text has always shown as
  // watts (a true wattage would be 4.184 times larger); kept so that texts stay comparable.
  double meanWatts = 0;
  double wattsPerKg = 0;  // meanWatts / weight; not finite for a weight of 0
};

// Source: the heart-rate regression of Keytel et al., J. Sports Sci. 23 (2005) 289-297,
// without its fitness term, giving kilojoules per minute:
//   man   (HR x 0.6309 - 55.0969) + W x 0.1988 + A x 0.2017
//   woman (HR x 0.4472 - 20.4022) - W x 0.1263 + A x 0.074
// converted at 4.184 kJ per kcal. Accuracy: a population fit for steady submaximal exercise,
// so a rough figure for one person; nothing is clamped, a very low heart rate gives a
// negative rate. meanHeartRate in beats per minute, movingSeconds in seconds.
EnergyEstimate EstimateEnergy(const BodyData& body, double meanHeartRate, double movingSeconds);

}  // namespace tessaro
