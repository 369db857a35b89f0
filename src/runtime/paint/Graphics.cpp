/*
 * Stores vector art as a list of marks, each a pair of closures that paint it and test a point
 * against it. The drawing calls build a mark and hand it to add() with two rectangles: one for hit
 * tests, one for what painting may touch. paint() runs the marks in order, and contains() asks
 * them only inside the hit bounds. Marks are immutable and shared, so copying art copies pointers,
 * and changing one copy leaves the other as it was.
 */
#include "runtime/paint/Graphics.h"

#include "runtime/paint/Native.h"
#include "runtime/paint/Painter.h"
#include "runtime/paint/Surface.h"

namespace runtime {

namespace {

bool encloses(const QPainterPath& path, Point point)
{
    return path.contains(native::toQt(point));
}

} // namespace

Graphics& Graphics::fill(Path path, Fill fill)
{
    const Rect bounds = path.bounds();
    return add({[path, fill = std::move(fill)](Painter& painter) { painter.fill(path, fill); },
                [path](Point point) { return encloses(native::toQt(path), point); }},
               bounds, bounds);
}

Graphics& Graphics::stroke(Path path, LineStyle style)
{
    // Written as a negation to turn away NaN too; nothing is added and the revision stays.
    if (path.steps().empty() || !(style.width > 0))
        return *this;
    const Rect bounds = path.bounds().grown(style.width / 2);
    return add({[path, style](Painter& painter) { painter.stroke(path, style); },
                [path, style](Point point) {
                    // The outline of the dashed line is tested, so a point in a gap between dashes
                    // misses.
                    return encloses(QPainterPathStroker(native::toQt(style)).createStroke(native::toQt(path)), point);
                }},
               bounds, bounds);
}

Graphics& Graphics::write(Lettering lettering)
{
    // Copied first, because the lettering is moved into the closure below.
    const Rect box = lettering.box;
    // Ascenders, descenders and emoji reach out of a tight box.
    const double overhang = std::max(0.0, lettering.font.size - box.height / 2) + lettering.font.size / 8;
    // Font size 16 in a box 20 high overhangs by 16 - 10 + 2 = 8, and the outline's width comes on
    // top.
    const Rect painted = box.grown(overhang + lettering.outline.width);
    return add({[lettering = std::move(lettering)](Painter& painter) { painter.write(lettering); },
                [box](Point point) { return box.contains(point); }},
               box, painted);
}

Graphics& Graphics::picture(std::shared_ptr<const Surface> picture, const Rect& target)
{
    if (!picture)
        return *this;
    return add({[picture = std::move(picture), target](Painter& painter) { painter.draw(*picture, target); },
                [target](Point point) { return target.contains(point); }},
               target, target);
}

Graphics& Graphics::append(Graphics art, const Matrix& matrix)
{
    // Art flattened to no area has no inverse to map points back with, so it is left out.
    const auto inverse = matrix.inverted();
    if (!inverse)
        return *this;
    return add({[art, matrix](Painter& painter) { painter.transformed(matrix, [&] { art.paint(painter); }); },
                [art, inverse](Point point) { return art.contains(inverse->map(point)); }},
               matrix.mapRect(art.m_bounds), matrix.mapRect(art.m_paintedArea));
}

Graphics& Graphics::appendClipped(Graphics art, Path clip)
{
    const Rect window = clip.bounds();
    return add({[art, clip](Painter& painter) { painter.clipped(clip, [&] { art.paint(painter); }); },
                [art, clip](Point point) { return encloses(native::toQt(clip), point) && art.contains(point); }},
               art.m_bounds.intersected(window), art.m_paintedArea.intersected(window));
}

void Graphics::clear()
{
    m_marks.clear();
    m_bounds = m_paintedArea = {};
    m_revision = 0;
}

bool Graphics::contains(Point point) const
{
    return m_bounds.contains(point) &&
           std::any_of(m_marks.begin(), m_marks.end(), [point](const auto& mark) { return mark->contains(point); });
}

void Graphics::paint(Painter& painter) const
{
    for (const auto& mark : m_marks)
        mark->paint(painter);
}

Graphics& Graphics::add(Mark mark, const Rect& bounds, const Rect& paintedArea)
{
    m_marks.push_back(std::make_shared<const Mark>(std::move(mark)));
    m_bounds = m_bounds.united(bounds);
    m_paintedArea = m_paintedArea.united(paintedArea);
    // Damage compares revisions, so a mark added without a new one would not be repainted.
    m_revision = nextRevision();
    return *this;
}

} // namespace runtime
