/*
 * Exercises the progress dialog that watches a shared OrthophotoDownloads run. In every test,
 * downloads are started against a LoopbackServer, or with no tasks at all, before the dialog is
 * built over them with a FakeUi. The event loop is then pumped until the dialog has destroyed
 * itself. The assertions read what the dialog left in the FakeUi: the messages it showed and the
 * questions it asked. Closing is tested three ways: downloads ending on their own, the button
 * being clicked, and the downloads being cancelled from outside.
 */
#include "app/qt/CProgressDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

#include "document/DocumentTestSupport.h"
#include "document/OrthophotoDownloads.h"
#include "support/LoopbackServer.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;

// Upper bound for WaitUntilGone, so a dialog that never closes fails the test after ten seconds
// instead of hanging it.
constexpr qint64 kLongestWaitMs = 10000;

// Runs the event loop until `dialog` has gone.
void WaitUntilGone(const QPointer<CProgressDlg>& dialog) {
  QElapsedTimer waited;
  waited.start();
  while (!dialog.isNull() && waited.elapsed() < kLongestWaitMs) {
    // Flushed here because processEvents alone leaves deleteLater requests pending, so a dialog
    // deleting itself that way would linger until the timeout.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Waits up to 20 ms per pass for events such as the downloads finishing, then rechecks the
    // QPointer, which turns null once the dialog is destroyed.
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

class CProgressDlgTest : public ::testing::Test {
 protected:
  // Two images from `server`.
  std::shared_ptr<OrthophotoDownloads> Downloads(const LoopbackServer& server) {
    // Both tasks use the same server, so its one handler decides the fate of both images.
    auto downloads = std::make_shared<OrthophotoDownloads>(
        std::vector<OrthophotoDownloads::Task>{{dir_ / "orto_000.jpg", server.Url("/a")},
                                               {dir_ / "orto_001.jpg", server.Url("/b")}},
        HttpLimits{});
    // Started before any dialog exists, so the dialog is always built over work already in flight.
    downloads->Start();
    return downloads;
  }

  testing::TempFolder dir_;
  testing::FakeUi ui_;
};

TEST_F(CProgressDlgTest, WhenTheDownloadsEndItSaysWhatFailedAndOffersTheBrowser) {
  LoopbackServer server([](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", "no image"));
  });
  QPointer<CProgressDlg> dialog =
      new CProgressDlg(nullptr, Downloads(server), dir_ / "r.html", ui_);
  dialog->show();
  // Two tasks give a bar range of two, one step per image.
  EXPECT_EQ(dialog->findChild<QProgressBar*>()->maximum(), 2);
  WaitUntilGone(dialog);
  ASSERT_TRUE(dialog.isNull());
  ASSERT_EQ(ui_.messages.size(), 1u);
  // One message for two failed downloads, so the failures are reported together; "orto_00" matches
  // either file name.
  EXPECT_NE(ui_.messages[0].find("orto_00"), std::string::npos);
  EXPECT_NE(ui_.messages[0].find(": El servidor WMS no ha devuelto una imagen"), std::string::npos);
  EXPECT_EQ(ui_.questions, std::vector<std::string>{"Arranco el navegador?"});
}

TEST_F(CProgressDlgTest, WithNoImageToFetchTheBarStaysStillAndTheSheetIsOffered) {
  const auto none = std::make_shared<OrthophotoDownloads>(
      std::vector<OrthophotoDownloads::Task>{}, HttpLimits{});
  none->Start();
  QPointer<CProgressDlg> dialog = new CProgressDlg(nullptr, none, dir_ / "r.html", ui_);
  const QProgressBar* bar = dialog->findChild<QProgressBar*>();
  // A zero maximum would turn a QProgressBar into a busy indicator; keeping it positive with value
  // zero shows a still, empty bar.
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);
  WaitUntilGone(dialog);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(ui_.questions, std::vector<std::string>{"Arranco el navegador?"});
}

TEST_F(CProgressDlgTest, CancelaStopsTheDownloadsAndTheSheetIsStillOffered) {
  // Every request stalls, so the downloads never finish on their own and only cancellation can end
  // them.
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  const auto downloads = Downloads(server);
  QPointer<CProgressDlg> dialog = new CProgressDlg(nullptr, downloads, dir_ / "r.html", ui_);
  dialog->show();
  QElapsedTimer waited;
  waited.start();
  // The first QPushButton found; hiding the dialog and marking the downloads cancelled both happen
  // synchronously within the click.
  dialog->findChild<QPushButton*>()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(downloads->Cancelled());
  WaitUntilGone(dialog);
  EXPECT_TRUE(dialog.isNull());
  // The stalled transfers must end well within the ten-second wait; the four seconds are counted
  // from before the click.
  EXPECT_LT(waited.elapsed(), 4000);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(ui_.questions, std::vector<std::string>{"Arranco el navegador?"});
}

TEST_F(CProgressDlgTest, DownloadsCancelledByTheDocumentClosingEndItSilently) {
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  const auto downloads = Downloads(server);
  QPointer<CProgressDlg> dialog = new CProgressDlg(nullptr, downloads, dir_ / "r.html", ui_);
  // Cancelled from outside rather than through the button: the dialog still goes, but asks
  // nothing.
  downloads->Cancel();
  WaitUntilGone(dialog);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(ui_.questions.empty());
}

}  // namespace
}  // namespace tessaro
