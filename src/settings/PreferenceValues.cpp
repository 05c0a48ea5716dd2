#include "settings/PreferenceValues.h"

#include "settings/StopSpeedThreshold.h"

namespace tessaro {

LogFontW WaypointFontToSave(const LogFontW& chosen) {
  LogFontW font = chosen;
  font.escapement = kWaypointLabelEscapement;
  return font;
}

PreferenceValues LoadPreferences(const SettingsStore& store) {
  PreferenceValues v;
  v.fons = store.Get(keys::Fons);
  v.text = store.Get(keys::Text);
  v.grafic = store.Get(keys::Grafic);
  v.eixos = store.Get(keys::Eixos);
  v.transparent = store.Get(keys::Transparent);
  v.texteFixe = store.Get(keys::TexteFixe);
  v.fontTexte = store.Get(keys::FontTexte);
  v.fontEscala = store.Get(keys::FontEscala);
  v.fontWaypoints = store.Get(keys::FontWaypoints);
  v.textes = store.Get(keys::Textes);
  v.donaHome = store.Get(keys::DonaHome);
  v.pes = store.Get(keys::Pes);
  v.edat = store.Get(keys::Edat);
  v.etiquetaAlturaWpts = store.Get(keys::EtiquetaAlturaWpts);
  v.campWaypoints = store.Get(keys::CampWaypoints);
  v.alturaMaximaFixa = store.Get(keys::AlturaMaximaFixa);
  v.alturaMinimaFixa = store.Get(keys::AlturaMinimaFixa);
  v.fixaAlturaMaxima = store.Get(keys::FixaAlturaMaxima);
  v.fixaAlturaMinima = store.Get(keys::FixaAlturaMinima);
  v.ejeDistanciaFijo = store.Get(keys::EjeDistanciaFijo);
  v.distanciaFixa = static_cast<double>(store.Get(keys::DistanciaFixa)) / kMetresPerKilometre;
  v.paramEixos = AxisFlags::FromBits(store.Get(keys::ParamEixos));
  v.cadaXKm = store.Get(keys::CadaXKm);
  v.cadaYm = store.Get(keys::CadaYm);
  v.servidorWMS = store.Get(keys::ServidorWMS);
  v.capaWMS = store.Get(keys::CapaWMS);
  v.usarDist3D = store.Get(keys::UsarDist3D);
  v.correccioTemps = store.Get(keys::CorreccioTemps);
  v.puntsPerTrack = store.Get(keys::PuntsPerTrack);
  v.pathOzi = store.Get(keys::PathOzi);
  v.ample = store.Get(keys::Ample);
  v.alt = store.Get(keys::Alt);
  v.tamanyFixe = store.Get(keys::TamanyFixe);
  v.distanciaMinimaPendent = store.Get(keys::DistanciaMinimaPendent);
  v.tempsVelocitatMaxima = store.Get(keys::TempsVelocitatMaxima);
  v.velocitatMaximaParat = StopSpeedShownKmh(ReadStopSpeedThreshold(store));
  v.filtreAltures = store.Get(keys::FiltreAltures);
  v.alturaComProfunditat = store.Get(keys::AlturaComProfunditat);
  v.solsImportaWptsProxims = store.Get(keys::SolsImportaWptsProxims);
  v.maximaDistanciaWpt = store.Get(keys::MaximaDistanciaWpt);
  v.autoWaypoints = store.Get(keys::AutoWaypoints);
  v.waypointsAutoFile = store.Get(keys::WaypointsAutoFile);
  v.importaSiNoWpts = store.Get(keys::ImportaSiNoWpts);
  v.metricaUS = store.Get(keys::MetricaUS);
  return v;
}

bool SavePreferences(SettingsStore& store, const PreferenceValues& v) {
  SettingsChanges changes;
  changes.Set(keys::Fons, v.fons)
      .Set(keys::Text, v.text)
      .Set(keys::Grafic, v.grafic)
      .Set(keys::Eixos, v.eixos)
      .Set(keys::Transparent, v.transparent)
      .Set(keys::TexteFixe, v.texteFixe)
      .Set(keys::FontTexte, v.fontTexte)
      .Set(keys::FontEscala, v.fontEscala)
      .Set(keys::FontWaypoints, WaypointFontToSave(v.fontWaypoints))
      .Set(keys::CorreccioTemps, v.correccioTemps)
      .Set(keys::PuntsPerTrack, v.puntsPerTrack)
      .Set(keys::PathOzi, v.pathOzi)
      .Set(keys::Ample, v.ample)
      .Set(keys::Alt, v.alt)
      .Set(keys::TamanyFixe, v.tamanyFixe);
  SetStopSpeedThreshold(changes, StopSpeedFromKmh(v.velocitatMaximaParat));
  changes.Set(keys::TempsVelocitatMaxima, v.tempsVelocitatMaxima)
      .Set(keys::DistanciaMinimaPendent, v.distanciaMinimaPendent)
      .Set(keys::FiltreAltures, v.filtreAltures)
      .Set(keys::AlturaComProfunditat, v.alturaComProfunditat)
      .Set(keys::MaximaDistanciaWpt, v.maximaDistanciaWpt)
      .Set(keys::SolsImportaWptsProxims, v.solsImportaWptsProxims)
      .Set(keys::WaypointsAutoFile, v.waypointsAutoFile)
      .Set(keys::AutoWaypoints, v.autoWaypoints)
      .Set(keys::ImportaSiNoWpts, v.importaSiNoWpts)
      .Set(keys::MetricaUS, v.metricaUS)
      .Set(keys::AlturaMaximaFixa, v.alturaMaximaFixa)
      .Set(keys::AlturaMinimaFixa, v.alturaMinimaFixa)
      .Set(keys::FixaAlturaMaxima, v.fixaAlturaMaxima)
      .Set(keys::FixaAlturaMinima, v.fixaAlturaMinima)
      .Set(keys::DistanciaFixa, ScaledToStored(v.distanciaFixa, kMetresPerKilometre))
      .Set(keys::EjeDistanciaFijo, v.ejeDistanciaFijo)
      .Set(keys::UsarDist3D, v.usarDist3D)
      .Set(keys::ParamEixos, v.paramEixos.Bits())
      .Set(keys::CadaXKm, v.cadaXKm)
      .Set(keys::CadaYm, v.cadaYm)
      .Set(keys::ServidorWMS, v.servidorWMS)
      .Set(keys::CapaWMS, v.capaWMS)
      .Set(keys::Textes, v.textes)
      .Set(keys::DonaHome, v.donaHome)
      .Set(keys::Pes, v.pes)
      .Set(keys::Edat, v.edat)
      .Set(keys::CampWaypoints, v.campWaypoints)
      .Set(keys::EtiquetaAlturaWpts, v.etiquetaAlturaWpts);
  return store.Apply(changes);
}

}  // namespace tessaro
