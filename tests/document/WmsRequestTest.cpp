/*
 * Tests building a WMS GetMap address around a UTM position, converting a marker's position to
 * European 1950, and recognising http and https addresses.
 */
#include "document/WmsRequest.h"

#include <gtest/gtest.h>

#include "model/CFotos.h"

namespace tessaro {
namespace {

TEST(WmsRequestTest, GetMapAsksForTheWindowAroundThePositionInItsZone) {
  struct Case {
    const char* zone;
    const char* reference;  // empty: no request
  };
  // Zones 29 to 31 map to EPSG 23029 to 23031, while 32T, 3T and an empty zone give no address.
  const Case cases[] = {{"31T", "&SRS=EPSG:23031"},
                        {"30S", "&SRS=EPSG:23030"},
                        {"29T", "&SRS=EPSG:23029"},
                        {"32T", ""},
                        {"3T", ""},
                        {"", ""}};
  // The layer name has a space, a slash and a non-ASCII letter to check escaping: the ñ goes out
  // as its UTF-8 bytes, %C3%B1.
  const WmsServer server{"https://wms.example.org/wms/PNOA", "capa 1/ñ"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const UtmPosition position{4583000.6, 430000.4, UtmZone::FromText(c.zone)};
    const auto url = GetMapUrl(server, position);
    if (*c.reference == '\0') {
      EXPECT_FALSE(url);
      continue;
    }
    ASSERT_TRUE(url);
    // The box runs about 154.5 m either side of the easting and about 105.5 m either side of the
    // northing (309 m by 211 m). With a 618 by 421 image, that is about two pixels per metre.
    EXPECT_EQ(*url, std::string("https://wms.example.org/wms/PNOA?Service=WMS&Version=1.1.1"
                                "&Request=GetMap&BBox=429846,4582895,430155,4583106") +
                        c.reference +
                        "&Width=618&Height=421&Layers=capa%201%2F%C3%B1&Format=image/jpeg");
  }
}

TEST(WmsRequestTest, OnlyEuropean1950TracksGiveTheirMarkersOwnCoordinates) {
  CFotos marker;
  marker.latitude = 41.4;
  marker.longitude = 2.1;
  const UtmPosition wgs84 = LatLonToUtm(kWgs84Ellipsoid, marker.latitude, marker.longitude);
  marker.easting = wgs84.easting;
  marker.northing = wgs84.northing;
  marker.zone = "31T";

  // On a track already in European 1950, the marker's own coordinates are used as they are.
  const UtmPosition own = Ed50Position(marker, "European 1950 (Spain and Portugal)");
  EXPECT_EQ(own.easting, marker.easting);
  EXPECT_EQ(own.northing, marker.northing);
  EXPECT_EQ(own.zone.View(), "31T");

  // European 1950 lies about 90 m east and 200 m north of WGS 84 in Catalonia.
  const UtmPosition moved = Ed50Position(marker, "WGS 84");
  EXPECT_NEAR(moved.easting - wgs84.easting, 90, 15);
  EXPECT_NEAR(moved.northing - wgs84.northing, 200, 20);
  EXPECT_EQ(moved.zone.View(), "31T");
}

TEST(WmsRequestTest, OnlyHttpAndHttpsAreWmsAddresses) {
  // The scheme is matched without regard to case, and an address without a scheme is refused.
  EXPECT_TRUE(IsHttpAddress("http://127.0.0.1/wms"));
  EXPECT_TRUE(IsHttpAddress("HTTPS://www.idee.es/wms/PNOA/PNOA"));
  EXPECT_FALSE(IsHttpAddress("ftp://127.0.0.1/wms"));
  EXPECT_FALSE(IsHttpAddress("www.idee.es/wms"));
}

}  // namespace
}  // namespace tessaro
