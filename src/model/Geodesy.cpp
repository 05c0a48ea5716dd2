#include "model/Geodesy.h"

#include <cmath>
#include <cstddef>

namespace tessaro {
namespace {

constexpr int kZoneCount = 60;
constexpr double kZoneWidth = 6.0;
constexpr char kBandLetters[] = "CDEFGHJKLMNPQRSTUVWX";
constexpr int kLowestBand = -80;
constexpr int kBandHeight = 8;
constexpr double kBandXSouth = 72.0;
constexpr double kBandXNorth = 84.0;
constexpr char kFirstNorthernBand = 'N';

// The coefficients of the projection series that depend only on the ellipsoid, worked out
// once instead of for every point. The semi-major axis is folded into the meridian-arc terms.
struct Series {
  double a;
  double e2;
  double ep2;  // second eccentricity squared
  // Meridian arc M = m0 lat - m2 sin 2lat + m4 sin 4lat - m6 sin 6lat, metres.
  double m0, m2, m4, m6;
  // Footpoint latitude = mu + p2 sin 2mu + p4 sin 4mu + p6 sin 6mu.
  double p2, p4, p6;
};

Series SeriesOf(const Ellipsoid& ellipsoid) {
  const double a = ellipsoid.a;
  const double e2 = ellipsoid.e2;
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  const double root = std::sqrt(1 - e2);
  const double e1 = (1 - root) / (1 + root);
  const double e1p2 = e1 * e1;
  const double e1p3 = e1p2 * e1;
  return Series{a,
                e2,
                e2 / (1 - e2),
                a * (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256),
                a * (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024),
                a * (15 * e4 / 256 + 45 * e6 / 1024),
                a * (35 * e6 / 3072),
                3 * e1 / 2 - 27 * e1p3 / 32,
                21 * e1p2 / 16 - 55 * e1p2 * e1p2 / 32,
                151 * e1p3 / 96};
}

bool IsRealEllipsoid(int ellipsoid) {
  return ellipsoid >= 1 && ellipsoid < static_cast<int>(kEllipsoids.size()) - 1;
}

const Series& SeriesFor(int ellipsoid) {
  static const std::array<Series, kEllipsoids.size()> table = [] {
    std::array<Series, kEllipsoids.size()> series{};
    for (std::size_t i = 0; i < kEllipsoids.size(); ++i) series[i] = SeriesOf(kEllipsoids[i]);
    return series;
  }();
  return table[IsRealEllipsoid(ellipsoid) ? ellipsoid : kWgs84Ellipsoid];
}

struct MultipleSines {
  double s2, s4, s6;
};

// sin 2x, sin 4x and sin 6x from sin x and cos x: the identities spare three trigonometric
// calls per point and differ from them by a few units in the last place.
MultipleSines SinesOfMultiples(double sinX, double cosX) {
  const double s2 = 2 * sinX * cosX;
  const double c2 = (cosX - sinX) * (cosX + sinX);
  const double s4 = 2 * s2 * c2;
  const double c4 = (c2 - s2) * (c2 + s2);
  return {s2, s4, s4 * c2 + c4 * s2};
}

// Into [-180, 180). Floor rather than truncation keeps longitudes below -180 in range too.
double NormalisedLongitude(double lon) {
  const double shifted = lon + 180;
  return shifted - 360 * std::floor(shifted / 360) - 180;
}

// The zone of a position whose longitude is already normalised, with the widened zones of
// south-west Norway and Svalbard.
int ZoneNumberOf(double lat, double lon) {
  if (lat >= 56 && lat < 64 && lon >= 3 && lon < 12) return 32;
  if (lat >= kBandXSouth && lat < kBandXNorth) {
    if (lon >= 0 && lon < 9) return 31;
    if (lon >= 9 && lon < 21) return 33;
    if (lon >= 21 && lon < 33) return 35;
    if (lon >= 33 && lon < 42) return 37;
  }
  const double zone = std::floor((lon + 180) / kZoneWidth) + 1;
  // A longitude that rounds up to 180, or NaN, must still name a zone.
  if (!(zone >= 1)) return 1;
  return zone > kZoneCount ? kZoneCount : static_cast<int>(zone);
}

double CentralMeridian(int zone) { return zone * kZoneWidth - 183; }

UtmZone ZoneText(int number, char band) {
  UtmZone zone;
  std::size_t i = 0;
  if (number >= 10) zone.text[i++] = static_cast<char>('0' + number / 10);
  zone.text[i++] = static_cast<char>('0' + number % 10);
  zone.text[i++] = band;
  zone.text[i] = '\0';
  return zone;
}

struct ZoneParts {
  int number;
  char band;  // upper case; '\0' when the text has no letter after the number
};

std::optional<ZoneParts> ParseZone(const UtmZone& zone) {
  const std::string_view text = zone.View();
  std::size_t i = 0;
  int number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    number = number * 10 + (text[i] - '0');
  if (i == 0 || number < 1 || number > kZoneCount) return std::nullopt;
  char band = i < text.size() ? text[i] : '\0';
  if (band >= 'a' && band <= 'z') band = static_cast<char>(band - 'a' + 'A');
  if (band < 'A' || band > 'Z') band = '\0';
  return ZoneParts{number, band};
}

// The series of the forward projection; `deltaLon` is the longitude from the central meridian.
UtmPosition Project(const Series& k, double lat, double deltaLon, const UtmZone& zone) {
  const double phi = lat * kDegToRad;
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double tanPhi = sinPhi / cosPhi;
  const double n = k.a / std::sqrt(1 - k.e2 * sinPhi * sinPhi);
  const double t = tanPhi * tanPhi;
  const double c = k.ep2 * cosPhi * cosPhi;
  const double a1 = deltaLon * kDegToRad * cosPhi;
  const double a2 = a1 * a1;
  const double a3 = a2 * a1;
  const double a4 = a2 * a2;
  const MultipleSines sines = SinesOfMultiples(sinPhi, cosPhi);
  const double m = k.m0 * phi - k.m2 * sines.s2 + k.m4 * sines.s4 - k.m6 * sines.s6;

  const double easting =
      kUtmScale * n *
          (a1 + (1 - t + c) * a3 / 6 + (5 - 18 * t + t * t + 72 * c - 58 * k.ep2) * a3 * a2 / 120) +
      kUtmFalseEasting;
  double northing =
      kUtmScale * (m + n * tanPhi *
                           (a2 / 2 + (5 - t + 9 * c + 4 * c * c) * a4 / 24 +
                            (61 - 58 * t + t * t + 600 * c - 330 * k.ep2) * a4 * a2 / 720));
  if (lat < 0) northing += kUtmFalseNorthingSouth;
  return {northing, easting, zone};
}

// One Molodensky step at height 0 from ellipsoid `from` to ellipsoid `to`, with the
// geocentric shift (dx, dy, dz) in metres. The shift is added in degrees so that a step
// without shift leaves the position bit for bit as it was.
LatLon MolodenskyStep(LatLon p, const Ellipsoid& from, const Ellipsoid& to, double dx, double dy,
                      double dz) {
  const double phi = p.lat * kDegToRad;
  const double lambda = p.lon * kDegToRad;
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double sinLambda = std::sin(lambda);
  const double cosLambda = std::cos(lambda);
  const double a = from.a;
  const double e2 = from.e2;
  const double f = 1 / from.inverseFlattening;
  const double da = to.a - a;
  const double df = 1 / to.inverseFlattening - f;
  const double w = 1 - e2 * sinPhi * sinPhi;
  const double meridianRadius = a * (1 - e2) / (w * std::sqrt(w));
  const double normalRadius = a / std::sqrt(w);

  const double dPhi = (-dx * sinPhi * cosLambda - dy * sinPhi * sinLambda + dz * cosPhi +
                       normalRadius * e2 * sinPhi * cosPhi / a * da +
                       (meridianRadius / (1 - f) + normalRadius * (1 - f)) * df * sinPhi * cosPhi) /
                      meridianRadius;
  const double dLambda = (dy * cosLambda - dx * sinLambda) / (normalRadius * cosPhi);
  return {p.lat + dPhi * kRadToDeg, p.lon + dLambda * kRadToDeg};
}

}  // namespace

std::optional<int> FindDatum(std::string_view name) {
  for (std::size_t row = 1; row < kDatums.size(); ++row) {
    if (kDatums[row].name == name) return static_cast<int>(row);
  }
  return std::nullopt;
}

int DatumIndex(std::string_view name) { return FindDatum(name).value_or(kWgs84Datum); }

int DatumEllipsoid(std::string_view name) { return kDatums[DatumIndex(name)].ellipsoid; }

char UtmLetter(double lat) {
  if (!(lat >= kLowestBand && lat <= kBandXNorth)) return 'Z';
  if (lat >= kBandXSouth) return 'X';
  // Whole degrees first: shifting or dividing the latitude itself could round a value just
  // below a band edge onto the edge (-1e-300 would land in band N).
  const int degreesAboveLowest = static_cast<int>(std::floor(lat)) - kLowestBand;
  return kBandLetters[degreesAboveLowest / kBandHeight];
}

UtmPosition LatLonToUtm(int ellipsoid, double lat, double lon) {
  const double normalised = NormalisedLongitude(lon);
  const int zone = ZoneNumberOf(lat, normalised);
  return Project(SeriesFor(ellipsoid), lat, normalised - CentralMeridian(zone),
                 ZoneText(zone, UtmLetter(lat)));
}

std::optional<UtmPosition> LatLonToUtmInZone(int ellipsoid, double lat, double lon,
                                             const UtmZone& zone) {
  const std::optional<ZoneParts> parts = ParseZone(zone);
  if (!parts) return std::nullopt;
  double deltaLon = NormalisedLongitude(lon) - CentralMeridian(parts->number);
  if (deltaLon >= 180) deltaLon -= 360;
  if (deltaLon < -180) deltaLon += 360;
  return Project(SeriesFor(ellipsoid), lat, deltaLon, zone);
}

std::optional<LatLon> UtmToLatLon(int ellipsoid, double northing, double easting,
                                  const UtmZone& zone) {
  const std::optional<ZoneParts> parts = ParseZone(zone);
  if (!parts || parts->band == '\0') return std::nullopt;
  const Series& k = SeriesFor(ellipsoid);
  const double x = easting - kUtmFalseEasting;
  const double y = parts->band < kFirstNorthernBand ? northing - kUtmFalseNorthingSouth : northing;

  const double mu = (y / kUtmScale) / k.m0;
  const MultipleSines muSines = SinesOfMultiples(std::sin(mu), std::cos(mu));
  const double phi1 = mu + k.p2 * muSines.s2 + k.p4 * muSines.s4 + k.p6 * muSines.s6;
  const double sinPhi1 = std::sin(phi1);
  const double cosPhi1 = std::cos(phi1);
  const double tanPhi1 = sinPhi1 / cosPhi1;
  const double w = 1 - k.e2 * sinPhi1 * sinPhi1;
  const double n1 = k.a / std::sqrt(w);
  const double r1 = k.a * (1 - k.e2) / (w * std::sqrt(w));
  const double t1 = tanPhi1 * tanPhi1;
  const double c1 = k.ep2 * cosPhi1 * cosPhi1;
  const double d = x / (n1 * kUtmScale);
  const double d2 = d * d;
  const double d3 = d2 * d;
  const double d4 = d2 * d2;

  const double lat =
      phi1 -
      (n1 * tanPhi1 / r1) *
          (d2 / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * k.ep2) * d4 / 24 +
           (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * k.ep2 - 3 * c1 * c1) * d4 * d2 / 720);
  const double lon =
      (d - (1 + 2 * t1 + c1) * d3 / 6 +
       (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * k.ep2 + 24 * t1 * t1) * d3 * d2 / 120) /
      cosPhi1;
  return LatLon{lat * kRadToDeg, CentralMeridian(parts->number) + lon * kRadToDeg};
}

LatLon ConvertDatum(double lat, double lon, std::string_view from, std::string_view to) {
  if (from == to) return {lat, lon};
  const Ellipsoid& wgs84 = kEllipsoids[kWgs84Ellipsoid];
  const Datum& source = kDatums[DatumIndex(from)];
  const Datum& target = kDatums[DatumIndex(to)];
  const LatLon onWgs84 = MolodenskyStep({lat, lon}, kEllipsoids[source.ellipsoid], wgs84, source.dx,
                                        source.dy, source.dz);
  return MolodenskyStep(onWgs84, wgs84, kEllipsoids[target.ellipsoid], -target.dx, -target.dy,
                        -target.dz);
}

}  // namespace tessaro
