/*
 * Cuts a picture into nine surfaces once, when built, and draws each one stretched into its place
 * at the current size. The same cutting rule serves both steps, first at the picture's density and
 * then at the painter's scale, so a slice and its target share one index. A new size only moves
 * the target cuts; the slices stay as they are.
 */
#include "runtime/display/NineSlice.h"

#include "runtime/paint/Native.h"
#include "runtime/paint/Painter.h"
#include "runtime/paint/Surface.h"

namespace runtime {

namespace {

using Cuts = std::array<double, 4>;

/// Where the slices meet along one side. The inner cuts fall between pixels, since smoothed edges would leave seams.
Cuts cutsAlong(double length, double first, double last, double pixelsPerUnit)
{
    // Corners of 30 and 50 in a length of 40 are halved, and meet at 15.
    const double shrink = first + last > length ? length / (first + last) : 1;
    const auto snap = [=](double cut) {
        // Rounding up could pass the end of a length that is not a whole number of pixels, hence
        // the minimum. A scale of 0 must not be divided by.
        return pixelsPerUnit > 0 ? std::min(std::round(cut * pixelsPerUnit) / pixelsPerUnit, length) : cut;
    };
    return {0, snap(first * shrink), snap(length - last * shrink), length};
}

Rect sliceOf(const Cuts& across, const Cuts& down, std::size_t index)
{
    const std::size_t column = index % 3;
    const std::size_t row = index / 3;
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

} // namespace

NineSlice::NineSlice(const Surface& picture, const Rect& grid) : m_size{picture.rect().width, picture.rect().height}
{
    // Without a centre both corners stay zero, and the middle slice takes the whole picture.
    if (const Rect center = grid.intersected(picture.rect()); !center.isEmpty()) {
        m_firstCorner = center.topLeft();
        m_lastCorner = m_size - Point{center.right(), center.bottom()};
    }
    const double density = picture.density();
    const Cuts across = cutsAlong(m_size.x, m_firstCorner.x, m_lastCorner.x, density);
    const Cuts down = cutsAlong(m_size.y, m_firstCorner.y, m_lastCorner.y, density);
    for (std::size_t index = 0; index < m_slices.size(); ++index) {
        const QRect pixels = native::toPixels(Matrix().scaled(density, density).mapRect(sliceOf(across, down, index)));
        if (!pixels.isEmpty())
            m_slices[index] = std::make_shared<Surface>(picture.image().copy(pixels));
    }
}

void NineSlice::setSize(double width, double height)
{
    const Point size{std::max(width, 0.0), std::max(height, 0.0)};
    // The sum is not finite if either part is not, so one test covers both.
    if (!std::isfinite(width + height) || size == m_size)
        return;
    m_size = size;
    contentChanged();
}

void NineSlice::paint(Painter& painter) const
{
    const Matrix toPixels = painter.matrix();
    // The length of each mapped axis gives the scale even when the node is rotated.
    const Cuts across = cutsAlong(m_size.x, m_firstCorner.x, m_lastCorner.x, std::hypot(toPixels.a, toPixels.b));
    const Cuts down = cutsAlong(m_size.y, m_firstCorner.y, m_lastCorner.y, std::hypot(toPixels.c, toPixels.d));
    for (std::size_t index = 0; index < m_slices.size(); ++index)
        if (const Rect target = sliceOf(across, down, index); m_slices[index] && !target.isEmpty())
            painter.draw(*m_slices[index], target);
}

} // namespace runtime
