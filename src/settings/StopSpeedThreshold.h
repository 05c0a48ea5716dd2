#pragma once
// The speed under which a track point counts as stopped (key VelocitatMaximaParat). Stored as
// the "%f" text of metres per second; versions before the text form stored an integer in
// tenths of a metre per second, and such a value still reads correctly. The preference sheet
// and the settings file show it in km/h.

#include "settings/SettingsStore.h"

namespace tessaro {

// Metres per second: a stored text starting with a digit is read as a decimal number; anything
// else (an older integer, another text, a missing key) reads the integer form / 10, whose
// default is 0.5 m/s.
double ReadStopSpeedThreshold(const SettingsStore& store);
// Stores "%f" of `metresPerSecond` (six decimals); false when the store cannot be written.
bool WriteStopSpeedThreshold(SettingsStore& store, double metresPerSecond);
// The same write, added to `changes`.
void SetStopSpeedThreshold(SettingsChanges& changes, double metresPerSecond);

// The km/h the sheet shows for a threshold in m/s, truncated to hundredths as ScaledToStored
// truncates (0.5 -> 1.80, 0.7 -> 2.52 despite 0.7 x 3.6 falling a hair short of 2.52).
double StopSpeedShownKmh(double metresPerSecond);
// The m/s stored for a threshold edited in km/h.
double StopSpeedFromKmh(double kilometresPerHour);

}  // namespace tessaro
