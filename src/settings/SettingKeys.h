#pragma once
// Every persistent setting: its name, stored form and default, written here once. All keys
// live in section kSection of the per-user store (SettingsStore). The descriptor type says
// how the stored value is encoded; SettingsStore::Get/Set convert to and from it.

#include <cstdint>
#include <string_view>

#include "settings/LogFontW.h"
#include "settings/Rgb.h"

namespace tessaro {

inline constexpr std::string_view kSection = "Tessaro";

// A 32-bit integer.
struct IntKey {
  std::string_view name;
  int defaultValue;
};

// An integer 0 or 1; any non-zero value reads as on.
struct FlagKey {
  std::string_view name;
  bool defaultValue;
};

// A decimal quantity stored as an integer multiple of 1/factor; see ScaledToStored.
struct ScaledKey {
  std::string_view name;
  int defaultStored;
  int factor;
};

// An integer holding a COLORREF.
struct ColorKey {
  std::string_view name;
  ColorRef defaultValue;
};

// The record's 184-digit hexadecimal text; an empty text selects defaultFont.
struct FontKey {
  std::string_view name;
  LogFontW defaultFont;
};

// Text.
struct TextKey {
  std::string_view name;
  std::string_view defaultValue;
};

// Lines, each followed by a line feed; an empty text selects the string-table texts
// firstDefaultLineId, firstDefaultLineId + 1, ... (defaultLineCount of them).
struct TextLinesKey {
  std::string_view name;
  int firstDefaultLineId;
  int defaultLineCount;
};

// A byte block; absent by default.
struct BinaryKey {
  std::string_view name;
};

// The stop threshold in metres per second: "%f" text, or, from older versions, an integer in
// tenths of a metre per second. A missing key reads as defaultTenths (see StopSpeedThreshold.h).
struct StopSpeedKey {
  std::string_view name;
  int defaultTenths;
};

// The stored integer of `value` x `factor`, truncated towards zero. A product within a
// billionth of a whole number is taken as that number, so that a typed 64.1 stores 64100 and
// not 64099 (binary rounding of 64.1 x 1000); out-of-range products are clamped to 32 bits
// and NaN stores 0.
int ScaledToStored(double value, int factor);

// Metres in a kilometre: the sheet shows DistanciaFixa and speeds in kilometres.
inline constexpr int kMetresPerKilometre = 1000;

// Waypoint labels run downwards, turned a quarter turn clockwise (tenths of a degree).
inline constexpr std::int32_t kWaypointLabelEscapement = -900;

namespace keys {

// Font family byte of the default fonts: FF_SWISS with the default pitch.
inline constexpr std::uint8_t kSwissFamily = 0x20;

// Orthophoto WMS of the Spanish national spatial data infrastructure (IDEE), which publishes
// the PNOA layer; users point ServidorWMS elsewhere on the preference sheet.
inline constexpr std::string_view kDefaultWmsServer = "https://www.idee.es/wms/PNOA/PNOA";

// Keys edited on the preference sheet.
inline constexpr ColorKey Fons{"Fons", 0xFFFF64};  // red 100, green 255, blue 255
inline constexpr ColorKey Text{"Text", 0x000000};
inline constexpr ColorKey Grafic{"Grafic", 0x0000FF};
inline constexpr ColorKey Eixos{"Eixos", 0xFF0000};
inline constexpr FlagKey Transparent{"Transparent", true};
inline constexpr FlagKey TexteFixe{"TexteFixe", false};
inline constexpr FontKey FontTexte{"FontTexte", MakeLogFont(u"Arial", 16, 400, kSwissFamily)};
inline constexpr FontKey FontEscala{"FontEscala", MakeLogFont(u"Arial", 14, 400, kSwissFamily)};
inline constexpr FontKey FontWaypoints{
    "FontWaypoints", MakeLogFont(u"Arial", 12, 500, kSwissFamily, kWaypointLabelEscapement)};
inline constexpr TextLinesKey Textes{"Textes", 62449, 5};
inline constexpr IntKey DonaHome{"DonaHome", 1};     // 0 woman, 1 man
inline constexpr ScaledKey Pes{"Pes", 75000, 1000};  // kilograms
inline constexpr IntKey Edat{"Edat", 30};            // years
inline constexpr FlagKey EtiquetaAlturaWpts{"EtiquetaAlturaWpts", false};
inline constexpr TextKey CampWaypoints{"CampWaypoints", ""};
inline constexpr IntKey AlturaMaximaFixa{"AlturaMaximaFixa", 1800};  // metres
inline constexpr IntKey AlturaMinimaFixa{"AlturaMinimaFixa", 0};     // metres
inline constexpr FlagKey FixaAlturaMaxima{"FixaAlturaMaxima", false};
inline constexpr FlagKey FixaAlturaMinima{"FixaAlturaMinima", false};
inline constexpr FlagKey EjeDistanciaFijo{"EjeDistanciaFijo", false};
inline constexpr IntKey DistanciaFixa{"DistanciaFixa", 100000};  // metres
inline constexpr IntKey ParamEixos{"ParamEixos", 12};            // bit set, see AxisFlags
inline constexpr ScaledKey CadaXKm{"CadaXKm", 10000, 1000};      // kilometres
inline constexpr ScaledKey CadaYm{"CadaYm", 100000, 1000};       // metres
inline constexpr TextKey ServidorWMS{"ServidorWMS", kDefaultWmsServer};
inline constexpr TextKey CapaWMS{"CapaWMS", "PNOA"};
inline constexpr FlagKey UsarDist3D{"UsarDist3D", true};
inline constexpr IntKey CorreccioTemps{"CorreccioTemps", 0};  // seconds
inline constexpr IntKey PuntsPerTrack{"PuntsPerTrack", 250};
// OziExplorer has no standard place on Linux (it runs under Wine wherever the user put it),
// so the path starts empty and is chosen with the sheet's "Buscar" button.
inline constexpr TextKey PathOzi{"PathOzi", ""};
// The moving-map program's automation library, tried before the program's folder and the
// system's search (see OziApi); empty: not tried.
inline constexpr TextKey PathOziApi{"PathOziApi", ""};
inline constexpr IntKey Ample{"Ample", 200};  // pixels
inline constexpr IntKey Alt{"Alt", 150};      // pixels
inline constexpr FlagKey TamanyFixe{"TamanyFixe", false};
inline constexpr ScaledKey DistanciaMinimaPendent{"DistanciaMinimaPendent", 3000, 10};  // metres
inline constexpr ScaledKey TempsVelocitatMaxima{"TempsVelocitatMaxima", 60, 10};        // seconds
inline constexpr StopSpeedKey VelocitatMaximaParat{"VelocitatMaximaParat", 5};
inline constexpr IntKey FiltreAltures{"FiltreAltures", 5};  // metres
inline constexpr FlagKey AlturaComProfunditat{"AlturaComProfunditat", false};
inline constexpr FlagKey SolsImportaWptsProxims{"SolsImportaWptsProxims", false};
inline constexpr IntKey MaximaDistanciaWpt{"MaximaDistanciaWpt", 50};  // metres
inline constexpr FlagKey AutoWaypoints{"AutoWaypoints", false};
inline constexpr TextKey WaypointsAutoFile{"WaypointsAutoFile", ""};
inline constexpr FlagKey ImportaSiNoWpts{"ImportaSiNoWpts", true};
inline constexpr FlagKey MetricaUS{"MetricaUS", false};

// Keys changed through menus and commands.
// 0 line, 1 line and points, 2 filled, 3 shaded by gradient
inline constexpr IntKey TipusDisplay{"TipusDisplay", 0};
inline constexpr IntKey EixX{"EixX", 0};                  // 0 distance, 1 time
inline constexpr IntKey VeureTexte{"VeureTexte", 2};      // 0 hidden, 1 over, 2 above the graph
inline constexpr FlagKey Escala1_10{"Escala1_10", false};
inline constexpr TextKey Dir_Fotos{"Dir_Fotos", ""};
inline constexpr TextKey Dir_Tracks{"Dir_Tracks", ""};
inline constexpr FlagKey TrocearTracks{"TrocearTracks", false};
inline constexpr FlagKey TodoJunto{"TodoJunto", false};
inline constexpr TextKey Idioma{"Idioma", ""};
inline constexpr TextKey TracksExplorer_Dir{"TracksExplorer_Dir", ""};
inline constexpr FlagKey Subdir_Tracks{"Subdir_Tracks", true};
inline constexpr FlagKey Miniatures{"Miniatures", true};
inline constexpr IntKey Cache{"Cache", 0};  // bit set, bits 0 to 4 (see ExplorerSettings)
inline constexpr IntKey TN_t{"TN_t", 0};    // screen pixels
inline constexpr IntKey TN_b{"TN_b", 10};
inline constexpr IntKey TN_l{"TN_l", 0};
inline constexpr IntKey TN_r{"TN_r", 10};
inline constexpr BinaryKey Columnes{"Columnes"};
// A folder of elevation tiles ("N41E002.hgt"); when set, altitudes come from it, offline.
inline constexpr TextKey Carpeta_Alturas{"Carpeta_Alturas", ""};
// The web services that enrich a track. A host is a name or address with an optional port
// ("127.0.0.1:8080", plain http) or given with its scheme ("https://..."). The elevation
// service answers "/astergdem?lats=...&lngs=...&username=..." with one height a line and
// needs a free account's user name. No public service answers the route-difficulty upload:
// an empty host leaves [IB] showing "Err." without any request.
inline constexpr TextKey Servidor_Alturas{"Servidor_Alturas", "api.geonames.org"};
inline constexpr TextKey Usuari_Alturas{"Usuari_Alturas", "kelbrin_ops"};
inline constexpr TextKey Servidor_IBP{"Servidor_IBP", ""};
inline constexpr TextKey Clau_IBP{"Clau_IBP", "q7m2vtr9kx4bwz1hs8dn"};
inline constexpr TextKey Compte_IBP{"Compte_IBP", "ka7730192845zvenq"};
// Where "Busca actualizaciones" reads the published version (scheme and host, no path) and
// the page it sends the user to when a newer one exists.
inline constexpr TextKey Servidor_Versio{"Servidor_Versio", "https://www.tessaro.org"};
inline constexpr TextKey Web_Tessaro{"Web_Tessaro", "https://www.tessaro.org/"};

}  // namespace keys
}  // namespace tessaro
