#pragma once
// What a load mended, told to the user: a file is never mended in silence.

#include <string>
#include <vector>

namespace tessaro {

class CTrack;

// One Spanish text per kind of mending in `track.loadWarnings`, in a fixed order (a cut
// file, impossible positions, repaired times); empty when the load mended nothing.
std::vector<std::string> LoadWarningTexts(const CTrack& track);

}  // namespace tessaro
