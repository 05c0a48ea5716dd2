#pragma once
// The scriptable read-out of `tessaro --stats`: one JSON object per file, on one line.

#include <filesystem>
#include <string>

#include "model/AnalysisSettings.h"

namespace tessaro {

// Loads `path` and describes it; {"path":..., "ok":false, "message":...} when it does not
// load. `ok` tells which.
std::string StatsReport(const std::filesystem::path& path, const AnalysisSettings& settings,
                        bool& ok);

}  // namespace tessaro
