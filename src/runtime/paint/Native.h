#pragma once

// Private to the runtime: the bridge between its own values and Qt's.

#include "runtime/paint/Path.h"
#include "runtime/paint/Style.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace runtime::native {

constexpr auto PIXEL_FORMAT = QImage::Format_ARGB32_Premultiplied;

inline QPointF toQt(Point point)
{
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

inline Rect fromQt(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// For a rectangle of whole pixels.
inline QRect toPixels(const Rect& rect)
{
    return toQt(rect).toRect();
}

QColor toQt(const Color& color);
QBrush toQt(const Fill& fill);
QPen toQt(const LineStyle& style);
QPainterPath toQt(const Path& path);
/// Unhinted, so that text measures the same at every scale.
QFont toQt(const Font& font);

/// Throws `std::bad_alloc` where Qt would hand back a null image.
QImage transparentImage(QSize size);

} // namespace runtime::native
