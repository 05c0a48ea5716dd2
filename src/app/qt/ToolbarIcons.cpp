/*
 * Draws the toolbar's icons in code. Each public function hands a drawing lambda to Drawn, which
 * paints it antialiased on a transparent 24-pixel square and wraps the result as a QIcon. The
 * curve-style and overlay icons share the same hill outline from Hill, so they line up with one
 * another.
 */
#include "app/qt/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>
#include <iterator>

namespace tessaro {
namespace {

// Drawn on a 24 x 24 grid; Qt scales the icon to the toolbar.
constexpr int kSide = 24;
// Outline colour, also used for the dots of the line-and-points icon.
const QColor kInk{40, 40, 40};
// Profile colour shared by every curve-style and overlay icon.
const QColor kCurve{200, 30, 30};
// Left-to-right strip colours for the gradient icon; their count sets each strip's width.
const QColor kGradientStrips[] = {{80, 180, 80}, {240, 200, 40}, {215, 40, 40}};
const QColor kOverlay{30, 90, 200};

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon(pixmap);
}

// A small hill profile from the left to the right edge.
QPolygonF Hill() {
  // Points run from x 2 to x 22 within the 24-pixel grid. Smaller y is higher on screen, so the
  // highest point is at (22, 5).
  return QPolygonF({{2, 19}, {6, 14}, {10, 16}, {14, 7}, {18, 11}, {22, 5}});
}

}  // namespace

QIcon PrinterIcon() {
  return Drawn([](QPainter& painter) {
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 3, 10, 7));  // paper in
    painter.setBrush(QColor(170, 170, 170));
    // The printer body is drawn over the lower part of the incoming sheet, and the outgoing sheet
    // is drawn over the body next.
    painter.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 14, 10, 7));  // paper out
  });
}

QIcon CurveStyleIcon(CurveStyle style) {
  return Drawn([style](QPainter& painter) {
    const QPolygonF hill = Hill();
    QPolygonF area = hill;
    // Closing the hill down to the bottom corners at y 22 turns the line into an area that can be
    // filled.
    area << QPointF(22, 22) << QPointF(2, 22);
    if (style == CurveStyle::kFilled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kCurve);
      painter.drawPolygon(area);
      return;
    }
    if (style == CurveStyle::kGradient) {
      // The hill in three strips of rising steepness.
      painter.setPen(Qt::NoPen);
      // The strips span a width of 20, from x 2 to x 22. With three colours each strip is about
      // 6.67 wide, and the same area is clipped into thirds.
      const double strip = 20.0 / std::size(kGradientStrips);
      for (size_t i = 0; i < std::size(kGradientStrips); ++i) {
        painter.setClipRect(QRectF(2 + strip * static_cast<double>(i), 0, strip, kSide));
        painter.setBrush(kGradientStrips[i]);
        painter.drawPolygon(area);
      }
      return;
    }
    painter.setPen(QPen(kCurve, 2));
    painter.drawPolyline(hill);
    // The plain line style stops here; kLineAndPoints also marks each vertex with a dot of radius
    // 2.
    if (style != CurveStyle::kLineAndPoints) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    for (const QPointF& point : hill) painter.drawEllipse(point, 2, 2);
  });
}

QIcon OverlayIcon(int overlayMode) {
  return Drawn([overlayMode](QPainter& painter) {
    painter.setPen(QPen(kCurve, 1.5));
    painter.drawPolyline(Hill());
    painter.setPen(QPen(kOverlay, 2));
    // Any mode other than kOverlaySpeed gets the percent sign.
    if (overlayMode == kOverlaySpeed) {
      // A speedometer needle over the profile.
      painter.drawArc(QRectF(4, 6, 16, 16), 0, 180 * 16);
      painter.drawLine(QPointF(12, 14), QPointF(17, 9));
    } else {
      painter.setFont(QFont(QStringLiteral("Sans"), 11, QFont::Bold));
      painter.drawText(QRectF(0, 10, kSide, 14), Qt::AlignCenter, QStringLiteral("%"));
    }
  });
}

}  // namespace tessaro
