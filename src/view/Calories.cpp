/*
 * Turns the body data from the settings and a track's mean heart rate into an energy rate, a total
 * and power figures. BodyData::Read fetches the inputs, EnergyRateKjPerMinute applies the formula
 * for the user's sex, and EstimateEnergy converts its kilojoules per minute into the units of
 * EnergyEstimate.
 */
#include "view/Calories.h"

#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr double kKilojoulesPerKilocalorie = 4.184;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kCaloriesPerKilocalorie = 1000.0;

// Keytel et al. (2005), kilojoules per minute.
double EnergyRateKjPerMinute(const BodyData& body, double meanHeartRate) {
  if (body.man) {
    return (meanHeartRate * 0.6309 - 55.0969) + body.weightKg * 0.1988 + body.ageYears * 0.2017;
  }
  return (meanHeartRate * 0.4472 - 20.4022) - body.weightKg * 0.1263 + body.ageYears * 0.074;
}

}  // namespace

BodyData BodyData::Read(const SettingsStore& store) {
  BodyData body;
  // Only the exact man value selects the man's formula.
  body.man = store.Get(keys::DonaHome) == kDonaHomeMan;
  body.weightKg = store.Get(keys::Pes);
  body.ageYears = store.Get(keys::Edat);
  return body;
}

EnergyEstimate EstimateEnergy(const BodyData& body, double meanHeartRate, double movingSeconds) {
  EnergyEstimate e;
  // A rate of 41.84 kJ/min gives 41.84 / 4.184 x 60 = 600 kcal/h.
  e.kcalPerHour =
      EnergyRateKjPerMinute(body, meanHeartRate) / kKilojoulesPerKilocalorie * kMinutesPerHour;
  // 1800 moving seconds at 600 kcal/h gives 300 kcal.
  e.totalKcal = movingSeconds / kSecondsPerHour * e.kcalPerHour;
  // 600 kcal/h gives 600 x 1000 / 3600 = 166.7, which is 2.38 per kg for a weight of 70 kg.
  e.meanWatts = e.kcalPerHour * kCaloriesPerKilocalorie / kSecondsPerHour;
  e.wattsPerKg = e.meanWatts / body.weightKg;
  return e;
}

}  // namespace tessaro
