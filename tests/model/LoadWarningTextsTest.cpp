/*
 * Checks that LoadWarningTexts gives one Spanish sentence for each kind of mending recorded in a
 * track's loadWarnings, in a fixed order, and none when nothing was mended. Each case loads the
 * same two-point track and then overwrites its warnings, so the cut-file sentence always reports 2
 * points.
 */
#include "model/LoadWarningTexts.h"

#include <gtest/gtest.h>

#include "model/CTrack.h"

namespace tessaro {
namespace {

TEST(LoadWarningTextsTest, OneTextPerKindOfMending) {
  struct Case {
    const char* name;
    LoadWarnings warnings;
    std::vector<std::string> texts;
  } cases[] = {
      {"nothing mended", {}, {}},
      {"cut file", {true, 0, 0}, {"El fichero está incompleto: se han leído 2 puntos"}},
      {"all three",
       {true, 4, 7},
       {"El fichero está incompleto: se han leído 2 puntos",
        "Puntos descartados por una latitud o longitud imposible: 4",
        "Tiempos ilegibles o fuera de orden corregidos: 7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTrack t{AnalysisSettings{}};
    t.BeginLoad("x", 0);
    t.AddPoint(41.4, 2.1, 100, 45000, 0, 0, 0);
    t.AddPoint(41.5, 2.1, 100, 45000.1, 0, 0, 0);
    ASSERT_TRUE(t.FinishLoad());
    // Set after FinishLoad, so that whatever the load recorded is replaced by the case's values.
    t.loadWarnings = c.warnings;
    EXPECT_EQ(LoadWarningTexts(t), c.texts);
  }
}

}  // namespace
}  // namespace tessaro
