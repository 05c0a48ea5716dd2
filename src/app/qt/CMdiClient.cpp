#include "app/qt/CMdiClient.h"

#include <QPainter>

namespace tessaro {

CMdiClient::CMdiClient(QWidget* parent)
    : QMdiArea(parent), logo_(QStringLiteral(":/tessaro/logo.png")) {
  setBackground(kBackground);
}

void CMdiClient::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  if (logo_.isNull()) return;
  QPainter painter(viewport());
  // Integer halves, so the logo never lands half a pixel off.
  const QSize area = viewport()->size();
  const int left = area.width() / 2 - logo_.width() / 2;
  const int top = area.height() / 2 - logo_.height() / 2;
  painter.drawPixmap(left, top, logo_);
}

}  // namespace tessaro
