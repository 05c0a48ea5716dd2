#include "model/UserMessages.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace tessaro {
namespace {

// Installs a handler for one test and puts the previous one back.
class HandlerScope {
 public:
  explicit HandlerScope(MessageHandler handler) : previous_(SetMessageHandler(std::move(handler))) {}
  ~HandlerScope() { SetMessageHandler(std::move(previous_)); }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  MessageHandler previous_;
};

TEST(UserMessagesTest, HandlerMayReportAgainFromInside) {
  std::vector<std::string> seen;
  HandlerScope scope([&seen](std::string_view text) {
    seen.emplace_back(text);
    if (text == "first") ReportMessage("second");
  });
  ReportMessage("first");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

// A handler waiting for the user (here: for the other thread's report) must not keep other
// threads from reporting.
TEST(UserMessagesTest, AWaitingHandlerBlocksNoOtherThread) {
  std::promise<void> otherReported;
  std::shared_future<void> otherDone = otherReported.get_future().share();
  HandlerScope scope([&](std::string_view text) {
    if (text == "other") {
      otherReported.set_value();
    } else {
      EXPECT_EQ(otherDone.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
  });
  auto waiting = std::async(std::launch::async, [] { ReportMessage("waiting"); });
  auto other = std::async(std::launch::async, [] { ReportMessage("other"); });
  waiting.get();
  other.get();
}

TEST(UserMessagesTest, DefaultHandlerWritesValidUtf8ToStandardError) {
  ::testing::internal::CaptureStderr();
  ReportMessage("No puedo escribir el fichero ruta\xE9.gpx");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "No puedo escribir el fichero ruta\xEF\xBF\xBD.gpx\n");
}

}  // namespace
}  // namespace tessaro
