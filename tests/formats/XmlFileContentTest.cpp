/*
 * Checks how the GPX, KML and TCX loaders handle XML that is legal but unusual, or cut short.
 * kFormats describes each format once: a builder for a three-point document with a waypoint whose
 * texts are a given string, the marks that locate the points and the third point, and a reader of
 * the texts that came back. Each test loops over that table, writes the document to a temporary
 * file, loads it with LoadTrack, and checks the point count, altitudes, the truncation warning and
 * the texts.
 */
#include "formats/XmlFileContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::TempFolder;

// Three points 100, 101 and 102 m high, and one waypoint whose name and description are
// `text` as written (TCX has no waypoints and reads no names).
struct XmlFormat {
  // Used as the written file's extension and shown in the trace.
  const char* extension;
  // Places `text` raw in every name and description, so callers can pass markup such as CDATA or
  // entity references.
  std::string (*document)(const std::string& text);
  // Where the points begin, where the third one begins and a value inside it, and what
  // follows the last one.
  const char *points, *thirdPoint, *thirdValue, *afterPoints;
  // The texts read from `text`: track name, waypoint name, waypoint description, as far as
  // the format has them.
  std::vector<std::string> (*texts)(const CTrack& track);
  // How many entries `texts` returns for a fully loaded document; Expected repeats the text this
  // many times.
  size_t textCount;
};

// Point i sits at 41.40i N and 2.10i E, 10i m high and i seconds past the minute, so i must be a
// single digit; point 2 gives altitude 102.
std::string GpxPoint(int i) {
  const std::string n = std::to_string(i);
  return "<trkpt lat=\"41.40" + n + "\" lon=\"2.10" + n + "\"><ele>10" + n +
         "</ele><time>2009-01-21T18:00:0" + n + "Z</time></trkpt>\n";
}

std::string TcxPoint(int i) {
  const std::string n = std::to_string(i);
  return "<Trackpoint><Time>2009-01-21T18:00:0" + n + "Z</Time><Position><LatitudeDegrees>41.40" + n +
         "</LatitudeDegrees><LongitudeDegrees>2.10" + n + "</LongitudeDegrees></Position>"
         "<AltitudeMeters>10" + n + "</AltitudeMeters></Trackpoint>\n";
}

// Name, then comment, of the first marker, or nothing when the load found no marker.
std::vector<std::string> MarkerTexts(const CTrack& t) {
  if (t.markers.empty()) return {};
  return {t.markers[0]->name, t.markers[0]->comment};
}

const XmlFormat kFormats[] = {
    {"gpx",
     [](const std::string& text) {
       return "<gpx><wpt lat=\"41.4\" lon=\"2.1\"><name>" + text + "</name><desc>" + text +
              "</desc></wpt>\n<trk><name>" + text + "</name><trkseg>\n" + GpxPoint(0) + GpxPoint(1) +
              GpxPoint(2) + "</trkseg></trk></gpx>";
     },
     "<trk>", "<trkpt lat=\"41.402\"", "<ele>102<", "</trkseg>",
     [](const CTrack& t) {
       // GPX also reads the track name, so it yields three texts against KML's two.
       std::vector<std::string> texts{t.name};
       for (const std::string& marker : MarkerTexts(t)) texts.push_back(marker);
       return texts;
     },
     3},
    {"kml",
     [](const std::string& text) {
       return "<kml><Document><Placemark><name>" + text + "</name><description>" + text +
              "</description><Point><coordinates>2.1,41.4,5</coordinates></Point></Placemark>\n"
              "<Placemark><LineString><coordinates>\n"
              "2.100,41.400,100 2.101,41.401,101 2.102,41.402,102\n"
              "</coordinates></LineString></Placemark></Document></kml>";
     },
     "<LineString>", "2.102,", "41.402,102", "</coordinates>", MarkerTexts, 2},
    {"tcx",
     [](const std::string&) {
       // TCX ignores the text, so its texts reader returns nothing and its textCount is 0.
       return "<TrainingCenterDatabase><Activities><Activity><Lap><Track>\n" + TcxPoint(0) +
              TcxPoint(1) + TcxPoint(2) + "</Track></Lap></Activity></Activities></TrainingCenterDatabase>";
     },
     "<Track>", "<Trackpoint><Time>2009-01-21T18:00:02", "<AltitudeMeters>102<", "</Track>",
     [](const CTrack&) { return std::vector<std::string>{}; }, 0},
};

std::vector<std::string> Expected(const XmlFormat& format, const std::string& text) {
  return std::vector<std::string>(format.textCount, text);
}

TEST(XmlFileContentTest, WhatXmlAllowsAroundTheDocumentIsPassedOver) {
  // The last case puts a ] inside a comment within the internal subset; it must not be taken as
  // the end of the subset.
  const struct {
    const char* what;
    std::string before, after;
  } cases[] = {
      {"a comment after the end", "", "\n<!-- exported by someone -->\n"},
      {"an instruction and blank lines after the end", "", "\n<?render fast?>\n\n\n"},
      {"a document type", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx>\n", "\n"},
      {"a document type whose subset declares the entity",
       "<!DOCTYPE doc [\n  <!ENTITY e \"Expanded\">\n  <!-- a ] in a comment -->\n]>\n", ""},
  };
  TempFolder dir;
  for (const XmlFormat& format : kFormats) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(format.extension) + ": " + c.what);
      // The text is a reference, &e;, to an entity that only one case declares, in its internal
      // subset.
      const std::string document = c.before + format.document("&e;") + c.after;
      CTrack t{AnalysisSettings{}};
      ASSERT_TRUE(LoadTrack(t, dir.Write(std::string("in.") + format.extension, document)));
      EXPECT_EQ(t.Count(), 3);
      // Material after the root's end must not be mistaken for a file cut short.
      EXPECT_FALSE(t.loadWarnings.truncated);
      // Only the fixed entities are ever decoded.
      EXPECT_EQ(format.texts(t), Expected(format, "&e;"));
    }
  }
}

TEST(XmlFileContentTest, FileCutShortKeepsThePointsBeforeTheCutAndSaysSo) {
  enum Mark { kThirdPoint, kThirdValue, kAfterPoints };
  const struct {
    const char* what;
    Mark mark;
    bool insideMark;  // cut one byte before the mark's end, else right before it
    int points;
  } cases[] = {
      {"right before the third point", kThirdPoint, false, 2},
      {"inside the third point's start", kThirdPoint, true, 2},
      {"inside a value of the third point", kThirdValue, true, 2},
      {"after the last point", kAfterPoints, false, 3},
      {"inside an end tag after the points", kAfterPoints, true, 3},
  };
  TempFolder dir;
  for (const XmlFormat& format : kFormats) {
    // Every case cuts this same document, in which point i has altitude 100 + i.
    const std::string whole = format.document("Ruta");
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(format.extension) + ": " + c.what);
      const std::string mark = c.mark == kThirdPoint   ? format.thirdPoint
                               : c.mark == kThirdValue ? format.thirdValue
                                                       : format.afterPoints;
      // Searching from the start of the points skips earlier copies of the mark: in KML the
      // waypoint's Point also ends with </coordinates>.
      const size_t at = whole.find(mark, whole.find(format.points));
      ASSERT_NE(at, std::string::npos);
      // For the value mark <ele>102< (9 bytes), cut = at + 8 keeps <ele>102 but not the closing
      // tag, so the third point stays incomplete and only two count.
      const size_t cut = c.insideMark ? at + mark.size() - 1 : at;
      CTrack t{AnalysisSettings{}};
      ASSERT_TRUE(LoadTrack(t, dir.Write(std::string("cut.") + format.extension, whole.substr(0, cut))));
      EXPECT_TRUE(t.loadWarnings.truncated);
      ASSERT_EQ(t.Count(), c.points);
      // The last point kept has altitude 99 + points: 101 when two are kept, 102 when three are.
      EXPECT_NEAR(t.points.altitude.back(), 99 + c.points, 1e-9);
    }
  }
}

TEST(XmlFileContentTest, CDataSectionsAreText) {
  TempFolder dir;
  for (const XmlFormat& format : kFormats) {
    SCOPED_TRACE(format.extension);
    CTrack t{AnalysisSettings{}};
    // Inside CDATA, the characters <, & and ]> are plain text and only ]]> ends the section; the
    // loaders must return the content without its wrapper.
    const std::string document = format.document("<![CDATA[Mi ruta <1> & ]> más]]>");
    ASSERT_TRUE(LoadTrack(t, dir.Write(std::string("in.") + format.extension, document)));
    // TCX's textCount is 0, so for it this checks only that the load succeeds.
    EXPECT_EQ(format.texts(t), Expected(format, "Mi ruta <1> & ]> más"));
  }
}

// Deciding which elements to take once looked along every ancestor of every element: these
// took from tens of seconds to minutes.
TEST(XmlFileContentTest, DeepNestingLoadsInLinearTime) {
  // Each case wraps the track in 300000 levels of elements the loaders do not read, so any
  // per-element cost that grows with depth shows up as a very long run.
  constexpr int kLevels = 300000;
  auto nested = [](const std::string& open, const std::string& close, const std::string& inside) {
    std::string text;
    for (int i = 0; i < kLevels; ++i) text += open;
    text += inside;
    for (int i = 0; i < kLevels; ++i) text += close;
    return text;
  };
  // The TCX case nests empty Trackpoint elements outside any Track, and the count of 2 requires
  // that they add no points.
  const struct {
    const char* extension;
    std::string document;
  } cases[] = {
      {"gpx", "<gpx>" + nested("<a>", "</a>", "<trk><trkseg>" + GpxPoint(0) + GpxPoint(1) +
                                                  "</trkseg></trk>") + "</gpx>"},
      {"tcx", "<TrainingCenterDatabase>" + nested("<Trackpoint>", "</Trackpoint>", "") + "<Track>" +
                  TcxPoint(0) + TcxPoint(1) + "</Track></TrainingCenterDatabase>"},
      {"kml", "<kml>" + nested("<Folder>", "</Folder>",
                               "<LineString><coordinates>2.1,41.4 2.2,41.5</coordinates></LineString>") +
                  "</kml>"},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    CTrack t{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(t, dir.Write(std::string("deep.") + c.extension, c.document)));
    // Only the two points inside the track, the segment or the LineString count.
    EXPECT_EQ(t.Count(), 2);
  }
}

}  // namespace
}  // namespace tessaro
