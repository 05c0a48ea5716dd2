#pragma once
// Geodesy of the track model: the built-in ellipsoid and datum tables, the UTM projection on
// those ellipsoids and the shift of a position from one datum to another.
//
// The projection is the transverse Mercator series of the UTM system published in USGS
// Professional Paper 1395 (Snyder, 1987), evaluated with the degree factor 0.0174532925.
// Track files, distances and waypoint positions written by earlier versions rest on exactly
// these numbers, so they are kept rather than replaced by an exact method. Measured against
// PROJ's exact transverse Mercator, the forward projection agrees within 1.5 cm up to 6 degrees
// from the central meridian (the widened zones of Norway and Svalbard reach that far); the
// inverse gives back the forward's input within 1 mm up to 3 degrees and 5 cm at 6 degrees.
//
// The datum shift is the standard Molodensky transformation at ellipsoidal height 0, which
// stays within 0.5 m of the exact three-parameter geocentric shift for the table's datums.
//
// All functions are pure and thread-safe. Angles are decimal degrees, lengths metres.

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "model/UtmZone.h"

namespace tessaro {

struct Ellipsoid {
  std::string_view name;     // matched exactly, trailing blanks included
  double a;                  // semi-major axis, metres
  double e2;                 // first eccentricity squared
  double inverseFlattening;  // 1 / f
};

struct Datum {
  std::string_view name;  // matched exactly and case-sensitively, trailing blanks included
  int ellipsoid;          // row of kEllipsoids
  double dx, dy, dz;      // geocentric shift from this datum to WGS 84, metres
};

inline constexpr double kDegToRad = 0.0174532925;  // truncated on purpose, see above
inline constexpr double kRadToDeg = 57.29577957855229;

// A position on the Earth: latitude within +-90 and longitude within +-180 degrees, both
// finite. Anything else is a writer's fault, never a place to draw or measure.
inline bool IsPossiblePosition(double latitude, double longitude) {
  constexpr double kLatitudeLimit = 90.0, kLongitudeLimit = 180.0;
  return std::fabs(latitude) <= kLatitudeLimit && std::fabs(longitude) <= kLongitudeLimit;
}

// Whether a UTM position (metres) can exist in some zone: the easting inside the zone's
// 1,000 km false-origin square, the northing between the equator's false northings. NaN is
// not possible.
inline bool IsPossibleUtmPosition(double easting, double northing) {
  constexpr double kEastingLimit = 1e6, kNorthingLimit = 1e7;
  return easting > 0 && easting < kEastingLimit && northing >= 0 && northing <= kNorthingLimit;
}
inline constexpr double kUtmScale = 0.9996;
inline constexpr double kUtmFalseEasting = 500000.0;
inline constexpr double kUtmFalseNorthingSouth = 10000000.0;

inline constexpr int kInternationalEllipsoid = 14;
inline constexpr int kWgs84Ellipsoid = 23;
inline constexpr int kWgs84Datum = 2;
inline constexpr std::string_view kWgs84DatumName = "WGS 84";

// Rows 0 and 24 are table markers without an ellipsoid; 1 to 23 are real ellipsoids.
inline constexpr std::array<Ellipsoid, 25> kEllipsoids = {{
    {"Placeholder", 0, 0, 0},
    {"Airy", 6377563, 0.00667054, 299.3249646},
    {"Australian National", 6378160, 0.006694542, 298.25},
    {"Bessel 1841", 6377397, 0.006674372, 299.1528128},
    {"Bessel 1841 (Nambia) ", 6377484, 0.006674372, 299.1528128},
    {"Clarke 1866", 6378206, 0.006768658, 294.9786982},
    {"Clarke 1880", 6378249, 0.006803511, 293.465},
    {"Everest", 6377276, 0.006637847, 300.8017},
    {"Fischer 1960 (Mercury) ", 6378166, 0.006693422, 298.3},
    {"Fischer 1968", 6378150, 0.006693422, 298.3},
    {"GRS 1967", 6378160, 0.006694605, 298.257222101},
    {"GRS 1980", 6378137, 0.00669438, 298.257222101},
    {"Helmert 1906", 6378200, 0.006693422, 298.3},
    {"Hough", 6378270, 0.00672267, 297.0},
    {"International", 6378388, 0.00672267, 297.0},
    {"Krassovsky", 6378245, 0.006693422, 298.3},
    {"Modified Airy", 6377340, 0.00667054, 299.3249646},
    {"Modified Everest", 6377304, 0.006637847, 300.8017},
    {"Modified Fischer 1960", 6378155, 0.006693422, 298.3},
    {"South American 1969", 6378160, 0.006694542, 298.25},
    {"WGS 60", 6378165, 0.006693422, 298.26},
    {"WGS 66", 6378145, 0.006694542, 298.26},
    {"WGS 72", 6378135, 0.006694318, 298.26},
    {"WGS 84", 6378137, 0.00669438, 298.257223563},
    {"NULL", 0, 0, 0},
}};

// Row 0 is a start marker that no lookup matches. Some names appear twice; the first wins.
inline constexpr std::array<Datum, 104> kDatums = {{
    {"NULL", 0, 0, 0, 0},
    {"European 1950 (Spain and Portugal)", 14, -84, -107, -120},
    {"WGS 84", 23, 0, 0, 0},
    {"Adindan", 6, -162, -12, 206},
    {"Bogota Observatory", 14, 307, 304, -318},
    {"Campo Inchauspe", 14, -148, 136, 90},
    {"Canton Astro 1966", 14, 298, -304, -375},
    {"Cape", 6, -136, -108, -292},
    {"Cape Canaveral", 5, -2, 151, 181},
    {"Carthage", 6, -263, 6, 431},
    {"CH-1903", 3, 674, 15, 405},
    {"Chatham 1971", 14, 175, -38, 113},
    {"Chua Astro", 14, -134, 229, -29},
    {"Corrego Alegre", 14, -206, 172, -6},
    {"Djakarta (Batavia)", 3, -377, 681, -50},
    {"DOS 1968", 14, 230, -199, -752},
    {"Easter Island 1967", 14, 211, 147, 111},
    {"Egypt", 14, -130, -117, -151},
    {"European 1950", 14, -87, -98, -121},
    {"European 1950 (Spain and Portugal)", 14, -84, -107, -120},
    {"European 1950 (Mean France)", 14, -87, -96, -120},
    {"European 1979", 14, -86, -98, -119},
    {"Finland Hayford", 14, -78, -231, -97},
    {"Gandajika Base", 14, -133, -321, 50},
    {"Geodetic Datum 1949", 14, 84, -22, 209},
    {"Guam 1963", 5, -100, -248, 259},
    {"GUX 1 Astro", 14, 252, -209, -751},
    {"Hjorsey 1955", 14, -73, 46, -86},
    {"Hong Kong 1963", 14, -156, -271, -189},
    {"Hu-Tzu-Shan", 14, -637, -549, -203},
    {"Indian Bangladesh", 7, 282, 726, 254},
    {"Indian Thailand", 7, 217, 823, 299},
    {"Ireland 1965", 16, 506, -122, 611},
    {"ISTS 073 Astro 1969", 14, 208, -435, -229},
    {"Johnston Island", 14, 189, -79, -202},
    {"Kandawala", 7, -97, 787, 86},
    {"Kerguelen Island", 14, 145, -187, 103},
    {"Kertau 1948", 17, -11, 851, 5},
    {"L.C. 5 Astro", 5, 42, 124, 147},
    {"Liberia 1964", 6, -90, 40, 88},
    {"Luzon Mindanao", 5, -133, -79, -72},
    {"Luzon Philippines", 5, -133, -77, -51},
    {"Mahe 1971", 6, 41, -220, -134},
    {"Massawa", 3, 639, 405, 60},
    {"Merchich", 6, 31, 146, 47},
    {"Midway Astro 1961", 14, 912, -58, 1227},
    {"Minna", 6, -81, -84, 115},
    {"NAD27 Alaska", 5, -5, 135, 172},
    {"NAD27 Bahamas", 5, -4, 154, 178},
    {"NAD27 Canada", 5, -9, 157, 184},
    {"NAD27 Canal Zone", 5, 0, 125, 201},
    {"NAD27 Caribbean", 5, -3, 142, 183},
    {"NAD27 Central", 5, 0, 125, 194},
    {"NAD27 CONUS", 5, -8, 160, 176},
    {"NAD27 Cuba", 5, -9, 152, 178},
    {"NAD27 Greenland", 5, 11, 114, 195},
    {"NAD27 Mexico", 5, -12, 130, 190},
    {"NAD27 San Salvador", 5, 1, 140, 165},
    {"NAD83", 11, 0, 0, 0},
    {"Nahrwn Masirah Ilnd", 6, -247, -148, 369},
    {"Nahrwn Saudi Arbia", 6, -243, -192, 477},
    {"Nahrwn United Arab", 6, -249, -156, 381},
    {"Naparima BWI", 14, -10, 375, 165},
    {"NGO1948", 3, 315, -214, 528},
    {"NTF France", 6, -168, -60, 320},
    {"Norsk", 3, 278, 93, 474},
    {"Observatorio 1966", 14, -425, -169, 81},
    {"Old Egyptian", 12, -130, 110, -13},
    {"Old Hawaiian", 5, 89, -279, -183},
    {"Oman", 6, -346, -1, 224},
    {"Ord Srvy Grt Britn", 1, 375, -111, 431},
    {"Pico De Las Nieves", 14, -307, -92, 127},
    {"Pitcairn Astro 1967", 14, 185, 165, 42},
    {"Potsdam Rauenberg DHDN", 3, 606, 23, 413},
    {"Prov So Amrican 1956", 14, -288, 175, -376},
    {"Prov So Chilean 1963", 14, 16, 196, 93},
    {"Puerto Rico", 5, 11, 72, -101},
    {"Pulkovo 1942 (1)", 15, 28, -130, -95},
    {"Pulkovo 1942 (1)", 15, 28, -130, -95},
    {"Qatar National", 14, -128, -283, 22},
    {"Qornoq", 14, 164, 138, -189},
    {"Reunion", 14, 94, -948, -1262},
    {"Rijksdriehoeksmeting", 3, 593, 26, 478},
    {"Rome 1940", 14, -225, -65, 9},
    {"RT 90", 3, 498, 0.36, 568},
    {"S42       ", 15, 28, -121, -77},
    {"Santo (DOS)", 14, 170, 42, 84},
    {"Sao Braz", 14, -203, 141, 53},
    {"Sapper Hill 1943", 14, -355, 21, 72},
    {"Schwarzeck", 4, 616, 97, -251},
    {"South American 1969", 19, -62, -1, -37},
    {"South Asia", 18, 7, -10, -26},
    {"Southeast Base", 14, -499, -249, 314},
    {"Southwest Base", 14, -104, 167, -38},
    {"Timbalai 1948", 7, -679, 669, -48},
    {"Tokyo", 3, -148, 507, 685},
    {"Tristan Astro 1968", 14, -632, 438, -609},
    {"Viti Levu 1916", 6, 51, 391, -36},
    {"Wake-Eniwetok 1960", 13, 102, 52, -38},
    {"WGS 72", 22, 0, 0, 0},
    {"WGS 84", 23, 0, 0, 0},
    {"Yacare", 14, -155, 171, 37},
    {"Zanderij", 14, -265, 120, -358},
    {"ETRS89", 23, 0, 0, 0},
}};

struct UtmPosition {
  double northing;  // metres; 10,000,000 added south of the equator
  double easting;   // metres, 500,000 on the central meridian
  UtmZone zone;
};

struct LatLon {
  double lat;  // degrees, north positive
  double lon;  // degrees, east positive
};

// The datum table row named exactly `name` (case-sensitive, blanks significant), searched
// from row 1 so the first of two equal names wins; nullopt when no row has that name.
std::optional<int> FindDatum(std::string_view name);

// The row of `name`; an unknown name is taken as WGS 84 (row kWgs84Datum). Reports nothing:
// callers that must tell the user check FindDatum themselves.
int DatumIndex(std::string_view name);

// The ellipsoid (row of kEllipsoids) of datum `name`; kWgs84Ellipsoid for an unknown name.
int DatumEllipsoid(std::string_view name);

// The latitude-band letter of `lat` (degrees): 'C' to 'X' in 8-degree bands from -80 up to
// 84 (X stretched over 72 to 84), each band including its southern edge; 'Z' outside.
char UtmLetter(double lat);

// Projects `lat`, `lon` (degrees on `ellipsoid`) into the UTM zone that holds them, with the
// widened zones of south-west Norway (32V) and Svalbard (31X, 33X, 35X, 37X). Any longitude
// is accepted and read modulo 360. Accuracy: see the top of this file. An `ellipsoid` outside
// the real rows 1 to 23 is taken as WGS 84. Allocation-free: this runs once per track point.
UtmPosition LatLonToUtm(int ellipsoid, double lat, double lon);

// As LatLonToUtm but into the zone whose number `zone` starts with (its band letter is not
// needed), so that two points of neighbouring zones can be measured in one plane. A
// longitude on the other side of the antimeridian is taken the short way round. The result's
// zone is `zone`. nullopt when `zone` does not start with a zone number 1 to 60.
std::optional<UtmPosition> LatLonToUtmInZone(int ellipsoid, double lat, double lon,
                                             const UtmZone& zone);

// The latitude and longitude (degrees on `ellipsoid`) of a UTM position (metres) in `zone`,
// whose band letter (either case) tells the hemisphere: below 'N' is south. Accuracy: see the
// top of this file. nullopt when `zone` is not a zone number 1 to 60 followed by a letter.
std::optional<LatLon> UtmToLatLon(int ellipsoid, double northing, double easting,
                                  const UtmZone& zone);

// `lat`, `lon` (degrees on datum `from`) moved to datum `to`, through WGS 84, by the
// Molodensky transformation (accuracy: see the top of this file). Equal names return the
// input unchanged; an unknown name is taken as WGS 84.
LatLon ConvertDatum(double lat, double lon, std::string_view from, std::string_view to);

}  // namespace tessaro
