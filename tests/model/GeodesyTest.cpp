/*
 * Checks the UTM projection, its inverse, projection into a chosen zone and datum shifts against
 * PROJ's cs2cs, run in a shell, and checks the forward projection against the series written out
 * term by term. Other tests pin the ellipsoid and datum tables, datum-name lookup, latitude band
 * letters and zone-text parsing. Tests that need cs2cs use GeodesyAgainstProjTest, whose SetUp
 * fails when the tool is not on PATH. Each PROJ test builds one ProjJob per case, runs them all
 * through a single RunCs2cs call, and matches the results to the cases by position, so the jobs
 * must keep the order of the case table.
 */
#include "model/Geodesy.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {
namespace {

// Close enough to turn small angle errors into metres.
constexpr double kMetresPerDegree = 111320.0;

// to_chars writes the shortest text that reads back as the same double, with no locale involved,
// so cs2cs receives exactly the value our code was given.
std::string Number(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// One point for PROJ's cs2cs: its coordinates in the order cs2cs wants and the definitions
// of the source and target systems.
struct ProjJob {
  std::string from;
  std::string to;
  double x;
  double y;
};

struct ProjResult {
  double x;
  double y;
};

// The shell's `command -v` exits with 0 only when it finds the command; its output is discarded.
bool Cs2csOnPath() { return std::system("command -v cs2cs >/dev/null 2>&1") == 0; }

// Runs every job in one shell, one cs2cs per job, and reads back x and y of each; an empty
// result when the output cannot be read.
std::vector<ProjResult> RunCs2cs(const std::vector<ProjJob>& jobs) {
  // Each job becomes one line, `echo 'x y' | cs2cs FROM +to TO -f %.10f`, and cs2cs prints one
  // line per input line, so the output lines follow the job order.
  std::string script;
  for (const ProjJob& job : jobs) {
    script += "echo '" + Number(job.x) + " " + Number(job.y) + "' | cs2cs " + job.from + " +to " +
              job.to + " -f %.10f\n";
  }
  std::FILE* pipe = ::popen(script.c_str(), "r");
  if (pipe == nullptr) return {};
  std::vector<ProjResult> results;
  char line[256];
  // Reads x, skips the blanks after it, then reads y; anything after y on the line is ignored, and
  // the first line without two numbers ends the reading.
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    const char* end = line + std::char_traits<char>::length(line);
    ProjResult r{};
    const auto first = std::from_chars(line, end, r.x);
    const char* second = first.ptr;
    while (second < end && (*second == ' ' || *second == '\t')) ++second;
    const auto last = std::from_chars(second, end, r.y);
    if (first.ec != std::errc() || last.ec != std::errc()) break;
    results.push_back(r);
  }
  ::pclose(pipe);
  // A short or long result comes back empty rather than misaligned, so the callers' size assertion
  // fails instead of comparing the wrong cases.
  if (results.size() != jobs.size()) return {};
  return results;
}

// Builds PROJ's definition from the same table row our code projects with, so both sides use the
// same ellipsoid.
std::string ProjEllipsoid(int ellipsoid) {
  return "+a=" + Number(kEllipsoids[ellipsoid].a) +
         " +rf=" + Number(kEllipsoids[ellipsoid].inverseFlattening);
}

std::string ProjGeographic(int ellipsoid) { return "+proj=longlat " + ProjEllipsoid(ellipsoid); }

// `+south` makes PROJ add the southern false northing, matching our northing for negative
// latitudes.
std::string ProjUtm(int ellipsoid, int zone, bool south) {
  return "+proj=utm +zone=" + std::to_string(zone) + (south ? " +south " : " ") +
         ProjEllipsoid(ellipsoid);
}

// A flat approximation that is good enough at centimetre distances. std::remainder folds the
// longitude difference into [-180, 180], so 179.9999 and -179.9999 come out 0.0002 degrees apart
// rather than 359.9998. The east component is scaled by the cosine of a's latitude.
double MetresBetween(LatLon a, LatLon b) {
  const double north = (a.lat - b.lat) * kMetresPerDegree;
  const double east =
      std::remainder(a.lon - b.lon, 360.0) * kMetresPerDegree * std::cos(a.lat * kDegToRad);
  return std::hypot(north, east);
}

class GeodesyAgainstProjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Cs2csOnPath()) << "cs2cs is not on PATH: the geodesy tests compare against PROJ; "
                                  "install Debian's proj-bin";
  }
};

struct UtmCase {
  double lat;
  double lon;
  int ellipsoid;
  const char* zone;  // expected zone text
};

// Zones, bands and hemispheres across the globe, the widened zones and the zone and band edges.
constexpr UtmCase kUtmCases[] = {
    {40.0, 5.0, kWgs84Ellipsoid, "31T"},
    {42.5, -3.5, kWgs84Ellipsoid, "30T"},
    {-33.9, 18.4, kWgs84Ellipsoid, "34H"},
    {-23.5, -46.6, kWgs84Ellipsoid, "23K"},
    {64.1, -21.9, kWgs84Ellipsoid, "27W"},
    {-45.0, 170.9, kWgs84Ellipsoid, "59G"},
    {-79.5, -120.0, kWgs84Ellipsoid, "11C"},
    {83.9, -40.0, kWgs84Ellipsoid, "24X"},
    {45.0, 6.0, kWgs84Ellipsoid, "32T"},
    {60.0, 5.0, kWgs84Ellipsoid, "32V"},
    {78.0, 10.0, kWgs84Ellipsoid, "33X"},
    {10.0, 180.0, kWgs84Ellipsoid, "1P"},    // 180 is -180
    {10.0, -540.0, kWgs84Ellipsoid, "1P"},   // read modulo 360
    {-0.0001, 3.0, kWgs84Ellipsoid, "31M"},  // northing just under 10,000,000
    {0.0, 3.0, kWgs84Ellipsoid, "31N"},      // northing 0
    {41.4, 2.17, kInternationalEllipsoid, "31T"},
    {35.0, -100.0, 5, "14S"},  // Clarke 1866
    {52.0, 13.4, 3, "33U"},    // Bessel 1841
};

// Within 6 degrees of the central meridian (the widened zones) the series stays within 5 cm.
constexpr double kProjectionTolerance = 0.05;
// Up to 5 degrees out the inverse gives the forward's input back within this.
constexpr double kRoundTripTolerance = 0.01;

// Projects each case with our code, then asks PROJ to project it into the zone we chose. PROJ's
// result is inverted with our code, and our own result is round-tripped through our inverse.
TEST_F(GeodesyAgainstProjTest, ForwardAndInverseProjectionMatchProj) {
  std::vector<ProjJob> jobs;
  std::vector<UtmPosition> ours;
  for (const UtmCase& c : kUtmCases) {
    ours.push_back(LatLonToUtm(c.ellipsoid, c.lat, c.lon));
    // atoi reads the leading digits of the zone text, so "31T" gives 31.
    const int zone = std::atoi(ours.back().zone.text);
    jobs.push_back(
        {ProjGeographic(c.ellipsoid), ProjUtm(c.ellipsoid, zone, c.lat < 0), c.lon, c.lat});
  }
  const std::vector<ProjResult> proj = RunCs2cs(jobs);
  ASSERT_EQ(proj.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const UtmCase& c = kUtmCases[i];
    SCOPED_TRACE(testing::Message() << "lat " << c.lat << " lon " << c.lon);
    EXPECT_EQ(ours[i].zone.View(), c.zone);
    EXPECT_NEAR(ours[i].easting, proj[i].x, kProjectionTolerance);
    EXPECT_NEAR(ours[i].northing, proj[i].y, kProjectionTolerance);

    const LatLon expected{c.lat, c.lon};
    const std::optional<LatLon> fromProj =
        UtmToLatLon(c.ellipsoid, proj[i].y, proj[i].x, ours[i].zone);
    ASSERT_TRUE(fromProj);
    EXPECT_LT(MetresBetween(*fromProj, expected), kProjectionTolerance);
    const std::optional<LatLon> roundTrip =
        UtmToLatLon(c.ellipsoid, ours[i].northing, ours[i].easting, ours[i].zone);
    ASSERT_TRUE(roundTrip);
    EXPECT_LT(MetresBetween(*roundTrip, expected), kRoundTripTolerance);
  }
}

// The forward series written out term by term as published, with a trigonometric call per
// term: the projection computes the same terms more cheaply and must agree to rounding.
UtmPosition SeriesAsPublished(int ellipsoid, double lat, double lon, double centralMeridian) {
  // n is the prime-vertical radius of curvature, t is tan²φ, c is e'²cos²φ, aa is the longitude
  // offset from the central meridian times cos φ, and m is the meridian arc from the equator; the
  // zone is left empty because only the coordinates are compared.
  const double a = kEllipsoids[ellipsoid].a;
  const double e2 = kEllipsoids[ellipsoid].e2;
  const double ep2 = e2 / (1 - e2);
  const double phi = lat * kDegToRad;
  const double n = a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
  const double t = std::tan(phi) * std::tan(phi);
  const double c = ep2 * std::cos(phi) * std::cos(phi);
  const double aa = std::cos(phi) * (lon * kDegToRad - centralMeridian * kDegToRad);
  const double m =
      a * ((1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256) * phi -
           (3 * e2 / 8 + 3 * e2 * e2 / 32 + 45 * e2 * e2 * e2 / 1024) * std::sin(2 * phi) +
           (15 * e2 * e2 / 256 + 45 * e2 * e2 * e2 / 1024) * std::sin(4 * phi) -
           (35 * e2 * e2 * e2 / 3072) * std::sin(6 * phi));
  const double easting = kUtmScale * n *
                             (aa + (1 - t + c) * std::pow(aa, 3) / 6 +
                              (5 - 18 * t + t * t + 72 * c - 58 * ep2) * std::pow(aa, 5) / 120) +
                         kUtmFalseEasting;
  double northing =
      kUtmScale * (m + n * std::tan(phi) *
                           (aa * aa / 2 + (5 - t + 9 * c + 4 * c * c) * std::pow(aa, 4) / 24 +
                            (61 - 58 * t + t * t + 600 * c - 330 * ep2) * std::pow(aa, 6) / 720));
  // Southern points carry the false northing, just as the projection under test does.
  if (lat < 0) northing += kUtmFalseNorthingSouth;
  return {northing, easting, UtmZone{}};
}

// Ellipsoid rows 1 through kWgs84Ellipsoid; latitudes from -79.5 in 7.3 degree steps, ending at
// 81.1; longitudes that include a zone edge (0.0) and points near the antimeridian.
TEST(GeodesyTest, ProjectionFollowsThePublishedSeriesToRounding) {
  for (int ellipsoid = 1; ellipsoid <= kWgs84Ellipsoid; ++ellipsoid) {
    for (double lat = -79.5; lat < 84; lat += 7.3) {
      for (const double lon : {-177.2, -100.0, -3.5, 0.0, 2.9, 9.0, 44.4, 179.9}) {
        const UtmPosition ours = LatLonToUtm(ellipsoid, lat, lon);
        // The central meridian of zone z is 6z - 183 degrees; zone 31 gives 3.
        const double centralMeridian = std::atoi(ours.zone.text) * 6 - 183;
        const UtmPosition published = SeriesAsPublished(ellipsoid, lat, lon, centralMeridian);
        // A micrometre tolerance, so any dropped or changed term shows up.
        EXPECT_NEAR(ours.easting, published.easting, 1e-6) << ellipsoid << " " << lat << " " << lon;
        EXPECT_NEAR(ours.northing, published.northing, 1e-6)
            << ellipsoid << " " << lat << " " << lon;
      }
    }
  }
}

// The zone text our code projects into, and the same zone's number for PROJ.
struct InZoneCase {
  double lat;
  double lon;
  const char* zone;
  int projZone;
};

constexpr InZoneCase kInZoneCases[] = {
    {20.0, -150.0, "5Q", 5},  // a one-digit zone
    {40.0, 6.5, "31T", 31},   // the neighbouring zone, 3.5 degrees out
    {78.0, 8.9, "33X", 33},   // Svalbard: the given zone, not the widened one of the position
    {-17.0, 179.5, "1K", 1},  // across the antimeridian, both ways
    {-17.0, -179.5, "60K", 60},
};

TEST_F(GeodesyAgainstProjTest, ProjectionIntoAGivenZoneMatchesProj) {
  // The zone comes from the case, not from the position, so PROJ must be given the same zone
  // number.
  std::vector<ProjJob> jobs;
  for (const InZoneCase& c : kInZoneCases) {
    jobs.push_back({ProjGeographic(kWgs84Ellipsoid),
                    ProjUtm(kWgs84Ellipsoid, c.projZone, c.lat < 0), c.lon, c.lat});
  }
  const std::vector<ProjResult> proj = RunCs2cs(jobs);
  ASSERT_EQ(proj.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const InZoneCase& c = kInZoneCases[i];
    SCOPED_TRACE(c.zone);
    // The point is projected into the given zone even when the point lies outside it, and the
    // inverse must land back on the original position.
    const UtmZone zone = UtmZone::FromText(c.zone);
    const std::optional<UtmPosition> ours = LatLonToUtmInZone(kWgs84Ellipsoid, c.lat, c.lon, zone);
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->zone, zone);
    EXPECT_NEAR(ours->easting, proj[i].x, kProjectionTolerance);
    EXPECT_NEAR(ours->northing, proj[i].y, kProjectionTolerance);
    const std::optional<LatLon> back =
        UtmToLatLon(kWgs84Ellipsoid, ours->northing, ours->easting, zone);
    ASSERT_TRUE(back);
    EXPECT_LT(MetresBetween(*back, {c.lat, c.lon}), kProjectionTolerance);
  }
}

// The datum names our table uses for each side, with the matching PROJ definitions.
struct DatumCase {
  const char* from;
  const char* projFrom;
  const char* to;
  const char* projTo;
  double lat;
  double lon;
};

// PROJ definitions: an ellipsoid and three geocentric shifts to WGS 84 for each side.
constexpr const char* kProjWgs84 = "+proj=longlat +datum=WGS84";
constexpr const char* kProjEd50Spain = "+proj=longlat +ellps=intl +towgs84=-84,-107,-120";
constexpr const char* kProjEd50 = "+proj=longlat +ellps=intl +towgs84=-87,-98,-121";
constexpr const char* kProjOsgb = "+proj=longlat +a=6377563 +rf=299.3249646 +towgs84=375,-111,431";

// "Nowhere" is not in the datum table and resolves to WGS 84, so that case shifts from WGS 84.
constexpr DatumCase kDatumCases[] = {
    {"European 1950 (Spain and Portugal)", kProjEd50Spain, "WGS 84", kProjWgs84, 40.4, -3.7},
    {"European 1950 (Spain and Portugal)", kProjEd50Spain, "WGS 84", kProjWgs84, 41.4, 2.17},
    {"WGS 84", kProjWgs84, "European 1950 (Spain and Portugal)", kProjEd50Spain, 37.2, -5.9},
    {"European 1950", kProjEd50, "WGS 84", kProjWgs84, 42.8, -1.6},
    {"European 1950", kProjEd50, "Ord Srvy Grt Britn", kProjOsgb, 51.5, -0.1},
    {"Nowhere", kProjWgs84, "Ord Srvy Grt Britn", kProjOsgb, 55.9, -3.2},
};

// A metre is allowed, since a three-parameter shift is compared with PROJ's.
constexpr double kDatumTolerance = 1.0;

TEST_F(GeodesyAgainstProjTest, DatumShiftsMatchTheGeocentricShift) {
  std::vector<ProjJob> jobs;
  // cs2cs gets longitude then latitude, and returns them in the same order.
  for (const DatumCase& c : kDatumCases) jobs.push_back({c.projFrom, c.projTo, c.lon, c.lat});
  const std::vector<ProjResult> proj = RunCs2cs(jobs);
  ASSERT_EQ(proj.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const DatumCase& c = kDatumCases[i];
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    const LatLon ours = ConvertDatum(c.lat, c.lon, c.from, c.to);
    EXPECT_LT(MetresBetween(ours, {proj[i].y, proj[i].x}), kDatumTolerance);
  }
}

// Equal datums, and names that resolve to the same row, must return the input bit for bit; the
// last case shows that an unknown source datum behaves exactly like WGS 84.
TEST(GeodesyTest, ConvertDatumLeavesPositionsOnTheSameDatumUntouched) {
  const LatLon p{41.123456789, 2.987654321};
  const LatLon toEd50 = ConvertDatum(p.lat, p.lon, "WGS 84", "European 1950");
  const struct {
    const char* from;
    const char* to;
    LatLon expected;
  } cases[] = {
      {"WGS 84", "WGS 84", p},
      {"Tokyo", "Tokyo", p},
      {"Nowhere", "WGS 84", p},
      {"ETRS89", "WGS 84", p},
      {"Nowhere", "European 1950", toEd50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    const LatLon result = ConvertDatum(p.lat, p.lon, c.from, c.to);
    EXPECT_EQ(result.lat, c.expected.lat);
    EXPECT_EQ(result.lon, c.expected.lon);
  }
  // Makes sure the conversion to European 1950 really moves the point, so the last case compares
  // two shifted positions.
  EXPECT_NE(toEd50.lat, p.lat);
}

// Exact comparisons pin the table sizes, the constants as stored, and names with their trailing
// spaces.
TEST(GeodesyTest, TablesHoldEveryRowWithExactNames) {
  EXPECT_EQ(kEllipsoids.size(), 25u);
  EXPECT_EQ(kDatums.size(), 104u);
  EXPECT_EQ(kDegToRad, 0.0174532925);
  EXPECT_EQ(kRadToDeg, 57.29577957855229);
  EXPECT_EQ(kEllipsoids[4].name, "Bessel 1841 (Nambia) ");
  EXPECT_EQ(kEllipsoids[8].name, "Fischer 1960 (Mercury) ");
  EXPECT_EQ(kEllipsoids[kWgs84Ellipsoid].name, "WGS 84");
  EXPECT_EQ(kEllipsoids[kWgs84Ellipsoid].inverseFlattening, 298.257223563);
  EXPECT_EQ(kEllipsoids[kInternationalEllipsoid].name, "International");
  EXPECT_EQ(kDatums[85].name, "S42       ");
  EXPECT_EQ(kDatums[84].dy, 0.36);
  EXPECT_EQ(kDatums[103].name, "ETRS89");
}

// Lookup is exact and case-sensitive: "S42" without its padding and "wgs 84" find nothing. For a
// name that is not found, DatumIndex falls back to kWgs84Datum and DatumEllipsoid to
// kWgs84Ellipsoid.
TEST(GeodesyTest, DatumNamesResolveToTheFirstExactMatchOrToWgs84) {
  const struct {
    const char* name;
    std::optional<int> row;
    int ellipsoid;
  } cases[] = {
      {"WGS 84", 2, kWgs84Ellipsoid},
      {"European 1950 (Spain and Portugal)", 1, kInternationalEllipsoid},
      {"European 1950", 18, kInternationalEllipsoid},
      {"Pulkovo 1942 (1)", 77, 15},
      {"S42       ", 85, 15},
      {"Schwarzeck", 89, 4},
      {"ETRS89", 103, kWgs84Ellipsoid},
      {"S42", std::nullopt, kWgs84Ellipsoid},
      {"wgs 84", std::nullopt, kWgs84Ellipsoid},
      {"NULL", std::nullopt, kWgs84Ellipsoid},
      {"", std::nullopt, kWgs84Ellipsoid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindDatum(c.name), c.row);
    EXPECT_EQ(DatumIndex(c.name), c.row.value_or(kWgs84Datum));
    EXPECT_EQ(DatumEllipsoid(c.name), c.ellipsoid);
  }
}

// A latitude on a band's southern edge belongs to that band: 72.0 is X and 71.9999 is W. 84.0 is
// still X, and -1e-300 counts as south. Anything above 84, below -80, 90 itself or NaN gives 'Z'.
TEST(GeodesyTest, LatitudeBandsIncludeTheirSouthernEdge) {
  const struct {
    double lat;
    char band;
  } cases[] = {
      {84.0, 'X'},
      {84.0001, 'Z'},
      {72.0, 'X'},
      {71.9999, 'W'},
      {56.0, 'V'},
      {40.0, 'T'},
      {8.0, 'P'},
      {0.0, 'N'},
      {-0.0001, 'M'},
      {-1e-300, 'M'},
      {-8.0, 'M'},
      {-8.0001, 'L'},
      {-40.0, 'H'},
      {-80.0, 'C'},
      {-80.0001, 'Z'},
      {90.0, 'Z'},
      {std::numeric_limits<double>::quiet_NaN(), 'Z'},
  };
  for (const auto& c : cases) EXPECT_EQ(UtmLetter(c.lat), c.band) << c.lat;
}

// A zone number from 1 to 60 is enough to project into, but the inverse also needs the band
// letter; zone 0, zone 61, a letter before the digits, "-" and "" fail both ways.
TEST(GeodesyTest, ZoneTextsWithoutAZoneFailAndLeaveNothing) {
  const struct {
    const char* zone;
    bool projects;  // the zone number alone is enough to project into
    bool inverts;   // the inverse also needs the band letter
  } cases[] = {
      {"31T", true, true}, {"31t", true, true},  {"31", true, false},   {"-", false, false},
      {"", false, false},  {"0T", false, false}, {"61T", false, false}, {"T31", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    const UtmZone zone = UtmZone::FromText(c.zone);
    EXPECT_EQ(LatLonToUtmInZone(kWgs84Ellipsoid, 41.0, 2.0, zone).has_value(), c.projects);
    EXPECT_EQ(UtmToLatLon(kWgs84Ellipsoid, 4540000.0, 430000.0, zone).has_value(), c.inverts);
  }
}

// Row 0, row 24 and indices outside the table all give WGS 84's coordinates exactly.
TEST(GeodesyTest, EllipsoidRowsWithoutAnEllipsoidProjectOnWgs84) {
  const UtmPosition wgs84 = LatLonToUtm(kWgs84Ellipsoid, 41.0, 2.0);
  for (const int ellipsoid : {0, 24, -1, 1000}) {
    const UtmPosition p = LatLonToUtm(ellipsoid, 41.0, 2.0);
    EXPECT_EQ(p.northing, wgs84.northing) << ellipsoid;
    EXPECT_EQ(p.easting, wgs84.easting) << ellipsoid;
  }
}

}  // namespace
}  // namespace tessaro
