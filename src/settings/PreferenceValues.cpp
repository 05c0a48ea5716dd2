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
  return store.Set(keys::Fons, v.fons) && store.Set(keys::Text, v.text) &&
         store.Set(keys::Grafic, v.grafic) && store.Set(keys::Eixos, v.eixos) &&
         store.Set(keys::Transparent, v.transparent) && store.Set(keys::TexteFixe, v.texteFixe) &&
         store.Set(keys::FontTexte, v.fontTexte) && store.Set(keys::FontEscala, v.fontEscala) &&
         store.Set(keys::FontWaypoints, WaypointFontToSave(v.fontWaypoints)) &&
         store.Set(keys::CorreccioTemps, v.correccioTemps) &&
         store.Set(keys::PuntsPerTrack, v.puntsPerTrack) && store.Set(keys::PathOzi, v.pathOzi) &&
         store.Set(keys::Ample, v.ample) && store.Set(keys::Alt, v.alt) &&
         store.Set(keys::TamanyFixe, v.tamanyFixe) &&
         WriteStopSpeedThreshold(store, StopSpeedFromKmh(v.velocitatMaximaParat)) &&
         store.Set(keys::TempsVelocitatMaxima, v.tempsVelocitatMaxima) &&
         store.Set(keys::DistanciaMinimaPendent, v.distanciaMinimaPendent) &&
         store.Set(keys::FiltreAltures, v.filtreAltures) &&
         store.Set(keys::AlturaComProfunditat, v.alturaComProfunditat) &&
         store.Set(keys::MaximaDistanciaWpt, v.maximaDistanciaWpt) &&
         store.Set(keys::SolsImportaWptsProxims, v.solsImportaWptsProxims) &&
         store.Set(keys::WaypointsAutoFile, v.waypointsAutoFile) &&
         store.Set(keys::AutoWaypoints, v.autoWaypoints) &&
         store.Set(keys::ImportaSiNoWpts, v.importaSiNoWpts) &&
         store.Set(keys::MetricaUS, v.metricaUS) &&
         store.Set(keys::AlturaMaximaFixa, v.alturaMaximaFixa) &&
         store.Set(keys::AlturaMinimaFixa, v.alturaMinimaFixa) &&
         store.Set(keys::FixaAlturaMaxima, v.fixaAlturaMaxima) &&
         store.Set(keys::FixaAlturaMinima, v.fixaAlturaMinima) &&
         store.Set(keys::DistanciaFixa, ScaledToStored(v.distanciaFixa, kMetresPerKilometre)) &&
         store.Set(keys::EjeDistanciaFijo, v.ejeDistanciaFijo) &&
         store.Set(keys::UsarDist3D, v.usarDist3D) &&
         store.Set(keys::ParamEixos, v.paramEixos.Bits()) &&
         store.Set(keys::CadaXKm, v.cadaXKm) && store.Set(keys::CadaYm, v.cadaYm) &&
         store.Set(keys::ServidorWMS, v.servidorWMS) && store.Set(keys::CapaWMS, v.capaWMS) &&
         store.Set(keys::Textes, v.textes) && store.Set(keys::DonaHome, v.donaHome) &&
         store.Set(keys::Pes, v.pes) && store.Set(keys::Edat, v.edat) &&
         store.Set(keys::CampWaypoints, v.campWaypoints) &&
         store.Set(keys::EtiquetaAlturaWpts, v.etiquetaAlturaWpts);
}

}  // namespace tessaro
