/*
 * Loads one track and writes its description as a single-line JSON object through JsonWriter: file
 * data, UTM box, statistics, climbs, three sensor summaries, marker count and load warnings. The
 * helpers add fields to the object StatsReport opens, so their call order is the key order of the
 * output. "path" comes first and "ok" last whether or not the file loads.
 */
#include "app/StatsReport.h"

#include "app/JsonWriter.h"
#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "model/Climbs.h"
#include "model/LoadWarningTexts.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {


// Each sensor becomes a nested object under `key`; non-finite doubles in it come out as null.
void WriteSensor(JsonWriter& json, std::string_view key, const SensorSummary& s) {
  json.BeginObject(key)
      .Field("max", s.maximum)
      .Field("min", s.minimum)
      .Field("mean", s.mean)
      .Field("count", s.count)
      .EndObject();
}

// These fields go flat into the open object, not into a nested one.
void WriteStatistics(JsonWriter& json, const TrackStatistics& s) {
  json.Field("max_alt", s.maxAlt)
      .Field("min_alt", s.minAlt)
      .Field("ascent", s.ascent)
      .Field("descent", s.descent)
      .Field("max_speed", s.maxSpeed)
      .Field("avg_speed", s.avgSpeed)
      .Field("max_speed_index", s.maxSpeedIndex)
      .Field("max_pos_grad", s.maxPosGrad)
      .Field("max_pos_grad_index", s.maxPosGradIndex)
      .Field("max_neg_grad", s.maxNegGrad)
      .Field("max_neg_grad_index", s.maxNegGradIndex)
      .Field("total_time", s.totalTime)
      .Field("dist_3d", s.dist3d)
      .Field("dist_2d", s.dist2d)
      .Field("ascent_dist", s.ascentDist)
      .Field("descent_dist", s.descentDist)
      .Field("stopped_time", s.stoppedTime)
      .Field("ascent_time", s.ascentTime)
      .Field("descent_time", s.descentTime)
      .Field("mean_pos_grad", s.meanPosGrad)
      .Field("mean_neg_grad", s.meanNegGrad)
      .Field("mean_ascent_speed", s.meanAscentSpeed)
      .Field("mean_descent_speed", s.meanDescentSpeed)
      .Field("stops", s.stops)
      .Field("moving_speed", s.movingSpeed);
}

void WriteClimbs(JsonWriter& json, const CTrack& track) {
  json.BeginArray("climbs");
  for (const Climb& climb : FindClimbs(track)) {
    // An unkeyed BeginObject makes each climb an array element, with Open writing the comma
    // between elements; no climbs gives "climbs":[].
    json.BeginObject()
        .Field("start_km", climb.startKm)
        .Field("length_m", climb.lengthM)
        .Field("gain_m", climb.gainM)
        .Field("mean_grad", climb.meanGrad)
        .Field("max_grad", climb.maxGrad)
        .Field("category", CategoryText(climb.category))
        .EndObject();
  }
  json.EndArray();
}

void WriteTrack(JsonWriter& json, const CTrack& track, TrackFileType type) {
  json.Field("loaded_path", track.path.string())
      .Field("type", ExtensionOf(type))
      .Field("point_count", track.Count())
      .Field("datum", track.datum)
      .Field("name", track.name)
      .Field("no_altitude", track.noAltitude)
      .Field("no_time", track.noTime)
      .Field("not_plt", track.notPlt)
      .Field("first_zone", track.firstZone.View());
  json.BeginObject("utm_box")
      .Field("min_easting", track.utmBox.minEasting)
      .Field("min_northing", track.utmBox.minNorthing)
      .Field("max_easting", track.utmBox.maxEasting)
      .Field("max_northing", track.utmBox.maxNorthing)
      .EndObject();
  WriteStatistics(json, track.stats);
  WriteClimbs(json, track);
  WriteSensor(json, "temperature", track.temperature);
  WriteSensor(json, "heart_rate", track.heartRate);
  WriteSensor(json, "cadence", track.cadence);
  // The size is cast to int so that the int overload of Field is chosen; a size_t would match the
  // int, double and bool overloads equally.
  json.Field("markers", static_cast<int>(track.markers.size()))
      .Field("warnings", LoadWarningTexts(track));
}

}  // namespace

std::string StatsReport(const std::filesystem::path& path, const AnalysisSettings& settings,
                        bool& ok) {
  CTrack track{settings};
  TrackFileType type = TrackFileType::kUnknown;
  ok = LoadTrack(track, path, &type);
  JsonWriter json;
  // "path" is the path as given, while WriteTrack's "loaded_path" is the one the track records.
  json.BeginObject().Field("path", path.string());
  if (ok) {
    WriteTrack(json, track, type);
  } else {
    // A failed load says only the generic cannot-open message, not why it failed.
    json.Field("message", LoadString(kCannotOpenFileId));
  }
  json.Field("ok", ok).EndObject();
  return json.Text();
}

}  // namespace tessaro
