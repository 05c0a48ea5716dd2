#include "model/AnalysisSettings.h"

#include <algorithm>

#include "settings/SettingsStore.h"
#include "settings/StopSpeedThreshold.h"

namespace tessaro {
namespace {

// The original read this key unsigned, so a negative value meant four billion metres and
// overflowed the placement scores; 1000 km is farther than any track is long.
constexpr int kMaxMarkerDistance = 1000000;

}  // namespace

AnalysisSettings AnalysisSettings::Read(const SettingsStore& store) {
  AnalysisSettings s;
  s.maxSpeedMinSeconds = store.Get(keys::TempsVelocitatMaxima);
  s.use3dDistance = store.Get(keys::UsarDist3D);
  s.stopSpeed = ReadStopSpeedThreshold(store);
  s.gradientMinSpan = store.Get(keys::DistanciaMinimaPendent);
  s.altitudeFilter = store.Get(keys::FiltreAltures);
  s.markerMaxDistance = std::clamp(store.Get(keys::MaximaDistanciaWpt), 0, kMaxMarkerDistance);
  const std::string labelField = store.Get(keys::CampWaypoints);
  s.nameIsLabel = !labelField.empty() && labelField[0] == 'N';
  s.usUnits = store.Get(keys::MetricaUS);
  s.altitudeInLabels = store.Get(keys::EtiquetaAlturaWpts);
  return s;
}

}  // namespace tessaro
