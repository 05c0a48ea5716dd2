#pragma once
// What a GPX, KML or TCX reader takes from a file, and the end all three share.

#include <optional>

#include "model/CTrack.h"

namespace tessaro {

struct XmlFileContent {
  TrackList tracks;     // in file order
  MarkerList waypoints;
  // The file's end was lost (its document never closed, or it stops inside a part): what
  // came before the cut was read.
  bool cutShort = false;
};

// Hands the content to `receiving.AssembleTracks` and returns the tracks left after joining,
// the first one emptied (see AssembleTracks). When the file was cut short, the file's last
// track, where the cut fell (`receiving` when no further track is left), carries
// loadWarnings.truncated. nullopt, `receiving` untouched, when there is no track; nullopt
// also once `cancel` is set (`receiving` then part-filled, to be dropped).
std::optional<TrackList> AssembleXmlContent(CTrack& receiving, XmlFileContent& content,
                                            const CancelToken* cancel = nullptr);

}  // namespace tessaro
