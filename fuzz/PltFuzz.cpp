#include "FuzzInput.h"
#include "formats/PltFile.h"
#include "model/CTrack.h"

// Reads each input as a PLT file onto an empty track with default analysis settings, messages
// silenced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  tessaro::ReadPltFile(track, tessaro::fuzz::WriteInput(data, size, "plt"));
  return 0;
}
