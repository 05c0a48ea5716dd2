#pragma once
// One GPS track: parallel point arrays, its markers, its statistics and the analysis
// settings it read when it was created. Readers fill it with BeginLoad / AddPoint /
// FinishLoad (or write the arrays directly), then run Prepare and ComputeStatistics.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancelToken.h"
#include "base/DayNumber.h"
#include "model/AnalysisSettings.h"
#include "model/CFotos.h"
#include "model/TrackStatistics.h"
#include "model/UtmZone.h"

namespace tessaro {

// Readers pass this for a missing altitude or time.
inline constexpr double kMissingValue = -9000.0;
inline constexpr double kFeetPerMetre = 3.2808399;
// A PLT altitude field that says "no altitude".
inline constexpr double kPltNoAltitude = -777.0;
inline constexpr double kMilesPerKilometre = 0.621371192;

// Index i of every array is point i; sensor arrays are empty when the track lacks them.
struct TrackPoints {
  std::vector<double> latitude, longitude;   // degrees, on the track's datum
  std::vector<double> altitude;              // metres (feet with US units); NaN = not
                                             // given, until the preparation fills it
  std::vector<double> altitudeFeet;          // filled by the preparation
  std::vector<double> time;                  // day numbers; 0 = none
  std::vector<double> easting, northing;     // metres, in the point's zone
  std::vector<UtmZone> zone;                 // "-" until the preparation
  std::vector<double> temperature;           // degrees Celsius
  std::vector<double> heartRate;             // beats per minute
  std::vector<double> cadence;               // revolutions per minute
  std::vector<double> distance;              // cumulative 3D distance, filled by the statistics
};

struct SensorSummary {
  double maximum = 0, minimum = 0, mean = 0;
  int count = 0;  // points with a non-zero value; 0: the track has no such data
};

// Minimum and maximum easting and northing over all points, metres truncated toward zero.
struct UtmBox {
  int minEasting = 0, minNorthing = 0, maxEasting = 0, maxNorthing = 0;
};

// What a load mended or left out of a file, for the user to be told after it; all zero for
// a clean file.
struct LoadWarnings {
  bool truncated = false;     // the file ends inside a part: the points before the cut kept
  int droppedPositions = 0;   // points whose latitude or longitude is impossible
  int repairedTimes = 0;      // unreadable or wildly out-of-line times, interpolated

  bool Any() const { return truncated || droppedPositions > 0 || repairedTimes > 0; }
  void Add(const LoadWarnings& other) {
    truncated = truncated || other.truncated;
    droppedPositions += other.droppedPositions;
    repairedTimes += other.repairedTimes;
  }
};

class CTrack;
using TrackList = std::vector<std::unique_ptr<CTrack>>;
using MarkerList = std::vector<std::unique_ptr<CFotos>>;

class CTrack {
 public:
  // The analysis settings are read once by whoever creates tracks (the document, the
  // command line) and handed in, so that a track never reads files of its own.
  explicit CTrack(const AnalysisSettings& settings);
  CTrack(const CTrack&) = delete;
  CTrack& operator=(const CTrack&) = delete;

  // --- Filling ---
  void BeginLoad(const std::filesystem::path& path, std::int64_t fileTime);
  // Values in degrees, metres, day numbers; kMissingValue for a missing altitude or time.
  // An impossible position (see IsPossiblePosition) is no point: it is counted in
  // loadWarnings.droppedPositions and left out. False (and the track cleared) when memory
  // runs out.
  bool AddPoint(double lat, double lon, double alt, double time, double temperature,
                double heartRate, double cadence);
  // True when at least two points were added (arrays trimmed to them); otherwise the
  // track is cleared and must not be kept.
  bool FinishLoad();
  // Releases points and markers; path, names, datum, flags and settings stay.
  void Clear();

  // Projects, converts units, repairs times and summarises the sensors (after a load of
  // any format but PLT, a join or an edit). Reports an unknown datum once. Once `cancel`
  // is set, stops part-way and returns false: the track is then to be dropped.
  bool Prepare(const CancelToken* cancel = nullptr);
  // The PLT reader's own preparation, over the latitude, longitude, altitude-in-feet and
  // time arrays it filled; cancelled as Prepare.
  bool PreparePlt(const CancelToken* cancel = nullptr);
  void CopyFrom(const CTrack& source);
  // As CopyFrom, but the points are moved: `source` is left without points and markers.
  void TakeFrom(CTrack& source);

  // --- Assembling (the end of the XML readers) ---
  // The common end of the XML readers: prepares the tracks of `list`, joins those that
  // continue one another, moves the first into this track (TakeFrom: it stays in the list,
  // emptied, so that the further tracks keep their places from 1) and places `waypoints` on
  // every track. False when the list is empty, or once `cancel` is set (this track and the
  // list then part-way prepared, to be dropped).
  bool AssembleTracks(TrackList& list, MarkerList& waypoints, const CancelToken* cancel = nullptr);

  // --- Editing ---
  // Appends the other track's points and markers (on this track's datum and units) and
  // rebuilds everything derived. False, this track unchanged, when either has no points
  // or memory runs out.
  bool AppendTrack(const CTrack& other);
  // Depth mode: altitudes become their negatives, for tracks that have altitudes.
  void NegateAltitudes();

  // --- Markers ---
  void AddMarkers(const MarkerList& markers);
  // Moves every marker of `list` (left empty) after this track's; when memory runs out,
  // throws with neither changed.
  void TakeMarkers(MarkerList& list);
  // Limit in metres, or -1 for none.
  void PlaceMarkers(double limit);
  // The limit the placement uses: the settings' distance while limiting, else none.
  double MarkerLimit() const;

  int Count() const { return static_cast<int>(points.latitude.size()); }
  bool HasAltitude() const { return !noAltitude; }
  bool HasTime() const { return !noTime; }

  TrackPoints points;
  SensorSummary temperature, heartRate, cadence;
  TrackStatistics stats;
  AnalysisSettings settings;
  UtmZone firstZone;
  UtmBox utmBox;
  std::string datum = "WGS 84";
  std::string name;
  std::filesystem::path path;
  std::int64_t fileTime = 0;  // seconds since 1970
  bool noAltitude = false;
  bool noTime = false;
  bool notPlt = false;
  bool limitMarkerDistance = true;
  // Altitudes already converted to feet for US units, so no second preparation does it again.
  bool altitudesInFeet = false;
  MarkerList markers;
  LoadWarnings loadWarnings;

 private:
  // CopyFrom without the points.
  void CopyDescription(const CTrack& source);
  // AppendTrack without the rebuild of what is derived from the points.
  bool AppendPoints(const CTrack& other);
  // The appended altitudes (from index `mine`) in this track's unit; a half without
  // altitudes gets them filled from the other by the next preparation.
  void MatchAppendedAltitudes(const CTrack& other, size_t mine);
  // Forward projection of points whose zone is "-", inverse for those that came with UTM.
  // False when cancelled part-way.
  bool ProjectPoints(int ellipsoid, const CancelToken* cancel);
  // ProjectPoints for the points [begin, end); false when cancelled.
  bool ProjectRange(int ellipsoid, size_t begin, size_t end, const CancelToken* cancel);
  // Altitudes the file did not give take those around them along the track (see
  // FillMissingAltitudes); `altitude` is the altitude array in either unit. False when
  // the track has no altitude at all (every one then 0).
  bool FillAltitudeGaps(std::vector<double>& altitude, int ellipsoid) const;
  void ComputeUtmBox();
  // Replaces unusable times (counted in loadWarnings) and repairs backward steps; clears all
  // times when fewer than two are usable.
  void CheckTimes();
};

// True when `current` starts within the previous track's join distance
// (`MaximaDistanciaWpt`) of where `previous` ends, measured on the plane of `previous`'s
// last point after bringing `current` onto its datum.
bool CanJoinTracks(const CTrack& previous, const CTrack& current);

// The planar distance in metres from where `previous` ends to where `current` starts, on
// the plane of `previous`'s last point after bringing `current` onto its datum (better than
// a millimetre); none when either has no points or the start cannot be projected there.
std::optional<double> JoinGap(const CTrack& previous, const CTrack& current);

}  // namespace tessaro
