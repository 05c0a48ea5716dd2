/*
 * Checks FillMessage case by case: each conversion takes the next value in order, a doubled
 * percent gives one percent sign, a conversion left without a value becomes empty, extra values
 * are dropped and a lone trailing percent vanishes.
 */
#include <gtest/gtest.h>

#include "document/MessageText.h"

namespace tessaro {
namespace {

TEST(FillMessageTest, ReplacesConversionsInOrder) {
  struct Case {
    const char* format;
    std::initializer_list<std::string_view> values;
    const char* expected;
  };
  const Case cases[] = {
      {"%s (%d)", {"Ruta", "2"}, "Ruta (2)"},
      {"es de %.3f km.\n¿Seguro?", {"0.050"}, "es de 0.050 km.\n¿Seguro?"},
      {"100%% %s", {"hecho"}, "100% hecho"},
      {"%s y %s", {"uno"}, "uno y "},
      {"sin nada", {"x"}, "sin nada"},
      {"corte %", {}, "corte "},
  };
  for (const Case& c : cases) EXPECT_EQ(FillMessage(c.format, c.values), c.expected) << c.format;
}

}  // namespace
}  // namespace tessaro
