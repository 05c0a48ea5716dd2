#pragma once
// The settings a document reads once, when it is created, besides those of its track and its
// drawing; six of them, which its menus and dialogs change, go back to the store when the
// document is destroyed (the last document destroyed wins).

#include <cstdint>
#include <filesystem>
#include <string>

#include "view/ProfilePicture.h"
#include "view/ProfileSettings.h"

namespace tessaro {

class SettingsStore;

struct DocumentSettings {
  std::string photoFolder;                 // Dir_Fotos
  std::int64_t photoTimeCorrection = 0;    // CorreccioTemps: seconds added to photo times
  std::filesystem::path trackFolder;       // Dir_Tracks: where the file dialogs start
  int pointsPerTrack = 0;                  // PuntsPerTrack: piece size of a split export
  bool splitTracks = false;                // TrocearTracks ("Parte Tracks")
  bool writeAllTogether = false;           // TodoJunto ("Grabar todo junto")
  PictureSize imageSize;                   // Ample x Alt, pixels
  bool fixedImageSize = false;             // TamanyFixe
  bool depthMode = false;                  // AlturaComProfunditat
  bool autoWaypoints = false;              // AutoWaypoints
  std::filesystem::path autoWaypointFile;  // WaypointsAutoFile
  bool autoWaypointsOnlyWhenFew = true;    // ImportaSiNoWpts

  static DocumentSettings Read(const SettingsStore& store);

  // Writes Dir_Fotos, Dir_Tracks, TipusDisplay, EixX, TrocearTracks and TodoJunto at once;
  // the curve style and the X axis come from the document's drawing settings.
  void WriteBack(SettingsStore& store, const ProfileSettings& profile) const;
};

}  // namespace tessaro
