#pragma once

// Private to the runtime.

#include "runtime/paint/Native.h"
#include "runtime/paint/Scene.h"

namespace runtime {

/// Paints a scene's artworks through their masks and the effects of their groups.
class Compositor {
public:
    /// Paints one artwork; the painter is clipped already and measures in the scene's pixels.
    using PaintItem = std::function<void(QPainter&, const Scene::Item&)>;

    Compositor(const Scene& scene, PaintItem paintItem) : m_items(scene.items()), m_paintItem(std::move(paintItem)) {}

    static void paintAfresh(QPainter& painter, const Scene::Item& item);

    /// Paints one area of the scene over the same area of the image.
    void paint(QImage& image, const QRect& area) const;
    /// One area of the scene as a picture of its own.
    QImage layer(const QRect& area) const { return layer(area, 0, m_items.size()); }

private:
    QImage layer(const QRect& area, std::size_t begin, std::size_t end) const;
    void paint(QPainter& painter, const QRect& area, std::size_t begin, std::size_t end) const;

    const std::vector<Scene::Item>& m_items;
    PaintItem m_paintItem;
};

} // namespace runtime
