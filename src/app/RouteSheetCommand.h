#pragma once
// The one-shot route sheet: "tessaro --route-sheet TRACK OUT.html".

#include "app/CPersonalCommandLine.h"
#include "document/RouteSheet.h"

namespace tessaro {

struct CommandLineServices;

// Writes the route sheet of the track file `line.files[0]` (its own waypoints, or those of
// the .wpt file beside it when it has none) to `line.files[1]`, waiting for every
// orthophoto. Each failure goes to `tell`; 1 when anything failed, else 0.
int WriteRouteSheet(const CPersonalCommandLine& line, const CommandLineServices& services,
                    const RouteSheetTeller& tell);

}  // namespace tessaro
