#pragma once

// Private to the runtime.

#include "runtime/paint/Native.h"
#include "runtime/paint/Scene.h"

namespace runtime {

/// Paints a scene's artworks through their masks and the effects of their groups.
class Compositor {
public:
    /// Paints one artwork within a region of the scene's pixels, in which the painter measures.
    using PaintItem = std::function<void(QPainter&, const Scene::Item&, const QRegion&)>;
    /// The pixels that an artwork hides wholly, within its area; they may be fewer than it hides.
    using OpaquePart = std::function<QRegion(const Scene::Item&)>;

    /// Without `opaquePart`, everything is painted over what lies beneath it.
    Compositor(const Scene& scene, PaintItem paintItem, OpaquePart opaquePart = {})
        : m_items(scene.items()), m_paintItem(std::move(paintItem)), m_opaquePart(std::move(opaquePart))
    {
    }

    static void paintAfresh(QPainter& painter, const Scene::Item& item, const QRegion& region);

    /// Paints one area of the scene over the same area of the image, or over `ground` where one is given. What the
    /// artworks above hide wholly is not painted.
    void paint(QImage& image, const QRect& area, std::optional<QRgb> ground = std::nullopt) const;
    /// One area of the scene as a picture of its own.
    QImage layer(const QRect& area) const { return layer(area, 0, m_items.size()); }

private:
    QImage layer(const QRect& area, std::size_t begin, std::size_t end) const;
    void paint(QPainter& painter, const QRect& area, std::size_t begin, std::size_t end) const;
    void paint(QPainter& painter, const QRegion& region, std::size_t index) const;

    const std::vector<Scene::Item>& m_items;
    PaintItem m_paintItem;
    OpaquePart m_opaquePart;
};

} // namespace runtime
