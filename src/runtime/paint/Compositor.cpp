/*
 * Paints a flat list of items in which a group's members follow it directly, up to its `end`. The
 * public `paint` first goes front to back to find what is hidden, then paints what remains back to
 * front. An artwork goes to `m_paintItem`; a group is rendered by `layer` into a picture of its
 * own, which recurses for nested groups, and is then drawn with its effect.
 */
#include "runtime/paint/Compositor.h"

#include "runtime/paint/Painter.h"
#include "runtime/paint/Pixels.h"

namespace runtime {

void Compositor::paintAfresh(QPainter& painter, const Scene::Item& item, const QRegion& region)
{
    painter.save();
    painter.setClipRegion(region);
    Painter brush(painter);
    brush.transformed(item.matrix, [&] { item.artwork->paint(brush); });
    painter.restore();
}

void Compositor::paint(QImage& image, const QRect& area, std::optional<QRgb> ground) const
{
    // Front to back, what each item leaves to show of the ones beneath.
    std::vector<std::pair<std::size_t, QRegion>> shown;
    // Jumping to `end` steps over a group's members, which are painted with the group.
    for (std::size_t index = 0; index < m_items.size(); index = m_items[index].end)
        if (const QRect part = native::toPixels(m_items[index].area) & area; !part.isEmpty())
            shown.emplace_back(index, part);
    QRegion hidden;
    for (auto item = shown.rbegin(); item != shown.rend() && m_opaquePart; ++item) {
        const QRect part = item->second.boundingRect();
        // Subtracted before the item's own opaque part is added, or the item would hide itself.
        // Groups hide nothing here.
        item->second -= hidden;
        if (m_items[item->first].artwork)
            hidden += m_opaquePart(m_items[item->first]) & part;
    }
    if (ground) {
        // Pixels under opaque artwork are overwritten anyway, so they get no ground.
        for (const QRect& bare : QRegion(area) - hidden)
            for (int y = bare.top(); y <= bare.bottom(); ++y)
                pixels::fill(reinterpret_cast<QRgb*>(image.scanLine(y)) + bare.x(), bare.width(), *ground);
    }
    QPainter painter(&image);
    for (const auto& [index, region] : shown)
        if (!region.isEmpty())
            paint(painter, region, index);
}

QImage Compositor::layer(const QRect& area, std::size_t begin, std::size_t end) const
{
    QImage image = native::transparentImage(area.size());
    QPainter painter(&image);
    // Scene coordinates stay valid inside the picture: for an area at (100, 50), that scene pixel
    // lands on (0, 0).
    painter.translate(-area.topLeft());
    paint(painter, area, begin, end);
    painter.end();
    return image;
}

void Compositor::paint(QPainter& painter, const QRect& area, std::size_t begin, std::size_t end) const
{
    for (std::size_t index = begin; index < end; index = m_items[index].end)
        if (const QRect shown = native::toPixels(m_items[index].area) & area; !shown.isEmpty())
            paint(painter, QRegion(shown), index);
}

void Compositor::paint(QPainter& painter, const QRegion& region, std::size_t index) const
{
    const Scene::Item& item = m_items[index];
    if (item.artwork)
        return m_paintItem(painter, item, region);
    const QRect shown = region.boundingRect();
    QImage group = layer(shown, index + 1, item.end);
    // A painter's opacity goes no higher than 1, so a larger alpha multiplier has to be applied to
    // the pixels themselves.
    if (item.effect.keepsColors() && item.effect.colors.alphaMultiplier <= 1)
        painter.setOpacity(item.effect.colors.alphaMultiplier);
    else
        pixels::apply(group, item.effect);
    painter.setClipRegion(region);
    painter.drawImage(shown.topLeft(), group);
    // The same painter goes on to the next item, which must not inherit this clip or opacity.
    painter.setClipping(false);
    painter.setOpacity(1);
}

} // namespace runtime
