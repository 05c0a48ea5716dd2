#include "FuzzInput.h"
#include "formats/TrkFile.h"
#include "model/CTrack.h"

// Reads each input as a TRK file onto an empty track with default analysis settings, messages
// silenced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  tessaro::ReadTrkFile(track, tessaro::fuzz::WriteInput(data, size, "trk"));
  return 0;
}
