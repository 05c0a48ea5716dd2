#pragma once
// The working copy the preference sheet edits: every setting of the sheet in the units the
// sheet shows. Loaded from the store when the sheet opens, written back on OK, exchanged with
// settings files by SettingsFile; each member has its row in PreferenceFields.h. Defaults
// live in SettingKeys.h only, so a value is
// meaningful after LoadPreferences, not after default construction.

#include <string>
#include <vector>

#include "settings/AxisFlags.h"
#include "settings/LogFontW.h"
#include "settings/Rgb.h"
#include "settings/SettingsStore.h"

namespace tessaro {

struct PreferenceValues {
  // Colours and fonts.
  Rgb fons;
  Rgb text;
  Rgb grafic;
  Rgb eixos;
  bool transparent = false;
  bool texteFixe = false;
  LogFontW fontTexte;
  LogFontW fontEscala;
  LogFontW fontWaypoints;
  // Texts.
  std::vector<std::string> textes;
  int donaHome = 0;  // 0 woman, 1 man
  double pes = 0;    // kilograms
  int edat = 0;      // years
  bool etiquetaAlturaWpts = false;
  std::string campWaypoints;
  // Axes.
  int alturaMaximaFixa = 0;  // metres
  int alturaMinimaFixa = 0;  // metres
  bool fixaAlturaMaxima = false;
  bool fixaAlturaMinima = false;
  bool ejeDistanciaFijo = false;
  double distanciaFixa = 0;  // kilometres
  AxisFlags paramEixos;
  double cadaXKm = 0;  // kilometres
  double cadaYm = 0;   // metres
  std::string servidorWMS;
  std::string capaWMS;
  bool usarDist3D = false;
  // Others.
  int correccioTemps = 0;  // seconds
  int puntsPerTrack = 0;
  std::string pathOzi;
  int ample = 0;  // pixels
  int alt = 0;    // pixels
  bool tamanyFixe = false;
  double distanciaMinimaPendent = 0;  // metres
  double tempsVelocitatMaxima = 0;    // seconds
  double velocitatMaximaParat = 0;    // km/h, as shown (StopSpeedShownKmh)
  int filtreAltures = 0;              // metres
  bool alturaComProfunditat = false;
  bool solsImportaWptsProxims = false;
  int maximaDistanciaWpt = 0;  // metres
  bool autoWaypoints = false;
  std::string waypointsAutoFile;
  bool importaSiNoWpts = false;
  bool metricaUS = false;
  // Altitudes: the folder of elevation tiles, the web services' hosts, the elevation account.
  std::string carpetaAlturas;
  std::string servidorAlturas;
  std::string usuariAlturas;
  std::string servidorIBP;

  friend bool operator==(const PreferenceValues&, const PreferenceValues&) = default;
};

// Every key of the sheet, converted to the sheet's units; a number outside the range the
// sheet allows (PreferenceFields.h) reads as its default.
PreferenceValues LoadPreferences(const SettingsStore& store);

// Every key as the sheet's OK writes it, in the order it writes them: the waypoint font with
// its escapement forced to kWaypointLabelEscapement, scaled values truncated towards zero.
SettingsChanges PreferenceChanges(const PreferenceValues& values);

// Writes PreferenceChanges(values) with one rewrite of the file. False, and the store unchanged, when the file cannot be written.
bool SavePreferences(SettingsStore& store, const PreferenceValues& values);

// The waypoint font as it is saved and exported: escapement forced to kWaypointLabelEscapement.
LogFontW WaypointFontToSave(const LogFontW& chosen);

}  // namespace tessaro
