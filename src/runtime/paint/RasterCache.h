#pragma once

// Private to the runtime.

#include "runtime/paint/Coverage.h"
#include "runtime/paint/Native.h"
#include "runtime/paint/Scene.h"

#include <map>

namespace runtime {

/// The pixels of artworks at the scale and angle at which they are shown.
class RasterCache {
public:
    /// Brings the rasters of a snapped scene up to date, and drops the oldest of the others.
    void prepare(const Scene& scene, const Rect& window);
    /// For an item of the scene last prepared, within a region of the scene's pixels.
    void draw(QPainter& painter, const Scene::Item& item, const QRegion& region) const;
    /// The pixels that such an item hides wholly, within its area.
    QRegion opaquePart(const Scene::Item& item) const;

    std::uint64_t rasterisedPixels() const { return m_rasterisedPixels; }

private:
    /// The transform without its translation, then the raster's rectangle around the artwork's origin.
    using Pose = std::array<double, 8>;
    using Key = std::pair<Pose, Revision>;

    struct Raster {
        QImage image;
        Coverage coverage;
        std::uint64_t lastUsed = 0;
    };

    /// The raster of an item of the scene last prepared, and where its top left corner lies in the scene.
    struct Shown {
        const Raster* raster = nullptr;
        QPoint corner;
    };

    Rect extentOf(const Scene::Item& item) const;
    const Shown& shownOf(const Scene::Item& item) const;
    Key keyOf(const Scene::Item& item) const;
    using Rasters = std::map<Key, Raster>;

    Rasters::iterator build(const Scene::Item& item, const Key& key);
    void rasterise(Raster& raster, const Scene::Item& item, const std::optional<Rect>& changed);
    void trim();

    Rasters m_rasters;
    const Scene::Item* m_items = nullptr;
    /// Item by item.
    std::vector<Shown> m_shown;
    Rect m_window;
    std::uint64_t m_pass = 0;
    std::uint64_t m_rasterisedPixels = 0;
};

} // namespace runtime
