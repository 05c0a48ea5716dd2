#include "model/UserMessages.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(UserMessagesTest, DefaultHandlerWritesValidUtf8ToStandardError) {
  ::testing::internal::CaptureStderr();
  ReportMessage("No puedo escribir el fichero ruta\xE9.gpx");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "No puedo escribir el fichero ruta\xEF\xBF\xBD.gpx\n");
}

}  // namespace
}  // namespace tessaro
