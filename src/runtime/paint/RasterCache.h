#pragma once

// Private to the runtime.

#include "runtime/paint/Native.h"
#include "runtime/paint/Scene.h"

#include <map>

namespace runtime {

/// The pixels of artworks at the scale and angle at which they are shown.
class RasterCache {
public:
    /// Brings the rasters of a snapped scene up to date, and drops the oldest of the others.
    void prepare(const Scene& scene, const Rect& window);
    /// For an item of the scene last prepared.
    void draw(QPainter& painter, const Scene::Item& item) const;

    std::uint64_t rasterisedPixels() const { return m_rasterisedPixels; }

private:
    /// The transform without its translation, then the raster's rectangle around the artwork's origin.
    using Pose = std::array<double, 8>;
    using Key = std::pair<Pose, Revision>;

    struct Raster {
        QImage image;
        std::uint64_t lastUsed = 0;
    };

    Rect extentOf(const Scene::Item& item) const;
    Key keyOf(const Scene::Item& item) const;
    void build(const Scene::Item& item, const Key& key);
    void rasterise(QImage& image, const Scene::Item& item, const std::optional<Rect>& changed);
    void trim();

    std::map<Key, Raster> m_rasters;
    Rect m_window;
    std::uint64_t m_pass = 0;
    std::uint64_t m_rasterisedPixels = 0;
};

} // namespace runtime
