/*
 * Builds the sheet's working copy from the store and back by walking the PreferenceFields table:
 * LoadPreferences fills a default-constructed PreferenceValues with LoadField per row, and
 * PreferenceChanges collects each row's SaveField output in saveRank order, which SavePreferences
 * passes to the store in one Apply.
 */
#include "settings/PreferenceValues.h"

#include <algorithm>

#include "settings/PreferenceFields.h"

namespace tessaro {

LogFontW WaypointFontToSave(const LogFontW& chosen) {
  LogFontW font = chosen;
  font.escapement = kWaypointLabelEscapement;
  return font;
}

PreferenceValues LoadPreferences(const SettingsStore& store) {
  PreferenceValues values;
  for (const PreferenceField& field : PreferenceFields()) LoadField(field, store, values);
  return values;
}

SettingsChanges PreferenceChanges(const PreferenceValues& values) {
  std::vector<const PreferenceField*> inSaveOrder;
  for (const PreferenceField& field : PreferenceFields()) inSaveOrder.push_back(&field);
  // std::sort is not stable, so rows sharing a saveRank may be written in any order among
  // themselves.
  std::sort(
      inSaveOrder.begin(), inSaveOrder.end(),
      [](const PreferenceField* a, const PreferenceField* b) { return a->saveRank < b->saveRank; });
  SettingsChanges changes;
  for (const PreferenceField* field : inSaveOrder) SaveField(*field, values, changes);
  return changes;
}

bool SavePreferences(SettingsStore& store, const PreferenceValues& values) {
  return store.Apply(PreferenceChanges(values));
}

}  // namespace tessaro
