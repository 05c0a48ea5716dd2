#include "view/qt/QtCanvas.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "settings/Rgb.h"
#include "view/qt/QtFont.h"

namespace tessaro {
namespace {

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr double kTenthsPerDegree = 10.0;

// GDI's patterns for one-pixel styled pens, in pixels on and off; wider pens draw solid.
const QVector<qreal> kDashPattern = {18, 6};
const QVector<qreal> kDotPattern = {3, 3};

QColor ToQColor(ColorRef color) {
  const Rgb c = Rgb::FromColorRef(color);
  return QColor(c.r, c.g, c.b);
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Width 0 is GDI's one-pixel pen at any scale (Qt's cosmetic pen). One-pixel lines leave out
// their end point, as GDI's do; wider ones have round ends and joins.
QPen ToQPen(const Pen& pen) {
  if (pen.style == PenStyle::kNull) return QPen(Qt::NoPen);
  QPen q(ToQColor(pen.color));
  q.setWidth(std::max(pen.width, 0));
  if (pen.width > 1) {
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    return q;
  }
  q.setCapStyle(Qt::FlatCap);
  q.setJoinStyle(Qt::MiterJoin);
  if (pen.style == PenStyle::kDash) q.setDashPattern(kDashPattern);
  if (pen.style == PenStyle::kDot) q.setDashPattern(kDotPattern);
  return q;
}

// Qt leaves out the end of a one-pixel line with the larger coordinate on its major axis,
// whichever way the line runs; GDI leaves out the end point. A line running towards smaller
// coordinates therefore goes to Qt moved one pixel back along itself: the same pixels of the
// same line, without the end point instead of the start.
QLineF WithGdiEndPoint(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const int major = std::abs(dx) >= std::abs(dy) ? dx : dy;
  if (major >= 0) return QLineF(from, to);
  const QPointF back(static_cast<double>(dx) / major, static_cast<double>(dy) / major);
  return QLineF(QPointF(from) + back, QPointF(to) + back);
}

QBrush ToQBrush(const Brush& brush) {
  return brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color));
}

QPolygon ToQPolygon(std::span<const CanvasPoint> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) polygon.append(QPoint(p.x, p.y));
  return polygon;
}

// GDI's box shapes: the outline runs from (left, top) to (right - 1, bottom - 1), and without
// a pen the fill stops one pixel short of that. Qt draws a QRect of width w over w + 1 pixels
// with a pen and over w without, so one rectangle serves both.
QRect ShapeRect(const CanvasRect& box) {
  const int left = std::min(box.left, box.right);
  const int right = std::max(box.left, box.right);
  const int top = std::min(box.top, box.bottom);
  const int bottom = std::max(box.top, box.bottom);
  return QRect(left, top, right - left - 1, bottom - top - 1);
}

int CellHeight(const QFontMetrics& metrics) { return metrics.ascent() + metrics.descent(); }

}  // namespace

QtCanvas::QtCanvas(QPaintDevice& device)
    : painter_(&device), size_{device.width(), device.height()} {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  SelectPen(Pen{PenStyle::kSolid, 1, kBlack});
  SelectBrush(Brush{kWhite, false});
  SelectFont(LogFontW{});
  SetTextColor(kBlack);
  SetBackgroundColor(kWhite);
  SetTransparentBackground(false);
}

QtCanvas::QtCanvas(QPaintDevice& device, const PrintMapping& mapping) : QtCanvas(device) {
  size_ = mapping.windowExtent;
  painter_.setWindow(0, 0, size_.cx, size_.cy);
  painter_.setViewport(mapping.viewportOrigin.x, mapping.viewportOrigin.y,
                       mapping.viewportExtent.cx, mapping.viewportExtent.cy);
}

CanvasSize QtCanvas::Size() const { return size_; }

void QtCanvas::SelectPen(const Pen& pen) {
  pen_ = pen;
  painter_.setPen(ToQPen(pen));
}

void QtCanvas::SelectBrush(const Brush& brush) { painter_.setBrush(ToQBrush(brush)); }

void QtCanvas::SelectFont(const LogFontW& font) {
  font_ = ToQFont(font);
  escapement_ = font.escapement;
  painter_.setFont(font_);
}

void QtCanvas::SetTextColor(ColorRef color) { textColor_ = color; }

// Qt's painter stays in its transparent mode: its opaque mode moves the outlines of odd-sized
// ellipses. The canvas fills text boxes and line style gaps itself.
void QtCanvas::SetTransparentBackground(bool transparent) { transparent_ = transparent; }

void QtCanvas::SetBackgroundColor(ColorRef color) { backgroundColor_ = color; }

void QtCanvas::SetTextAlign(unsigned align) { align_ = align; }

QRect QtCanvas::AlignedTextBox(int width) const {
  const QFontMetrics metrics(font_);
  int left = 0;
  if ((align_ & kAlignCenter) == kAlignCenter) {
    left = -width / 2;
  } else if ((align_ & kAlignRight) == kAlignRight) {
    left = -width;
  }
  int top = 0;
  if ((align_ & kAlignBaseline) == kAlignBaseline) {
    top = -metrics.ascent();
  } else if ((align_ & kAlignBottom) == kAlignBottom) {
    top = -CellHeight(metrics);
  }
  return QRect(left, top, width, CellHeight(metrics));
}

// The aligned box is laid out around the reference point and then turned about it.
void QtCanvas::TextOut(int x, int y, std::string_view text) {
  const QString string = ToQString(text);
  const QFontMetrics metrics(font_);
  const QRect box = AlignedTextBox(metrics.horizontalAdvance(string));
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-escapement_ / kTenthsPerDegree);
  if (!transparent_) painter_.fillRect(box, ToQColor(backgroundColor_));
  painter_.setPen(ToQColor(textColor_));
  painter_.drawText(QPoint(box.left(), box.top() + metrics.ascent()), string);
  painter_.restore();
}

CanvasSize QtCanvas::TextExtent(std::string_view text) {
  const QFontMetrics metrics(font_);
  return {metrics.horizontalAdvance(ToQString(text)), CellHeight(metrics)};
}

void QtCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void QtCanvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  DrawSegment(position_, end);
  position_ = end;
}

// One-pixel lines go segment by segment for GDI's end points; wider ones need Qt's joins.
void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (pen_.width > 1) {
    painter_.drawPolyline(ToQPolygon(points));
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    DrawSegment(QPoint(points[i - 1].x, points[i - 1].y), QPoint(points[i].x, points[i].y));
  }
}

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
  painter_.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

bool QtCanvas::HasStyleGaps() const {
  return pen_.width <= 1 && (pen_.style == PenStyle::kDash || pen_.style == PenStyle::kDot);
}

void QtCanvas::DrawSegment(QPoint from, QPoint to) {
  if (from == to) return;
  const QLineF line = pen_.width > 1 ? QLineF(from, to) : WithGdiEndPoint(from, to);
  if (HasStyleGaps() && !transparent_) {
    painter_.save();
    painter_.setPen(ToQPen({PenStyle::kSolid, pen_.width, backgroundColor_}));
    painter_.drawLine(line);
    painter_.restore();
  }
  painter_.drawLine(line);
}

void QtCanvas::Ellipse(const CanvasRect& box) { painter_.drawEllipse(ShapeRect(box)); }

void QtCanvas::Rectangle(const CanvasRect& box) { painter_.drawRect(ShapeRect(box)); }

void QtCanvas::FillRect(const CanvasRect& box, ColorRef color) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  painter_.fillRect(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
                    ToQColor(color));
}

}  // namespace tessaro
