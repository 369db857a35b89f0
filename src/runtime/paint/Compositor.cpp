#include "runtime/paint/Compositor.h"

#include "runtime/paint/Painter.h"
#include "runtime/paint/Pixels.h"

namespace runtime {

void Compositor::paintAfresh(QPainter& painter, const Scene::Item& item)
{
    Painter brush(painter);
    brush.transformed(item.matrix, [&] { item.artwork->paint(brush); });
}

void Compositor::paint(QImage& image, const QRect& area) const
{
    QPainter painter(&image);
    paint(painter, area, 0, m_items.size());
}

QImage Compositor::layer(const QRect& area, std::size_t begin, std::size_t end) const
{
    QImage image = native::transparentImage(area.size());
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    paint(painter, area, begin, end);
    painter.end();
    return image;
}

void Compositor::paint(QPainter& painter, const QRect& area, std::size_t begin, std::size_t end) const
{
    for (std::size_t index = begin; index < end; index = m_items[index].end) {
        const Scene::Item& item = m_items[index];
        const QRect shown = native::toPixels(item.area) & area;
        if (shown.isEmpty())
            continue;
        painter.setClipRect(shown);
        if (item.artwork) {
            m_paintItem(painter, item);
            continue;
        }
        QImage group = layer(shown, index + 1, item.end);
        if (item.effect.keepsColors() && item.effect.colors.alphaMultiplier <= 1)
            painter.setOpacity(item.effect.colors.alphaMultiplier);
        else
            pixels::apply(group, item.effect);
        painter.drawImage(shown.topLeft(), group);
        painter.setOpacity(1);
    }
}

} // namespace runtime
