/*
 * A picture that can be drawn on and shown. Coordinates come in as units and are multiplied by the
 * density to reach the pixels. Drawing either stamps a simple picture directly or goes through a
 * scene and a compositor, and then reports the pixels to `touch`. That keeps a short history of
 * changes, from which `changedSince` tells a cache what to repaint.
 */
#include "runtime/paint/Surface.h"

#include "runtime/paint/Compositor.h"
#include "runtime/paint/Painter.h"
#include "runtime/paint/Pixels.h"

namespace runtime {

namespace {

constexpr std::size_t REMEMBERED_CHANGES = 8;
constexpr int MAX_DENSITY = 4;

} // namespace

Surface::Surface(int width, int height, Argb fill, int density)
{
    const QSize size(std::clamp(width, 1, MAX_SIDE), std::clamp(height, 1, MAX_SIDE));
    // The density gives way so that no side exceeds `MAX_SIDE` in pixels: at 3000 units wide, 8192
    // / 3000 allows 2, even if 4 was asked for.
    m_density = std::clamp(density, 1, std::min(MAX_DENSITY, MAX_SIDE / std::max(size.width(), size.height())));
    m_image = std::make_unique<QImage>(native::transparentImage(size * m_density));
    if (fill != 0)
        this->fill(fill);
}

Surface::Surface(QImage image) : m_image(std::make_unique<QImage>(std::move(image)))
{
    m_image->convertTo(native::PIXEL_FORMAT);
}

Surface::~Surface() = default;

int Surface::width() const
{
    return m_image->width() / m_density;
}

int Surface::height() const
{
    return m_image->height() / m_density;
}

Argb Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    // Reads near the middle of the unit's block of pixels: at density 2, x = 3 reads column 7.
    return qUnpremultiply(m_image->pixel(x * m_density + m_density / 2, y * m_density + m_density / 2));
}

void Surface::fill(Argb color)
{
    m_image->fill(qPremultiply(color));
    touch(native::fromQt(m_image->rect()));
}

void Surface::draw(const Drawable& source, const Matrix& matrix, const ColorTransform& colors, Blend blend)
{
    Scene scene(native::fromQt(m_image->rect()), false);
    scene.add(source, {matrix.scaled(m_density, m_density), {colors}});
    if (scene.items().empty())
        return;
    Rect area;
    bool showsThis = false;
    for (const auto& item : scene.items()) {
        area = area.united(item.area);
        // A source that contains this very picture would be read while it is being written.
        showsThis = showsThis || item.artwork == this;
    }
    const Compositor compositor(scene, &Compositor::paintAfresh);
    if (blend == Blend::Normal && !showsThis) {
        compositor.paint(*m_image, native::toPixels(area));
    } else {
        // The layer is finished before the painter opens this image, so drawing the picture onto
        // itself reads only old pixels. Erasing needs the layer too, because its combined alpha is
        // what gets taken away.
        const QImage layer = compositor.layer(native::toPixels(area));
        QPainter painter(m_image.get());
        if (blend == Blend::Erase)
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(native::toPixels(area).topLeft(), layer);
    }
    touch(area);
}

void Surface::draw(const Surface& source, const Matrix& matrix, const ColorTransform& colors, Blend blend)
{
    const Rect target = matrix.scaled(m_density, m_density).mapRect(source.rect());
    // Turned, skewed, mirrored or flat transforms take the general way.
    const bool upright = matrix.b == 0 && matrix.c == 0 && matrix.a > 0 && matrix.d > 0;
    if (upright && &source != this && pixels::canStamp(*source.m_image, target, colors))
        touch(pixels::stamp(*m_image, *source.m_image, target, colors, blend));
    else
        draw(static_cast<const Drawable&>(source), matrix, colors, blend);
}

void Surface::paint(Painter& painter) const
{
    painter.draw(*this, rect());
}

Revision Surface::revision() const
{
    // Once someone has seen this revision, the next change must get a new one. Until then further
    // changes can share a record.
    m_revisionRead = true;
    return m_revision;
}

std::optional<Rect> Surface::changedSince(Revision revision) const
{
    Rect changed;
    // Goes from the newest record back to the one that began at the given revision. With records
    // that began at 5 and 9, asking for 9 gives the last alone and asking for 5 unites both. A
    // forgotten or unknown revision, and the current one, find no record and give nothing.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        changed = changed.united(change->pixels);
        // Smoothing spreads each pixel over its neighbours.
        if (change->before == revision)
            return Matrix().scaled(1.0 / m_density, 1.0 / m_density).mapRect(changed.grown(1));
    }
    return std::nullopt;
}

void Surface::touch(const Rect& pixels)
{
    if (pixels.isEmpty())
        return;
    // Many strokes between two readings thus make one record and one new revision. The flag starts
    // out true, so the first change always creates the record that is extended below.
    if (std::exchange(m_revisionRead, false)) {
        // Dropping the oldest record means that whoever still holds its revision has to repaint in
        // full.
        if (m_changes.size() == REMEMBERED_CHANGES)
            m_changes.pop_front();
        m_changes.push_back({std::exchange(m_revision, nextRevision()), {}});
    }
    m_changes.back().pixels = m_changes.back().pixels.united(pixels);
}

} // namespace runtime
