/*
 * Moves a document's settings between the store and a DocumentSettings. Read copies thirteen keys
 * into twelve fields once. WriteBack returns four of those fields, plus two values taken from the
 * drawing settings, in a single batch.
 */
#include "document/DocumentSettings.h"

#include "settings/SettingsStore.h"

namespace tessaro {

DocumentSettings DocumentSettings::Read(const SettingsStore& store) {
  DocumentSettings s;
  s.photoFolder = store.Get(keys::Dir_Fotos);
  s.photoTimeCorrection = store.Get(keys::CorreccioTemps);
  s.trackFolder = store.Get(keys::Dir_Tracks);
  s.pointsPerTrack = store.Get(keys::PuntsPerTrack);
  s.splitTracks = store.Get(keys::TrocearTracks);
  s.writeAllTogether = store.Get(keys::TodoJunto);
  // Two keys fill this one field, Ample first and Alt second.
  s.imageSize = {store.Get(keys::Ample), store.Get(keys::Alt)};
  s.fixedImageSize = store.Get(keys::TamanyFixe);
  s.depthMode = store.Get(keys::AlturaComProfunditat);
  s.autoWaypoints = store.Get(keys::AutoWaypoints);
  s.autoWaypointFile = store.Get(keys::WaypointsAutoFile);
  s.autoWaypointsOnlyWhenFew = store.Get(keys::ImportaSiNoWpts);
  return s;
}

void DocumentSettings::WriteBack(SettingsStore& store, const ProfileSettings& profile) const {
  // The six keys are gathered into one SettingsChanges and applied by a single Apply call, rather
  // than one Set each. The path is stored as its string form, and the two drawing enums as ints.
  SettingsChanges changes;
  changes.Set(keys::Dir_Fotos, photoFolder)
      .Set(keys::Dir_Tracks, trackFolder.string())
      .Set(keys::TipusDisplay, static_cast<int>(profile.curveStyle))
      .Set(keys::EixX, static_cast<int>(profile.xAxis))
      .Set(keys::TrocearTracks, splitTracks)
      .Set(keys::TodoJunto, writeAllTogether);
  store.Apply(changes);
}

}  // namespace tessaro
