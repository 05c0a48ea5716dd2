/*
 * Joins a reader's tracks and waypoints into the receiving track, flags a cut-short file and
 * returns the tracks left.
 */
#include "formats/XmlFileContent.h"

#include <utility>

namespace tessaro {

std::optional<TrackList> AssembleXmlContent(CTrack& receiving, XmlFileContent& content,
                                            const CancelToken* cancel) {
  if (!receiving.AssembleTracks(content.tracks, content.waypoints, cancel)) return std::nullopt;
  if (content.cutShort) {
    // With at most one track left, that one is the emptied first, so `receiving` carries the flag.
    CTrack& last = content.tracks.size() > 1 ? *content.tracks.back() : receiving;
    last.loadWarnings.truncated = true;
  }
  return std::move(content.tracks);
}

}  // namespace tessaro
