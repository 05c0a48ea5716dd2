#include "app/qt/AboutBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

namespace tessaro {
namespace {

TEST(AboutBoxTest, ShowsTheVersionAndLinksToTheWebPage) {
  const AboutBox box;
  EXPECT_EQ(box.windowTitle(), "Acerca de Tessaro");
  EXPECT_TRUE(box.findChild<QLabel*>("version")->text().endsWith(TESSARO_VERSION_UNDER_TEST));
  const auto* link = box.findChild<QLabel*>("webPageLink");
  EXPECT_TRUE(link->text().contains(QString("href=\"%1\"").arg(kWebPageUrl)));
  EXPECT_TRUE(link->openExternalLinks());
}

TEST(AboutBoxTest, TheIconAndTheLogoAreBuiltIn) {
  EXPECT_EQ(QImage(":/tessaro/icon.png").size(), QSize(256, 256));
  EXPECT_FALSE(QImage(":/tessaro/logo.png").isNull());
}

}  // namespace
}  // namespace tessaro
