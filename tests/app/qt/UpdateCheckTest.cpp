/*
 * Checks that destroying an UpdateCheck while its request is stalled returns promptly and shows no
 * notice; the server never answers, so only cancellation can end the check.
 */
#include "app/qt/UpdateCheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;

TEST(UpdateCheckTest, ClosingDuringAStalledCheckCancelsItAndShowsNothing) {
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  testing::TempFolder folder;
  SettingsStore settings(folder / "Tessaro.conf");
  ASSERT_TRUE(settings.Set(keys::Servidor_Versio, server.Url("")));
  int shown = 0;
  auto check = std::make_unique<UpdateCheck>(nullptr, [&](QWidget*, NoticeKind, const QString&) {
    ++shown;
  });
  QElapsedTimer elapsed;
  elapsed.start();
  check->Start(settings);
  EXPECT_TRUE(check->Running());
  // The 500 ms bound shows that neither Start call waits on the server.
  check->Start(settings);  // a second request while one runs does nothing
  EXPECT_LT(elapsed.elapsed(), 500);
  // Gives the request time to reach the stalled server before the check is destroyed.
  QApplication::processEvents(QEventLoop::AllEvents, 200);
  // Destroying the check is what cancels it; the three-second bound covers destruction and the
  // events it leaves behind.
  check.reset();
  QApplication::processEvents();
  EXPECT_LT(elapsed.elapsed(), 3000);
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace tessaro
