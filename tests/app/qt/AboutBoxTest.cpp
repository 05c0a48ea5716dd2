/*
 * Checks the About dialog's title, version label and web link. It checks that OpenDonationsPage
 * opens the donations address through QDesktopServices, where an object catching https URLs stands
 * in for the browser. It also checks that the icon and logo are built-in Qt resources.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QUrl>

#include "app/qt/AboutBox.h"

namespace tessaro {
namespace {

TEST(AboutBoxTest, ShowsTheVersionAndLinksToTheWebPage) {
  const AboutBox box;
  EXPECT_EQ(box.windowTitle(), "Acerca de Tessaro");
  EXPECT_TRUE(box.findChild<QLabel*>("version")->text().endsWith(TESSARO_VERSION_UNDER_TEST));
  const auto* link = box.findChild<QLabel*>("webPageLink");
  EXPECT_TRUE(link->text().contains(QString("href=\"%1\"").arg(kWebPageUrl)));
  // The label opens the link itself through Qt rather than through the dialog's code.
  EXPECT_TRUE(link->openExternalLinks());
}

// Stands in for the browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls << url; }
};

TEST(AboutBoxTest, DonationsOpenTheWebPagesDonationsAddress) {
  UrlCatcher browser;
  // https URLs go to `browser`'s Open slot, looked up by name, which is why UrlCatcher needs
  // Q_OBJECT and the moc include below. The handler is removed before the checks.
  QDesktopServices::setUrlHandler("https", &browser, "Open");
  const bool opened = OpenDonationsPage();
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_TRUE(opened);
  EXPECT_EQ(browser.urls, QList<QUrl>{QUrl("https://www.tessaro.org/donations")});
}

TEST(AboutBoxTest, TheIconAndTheLogoAreBuiltIn) {
  // The ":/" prefix reads from resources compiled into the program, not from disk.
  EXPECT_EQ(QImage(":/tessaro/icon.png").size(), QSize(256, 256));
  EXPECT_FALSE(QImage(":/tessaro/logo.png").isNull());
}

}  // namespace
}  // namespace tessaro

#include "AboutBoxTest.moc"
