/*
 * Flattens a tree of drawables into a list of items in target pixels. `add` for a drawable
 * combines its matrix and mask with those of its parents, lets it describe itself, which may call
 * `add` again, and then restores the outer state. A group's item comes before its members, and
 * `closeGroup` fills in its end and area once they are known.
 */
#include "runtime/paint/Scene.h"

#include <cmath>

namespace runtime {

namespace {

bool isFinite(const Rect& rect)
{
    // One infinite or NaN part spoils the sum, so one test covers all four numbers.
    return std::isfinite(rect.right() + rect.bottom());
}

double nearest(double value)
{
    // Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so a shift by whole
    // pixels never changes the rounding.
    return std::floor(value + 0.5);
}

Rect nearestPixels(const Rect& rect)
{
    if (!isFinite(rect))
        return {};
    // Each edge is rounded by itself, not the width, so masks that share an edge still meet: from
    // 0.4 to 1.6 becomes 0 to 2.
    const Point corner{nearest(rect.x), nearest(rect.y)};
    return {corner.x, corner.y, nearest(rect.right()) - corner.x, nearest(rect.bottom()) - corner.y};
}

} // namespace

Revision nextRevision()
{
    static Revision last = 0;
    // The first revision is 1, so 0 sorts before all of them.
    return ++last;
}

Rect pixelsAround(const Rect& rect)
{
    if (rect.isEmpty() || !isFinite(rect))
        return {};
    const Point corner{std::floor(rect.x), std::floor(rect.y)};
    // From 2.3 to 4.1 becomes 2 to 5, and 1 to 6 with the margin.
    return Rect{corner.x, corner.y, std::ceil(rect.right()) - corner.x, std::ceil(rect.bottom()) - corner.y}.grown(1);
}

void Scene::add(const Artwork& artwork)
{
    Matrix matrix = m_matrix;
    if (m_snapped) {
        matrix.tx = nearest(matrix.tx);
        matrix.ty = nearest(matrix.ty);
    }
    const Rect area = pixelsAround(matrix.mapRect(artwork.paintedArea())).intersected(m_clip);
    // Leaves out what is clipped away or flattened by its matrix. The end is the item's own index
    // plus one, as it has no members.
    if (!area.isEmpty() && matrix.inverted())
        m_items.push_back({&artwork, matrix, area, m_clip, {}, m_items.size() + 1});
}

void Scene::add(const Drawable& drawable, const Placement& placement)
{
    const ColorTransform& colors = placement.effect.colors;
    // Phrased as a negation so that NaN counts as invisible too.
    if (!(colors.alphaMultiplier > 0 || colors.alphaOffset > 0))
        return;
    const Matrix outerMatrix = m_matrix;
    const Rect outerClip = m_clip;
    m_matrix = placement.matrix.then(m_matrix);
    if (placement.mask)
        m_clip = m_clip.intersected(nearestPixels(m_matrix.mapRect(*placement.mask)));

    const std::size_t first = m_items.size();
    const bool grouped = placement.effect != Effect{};
    if (grouped)
        m_items.push_back({.effect = placement.effect});
    drawable.describe(*this);
    if (grouped)
        closeGroup(first);

    m_matrix = outerMatrix;
    m_clip = outerClip;
}

void Scene::closeGroup(std::size_t index)
{
    Item& group = m_items[index];
    group.end = m_items.size();
    // Steps from member to member by `end`, so a nested group counts once: with members at 3 and
    // at 4, the latter ending at 7, it visits 3 and 4 and stops at 7.
    for (std::size_t member = index + 1; member < group.end; member = m_items[member].end)
        group.area = group.area.united(m_items[member].area);
    // Artworks without an area are never listed and empty groups remove themselves, so an empty
    // area means no members and the last item is the group itself.
    if (group.area.isEmpty())
        m_items.pop_back();
}

} // namespace runtime
