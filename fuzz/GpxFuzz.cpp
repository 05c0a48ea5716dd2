#include "FuzzInput.h"
#include "formats/GpxFile.h"
#include "model/CTrack.h"

// Reads each input as a GPX file onto an empty track with default analysis settings, messages
// silenced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  tessaro::ReadGpxTracks(track, tessaro::fuzz::WriteInput(data, size, "gpx"));
  return 0;
}
