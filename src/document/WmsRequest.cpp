/*
 * Builds the orthophoto GetMap request for a marker. Ed50Position brings the marker into European
 * 1950 UTM, either from its stored coordinates or by converting its latitude and longitude.
 * GetMapUrl then turns that position into a bounding box around it, with the spatial reference of
 * its zone. IsHttpAddress checks a server address by its scheme only, in any letter case.
 */
#include "document/WmsRequest.h"

#include <array>
#include <cctype>

#include "base/HttpClient.h"
#include "base/NumberText.h"
#include "model/CFotos.h"

namespace tessaro {
namespace {

constexpr std::string_view kEd50Datum = "European 1950";
constexpr std::array<std::string_view, 2> kHttpSchemes = {"http://", "https://"};
constexpr std::array<std::string_view, 3> kZonesWithReference = {"29", "30", "31"};
// Followed by the two zone digits: zone 30 gives "&SRS=EPSG:23030".
constexpr std::string_view kSpatialReferencePrefix = "&SRS=EPSG:230";
constexpr int kWholeMetres = 0;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// "&SRS=EPSG:23030" and its neighbours; none for other zones.
std::optional<std::string> SpatialReference(const UtmZone& zone) {
  // Only the first two characters of the zone text are compared, so whatever follows them does not
  // matter.
  const std::string_view number = zone.View().substr(0, 2);
  for (std::string_view known : kZonesWithReference) {
    if (number == known) return std::string(kSpatialReferencePrefix) + std::string(number);
  }
  return std::nullopt;
}

}  // namespace

bool IsHttpAddress(std::string_view address) {
  for (std::string_view scheme : kHttpSchemes) {
    if (StartsWithIgnoringCase(address, scheme)) return true;
  }
  return false;
}

UtmPosition Ed50Position(const CFotos& marker, std::string_view trackDatum) {
  // A substring test: any datum name containing "European 1950" uses the marker's stored northing,
  // easting and zone unchanged.
  if (trackDatum.find(kEd50Datum) != std::string_view::npos) {
    return {marker.northing, marker.easting, UtmZone::FromText(marker.zone)};
  }
  const LatLon ed50 = ConvertDatum(marker.latitude, marker.longitude, trackDatum, kEd50Datum);
  return LatLonToUtm(kInternationalEllipsoid, ed50.lat, ed50.lon);
}

std::optional<std::string> GetMapUrl(const WmsServer& server, const UtmPosition& ed50) {
  const std::optional<std::string> reference = SpatialReference(ed50.zone);
  if (!reference) return std::nullopt;
  // BBox is min easting, min northing, max easting, max northing, written with no decimals.
  // Easting 440000 gives 439845.5 to 440154.5, which is 309 m for 618 pixels.
  std::string url = server.address + "?Service=WMS&Version=1.1.1&Request=GetMap&BBox=";
  AppendFixed(url, ed50.easting - kHalfWindowEasting, kWholeMetres);
  url += ',';
  AppendFixed(url, ed50.northing - kHalfWindowNorthing, kWholeMetres);
  url += ',';
  AppendFixed(url, ed50.easting + kHalfWindowEasting, kWholeMetres);
  url += ',';
  AppendFixed(url, ed50.northing + kHalfWindowNorthing, kWholeMetres);
  url += *reference;
  url += "&Width=" + std::to_string(kOrthophotoWidth) +
         "&Height=" + std::to_string(kOrthophotoHeight) + "&Layers=" + PercentEncode(server.layer) +
         "&Format=image/jpeg";
  return url;
}

}  // namespace tessaro
