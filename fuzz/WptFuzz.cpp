#include "FuzzInput.h"
#include "formats/WptFile.h"
#include "model/CTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  // Waypoints are read onto a track; a short one is enough for the placement to run.
  tessaro::CTrack track{tessaro::AnalysisSettings{}};
  track.BeginLoad("fuzz", 0);
  for (int i = 0; i < 3; ++i) track.AddPoint(41.4, 2.1 + i * 1e-4, 100, 45000 + i * 1e-5, 0, 0, 0);
  track.FinishLoad();
  track.Prepare();
  tessaro::ReadWaypointFile(track, tessaro::fuzz::WriteInput(data, size, "wpt"));
  return 0;
}
