/*
 * Reads every profile display setting from the store into one ProfileSettings value. A stored mode
 * number outside its enumeration falls back to that key's default.
 */
#include "view/ProfileSettings.h"

#include "settings/SettingsStore.h"
#include "view/ProfileLayout.h"

namespace tessaro {
namespace {

// An out-of-range stored mode falls back to the default of its key.
template <typename Mode>
Mode ModeFromStored(int stored, int lastValue, const IntKey& key) {
  // Example: a stored TipusDisplay of 7 lies above kGradient (3), so the key's default is cast
  // instead. A negative stored value falls back the same way.
  return static_cast<Mode>(stored >= 0 && stored <= lastValue ? stored : key.defaultValue);
}

}  // namespace

ProfileSettings ProfileSettings::Read(const SettingsStore& store) {
  ProfileSettings s;
  s.background = store.Get(keys::Fons);
  s.text = store.Get(keys::Text);
  s.curve = store.Get(keys::Grafic);
  s.axes = store.Get(keys::Eixos);
  s.textFont = store.Get(keys::FontTexte);
  s.scaleFont = store.Get(keys::FontEscala);
  s.waypointFont = store.Get(keys::FontWaypoints);
  s.fixedTextSize = store.Get(keys::TexteFixe);
  // The last enumerator is passed as the upper bound. Adding a value after kGradient, kTime or
  // kAboveGraph needs the bound here changed with it, or the new value reads back as the default.
  s.curveStyle = ModeFromStored<CurveStyle>(
      store.Get(keys::TipusDisplay), static_cast<int>(CurveStyle::kGradient), keys::TipusDisplay);
  s.xAxis = ModeFromStored<XAxisMode>(store.Get(keys::EixX), static_cast<int>(XAxisMode::kTime),
                                      keys::EixX);
  s.fixedAxisLength = store.Get(keys::EjeDistanciaFijo);
  s.axisLength = store.Get(keys::DistanciaFixa);
  s.use3dDistance = store.Get(keys::UsarDist3D);
  s.axisFlags = AxisFlags::FromBits(store.Get(keys::ParamEixos));
  s.xStepKm = store.Get(keys::CadaXKm);
  s.yStep = store.Get(keys::CadaYm);
  s.scale1to10 = store.Get(keys::Escala1_10);
  s.altitudeLimits = {store.Get(keys::FixaAlturaMaxima), store.Get(keys::AlturaMaximaFixa),
                      store.Get(keys::FixaAlturaMinima), store.Get(keys::AlturaMinimaFixa)};
  // Top and bottom are taken from the stored values even when fixedTop or fixedBottom is off, and
  // the step is 0.
  s.altitudeRange = DrawableAltitudeRange({s.altitudeLimits.top, s.altitudeLimits.bottom, 0});
  s.textMode = ModeFromStored<TextMode>(store.Get(keys::VeureTexte),
                                        static_cast<int>(TextMode::kAboveGraph), keys::VeureTexte);
  s.altitudeInMarkerLabels = store.Get(keys::EtiquetaAlturaWpts);
  s.usUnits = store.Get(keys::MetricaUS);
  return s;
}

}  // namespace tessaro
