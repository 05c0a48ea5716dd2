#pragma once
// Terrain heights for the points of a track from the web elevation service. The service
// takes up to 20 positions a request, "/astergdem?lats=LAT,...&lngs=LNG,...&username=NAME",
// and answers one whole number of metres a line (-9999 where it has no data).

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/CancelToken.h"
#include "base/HttpClient.h"

namespace tessaro {

class CTrack;
class SettingsStore;
struct TrackPoints;

struct ElevationService {
  std::string host;  // see ServiceUrl; empty: no service configured
  std::string userName;

  // `Servidor_Alturas` and `Usuari_Alturas`.
  static ElevationService Read(const SettingsStore& store);
  bool Configured() const { return !host.empty(); }
};

enum class ElevationOutcome {
  kComplete,    // every point asked for took a height
  kIncomplete,  // the service failed or answered something else than heights
  kCancelled,
};

struct ElevationResult {
  ElevationOutcome outcome = ElevationOutcome::kIncomplete;
  int pointsAsked = 0;
  int pointsGiven = 0;
};

// Where a download writes: the points' altitude arrays (already sized), under `lock`, which
// whoever reads them meanwhile (a view drawing) holds too. Only the altitudes are written.
struct ElevationTarget {
  TrackPoints& points;
  bool feet;  // the track keeps its altitudes in feet (US units)
  std::mutex& lock;
};

class ElevationDownload {
 public:
  static constexpr int kPointsPerRequest = 20;
  // Answers holding no height at all in a row before the service is given up.
  static constexpr int kMostEmptyAnswers = 3;

  explicit ElevationDownload(ElevationService service, HttpLimits limits = DefaultLimits());

  // Asks for the heights of the points `indices` (ascending) in requests of
  // kPointsPerRequest; an answer with fewer heights makes the next request start at the
  // first point still without one. Each height (metres) goes to its point at once; -9999
  // takes the previous point's altitude truncated to whole metres (at the first point of the
  // track: the next height of the same answer, else 0). A status outside 2xx, a word that is
  // no whole number where a height is due (a quota message, an HTML page; what follows the
  // heights asked for is not read) or kMostEmptyAnswers empty answers stop the download;
  // what was written stays. `batchDone` (may be empty) runs on the caller's thread after
  // every answer that gave heights. Blocks until done or `cancel` is set.
  ElevationResult Run(const ElevationTarget& target, const std::vector<int>& indices,
                      const CancelToken* cancel, const std::function<void()>& batchDone) const;

  static HttpLimits DefaultLimits();

 private:
  std::string RequestPath(const TrackPoints& points, const std::vector<int>& batch) const;

  ElevationService service_;
  HttpClient client_;
};

// Downloads the heights of every point of the prepared `track` on the caller's thread; when
// all came, the track adopts them (AdoptNewAltitudes). Otherwise what came stays in the
// points and nothing is rebuilt.
ElevationResult DownloadTrackAltitudes(CTrack& track, const ElevationService& service);

// The user's text for a download that stopped before every point had its height.
std::string ElevationIncompleteText(const ElevationResult& result);

}  // namespace tessaro
