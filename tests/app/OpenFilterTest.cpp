/*
 * Turns a string table entry of description|pattern pairs into open-dialog filters, each written
 * as "description (patterns)".
 */
#include "app/OpenFilter.h"

#include <gtest/gtest.h>

#include "settings/StringTable.h"

namespace tessaro {
namespace {

using Filters = std::vector<std::string>;

TEST(OpenFilterTest, EveryTypeOfTheStringTableWithItsPatterns) {
  EXPECT_EQ(OpenDialogFilters(LoadString(62502)),
            (Filters{"Tracks (*.plt *.trk *.gpx *.kml *.tcx)", "Track Oziexplorer (*.plt)",
                     "Track CompeGPS (*.trk)", "Tracks & Waypoints GPX (*.gpx)",
                     "Google Earth (*.kml)", "Training Center (*.tcx)", "Todos (*.*)"}));
}

TEST(OpenFilterTest, PairsWithoutPatternsAndTextAfterTheEndAreLeftOut) {
  // A pair whose pattern is blank is dropped, and an empty field ends the list.
  EXPECT_EQ(OpenDialogFilters("A|*.a|B| |C|*.c||ignored|*.x"), (Filters{"A (*.a)", "C (*.c)"}));
}

}  // namespace
}  // namespace tessaro
