/*
 * Draws fills, lines, lettering and pictures through a borrowed QPainter, in the artwork's
 * coordinates. Fills, strokes and pictures pass through fillArea(), which picks the thread by
 * their height in target pixels; the caller waits, so the two threads do not use the QPainter at
 * once. Clips and transforms hold for one callback and nest, since each saves the state and
 * restores it on the way out, even after an exception.
 */
#include "runtime/paint/Painter.h"

#include "runtime/paint/Native.h"
#include "runtime/paint/Surface.h"

#include <QFontMetricsF>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

namespace runtime {

namespace {

/// From about this many rows on, Qt spreads a fill over its thread pool.
constexpr double TALL_FILL = 64;

/// Spreading a fill costs far more than it gains, and Qt does not do it from one of the pool's own threads.
void fillArea(const QPainter& painter, const QRectF& area, const std::function<void()>& fill)
{
    // The height that counts is in pixels: 40 units at scale 2 are 80 and go to the pool.
    if (painter.transform().mapRect(area).height() < TALL_FILL)
        return fill();
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        fill();
        done.release();
    });
    // The job refers to this call's locals, so returning before it ends would leave it with
    // dangling references.
    done.acquire();
}

// The guard must be kept in a named variable; dropped, it would restore at once.
auto savedState(QPainter& painter)
{
    painter.save();
    return qScopeGuard([&painter] { painter.restore(); });
}

} // namespace

Painter::Painter(QPainter& native) : m_native(native)
{
    m_native.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void Painter::fill(const Path& path, const Fill& fill)
{
    const QPainterPath outline = native::toQt(path);
    fillArea(m_native, outline.controlPointRect(), [&] { m_native.fillPath(outline, native::toQt(fill)); });
}

void Painter::stroke(const Path& path, const LineStyle& style)
{
    const QPainterPath outline = native::toQt(path);
    const QRectF area = outline.controlPointRect();
    const Rect painted = native::fromQt(area).grown(style.width / 2);
    // The area is null when all points coincide: width 6 at (10, 10) then becomes a circle from 7
    // to 13, or nothing with flat caps. An empty path has a null area too, and Graphics::stroke()
    // keeps those out.
    if (!area.isNull())
        fillArea(m_native, native::toQt(painted), [&] { m_native.strokePath(outline, native::toQt(style)); });
    else if (style.roundCaps)
        fill(Path::ellipse(painted), style.color);
}

void Painter::write(const Lettering& lettering)
{
    const QString text = QString::fromStdString(lettering.text);
    const QFont font = native::toQt(lettering.font);
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(text);
    if (!(advance > 0))
        return;
    const Rect& box = lettering.box;
    // The smaller of two scales: one undoes the rounding of the pixel size, the other fits long
    // text to the box, so text 200 wide in a box of 100 gets 0.5 at most.
    const double scale = std::min(lettering.font.size / font.pixelSize(), box.width / advance);
    const double slack = box.width - advance * scale;
    const double left = box.x + slack * static_cast<int>(lettering.align) / 2;
    // Centres the span from ascent to descent: with 12 and 4 around 50 at scale 1 the baseline is
    // 54 and the text runs from 42 to 58.
    const double baseline = box.center().y + (metrics.ascent() - metrics.descent()) * scale / 2;
    transformed({scale, 0, 0, scale, left, baseline}, [&] {
        // The outline goes first, so the letters cover its inner half.
        if (lettering.outline.width > 0) {
            QPainterPath letters;
            letters.addText(0, 0, font, text);
            m_native.strokePath(letters, native::toQt(lettering.outline));
        }
        m_native.setFont(font);
        m_native.setPen(native::toQt(lettering.color));
        m_native.drawText(QPointF(), text);
    });
}

void Painter::draw(const Surface& picture, const Rect& target)
{
    QImage image = picture.image();
    // Smoothing looks at four pixels only, so a picture that shrinks by more than half is averaged first.
    const Matrix toPixels = matrix();
    const QSizeF shown(std::hypot(toPixels.a, toPixels.b) * target.width,
                       std::hypot(toPixels.c, toPixels.d) * target.height);
    if (shown.width() * 2 < image.width() || shown.height() * 2 < image.height()) {
        // Neither side is enlarged and neither drops to zero: 400 by 50 shown at 100 by 200 is
        // averaged to 100 by 50.
        const QSize size = shown.boundedTo(image.size()).toSize().expandedTo({1, 1});
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QRectF area = native::toQt(target);
    const QRectF visible = m_native.hasClipping() ? area & m_native.clipBoundingRect() : area;
    fillArea(m_native, visible, [&] { m_native.drawImage(area, image); });
}

void Painter::clipped(const Path& path, const std::function<void()>& paint)
{
    const auto restore = savedState(m_native);
    m_native.setClipPath(native::toQt(path), Qt::IntersectClip);
    paint();
}

Matrix Painter::matrix() const
{
    const QTransform& transform = m_native.transform();
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()};
}

void Painter::transformed(const Matrix& matrix, const std::function<void()>& paint)
{
    const auto restore = savedState(m_native);
    m_native.setTransform(native::toQt(matrix), true);
    paint();
}

} // namespace runtime
