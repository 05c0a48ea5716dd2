/*
 * Tests the built-in string table behind LoadString and the overrides that SetStringOverrides lays
 * over it. The checks cover every id the interface uses having text, a few exact texts and list
 * shapes, empty text for unknown ids, and overrides that replace or add entries until cleared. The
 * fixture clears the overrides after each test, so one test's translation cannot reach the next.
 */
#include "settings/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tessaro {
namespace {

constexpr int kExplorerColumns = 17;
// Ids 130 and 131 must each hold this many comma-separated items, one insertion per description.
constexpr int kTokenCount = 43;

// Every number of the program's own range that the interface uses.
constexpr int kProgramIds[] = {
    62446, 62447, 62448, 62449, 62450, 62451, 62452, 62453, 62454, 62455, 62456, 62457,
    62458, 62459, 62460, 62461, 62463, 62465, 62466, 62467, 62468, 62470, 62489, 62499,
    62500, 62502, 62503, 62504, 62505, 62506, 62509, 62510, 62511, 62512, 62513, 62514,
    62515, 62516, 62517, 62518, 62519};
constexpr int kFrameworkIds[] = {128, 129, 130, 131, 132};

class StringTableTest : public ::testing::Test {
 protected:
  void TearDown() override { SetStringOverrides({}); }
};

TEST_F(StringTableTest, HoldsEveryTextTheInterfaceUses) {
  for (const int id : kProgramIds) EXPECT_FALSE(LoadString(id).empty()) << id;
  for (const int id : kFrameworkIds) EXPECT_FALSE(LoadString(id).empty()) << id;
  // Explorer column headers use consecutive ids from kFirstExplorerColumnHeaderId, checked here
  // from the first to the seventeenth.
  for (int column = 0; column < kExplorerColumns; ++column)
    EXPECT_FALSE(LoadString(kFirstExplorerColumnHeaderId + column).empty()) << column;
  EXPECT_EQ(LoadString(kFirstExplorerColumnHeaderId), "Track");
  EXPECT_EQ(LoadString(kFirstExplorerColumnHeaderId + kExplorerColumns - 1), "Alt. Max-Min");
}

TEST_F(StringTableTest, TextsAreExact) {
  EXPECT_EQ(LoadString(62461), "No puedo abrir el fichero");
  EXPECT_EQ(LoadString(62451),
            "Altura máxima: [A+] mts - Altura mínima: [A-] mts - Desnivel "
            "acumulado: [D+] mts");
  EXPECT_EQ(LoadString(62515),
            "La distancia entre los puntos de union de los tracks es de %.3f km.\n"
            "¿Estas seguro de querer unirlos?");
  EXPECT_EQ(LoadString(62505), "Hay una versión más reciente, por favor visita la web:\n");
  EXPECT_EQ(LoadString(62466), "Descargando imagenes servidor WMS:  ");
  EXPECT_EQ(LoadString(62502).substr(0, 39), "Tracks (*.plt;*.trk;*.gpx;*.kml;*.tcx)|");
  EXPECT_TRUE(LoadString(62502).ends_with("|Todos (*.*)|*.*||"));
  EXPECT_EQ(std::count(LoadString(129).begin(), LoadString(129).end(), '\n'), 6);
}

TEST_F(StringTableTest, TokenListsPairUp) {
  const std::string& descriptions = LoadString(130);
  const std::string& insertions = LoadString(131);
  EXPECT_EQ(std::count(descriptions.begin(), descriptions.end(), ','), kTokenCount - 1);
  EXPECT_EQ(std::count(insertions.begin(), insertions.end(), ','), kTokenCount - 1);
  EXPECT_TRUE(descriptions.starts_with("Altura máxima,Altura mínima,"));
  EXPECT_NE(insertions.find(",[V\\] km/h,"), std::string::npos);
  EXPECT_TRUE(insertions.ends_with(",[WK] Watts/kg"));
}

TEST_F(StringTableTest, UnknownNumberGivesEmptyText) {
  // 62462 is a gap inside the program's range, left out of kProgramIds, so it must give empty text
  // like the ids outside that range.
  for (const int id : {0, -1, 62462, 99999}) EXPECT_EQ(LoadString(id), "") << id;
}

TEST_F(StringTableTest, TranslationReplacesEntriesUntilRestored) {
  const std::string& spanish = LoadString(62461);
  // Overrides may add an id the table lacks, and ids that are not overridden keep their table
  // text.
  SetStringOverrides({{62461, "Cannot open the file"}, {99999, "extra"}});
  EXPECT_EQ(LoadString(62461), "Cannot open the file");
  EXPECT_EQ(LoadString(99999), "extra");
  EXPECT_EQ(LoadString(62454), "El track no contiene información de alturas");
  EXPECT_EQ(spanish, "No puedo abrir el fichero");  // earlier references stay valid

  // Clearing the overrides brings back the table text and removes the added id.
  SetStringOverrides({});
  EXPECT_EQ(LoadString(62461), "No puedo abrir el fichero");
  EXPECT_EQ(LoadString(99999), "");
}

}  // namespace
}  // namespace tessaro
