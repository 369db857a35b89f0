/*
 * Keeps each artwork of a scene painted into an image at its scale and angle, so that moving it
 * costs no painting. `prepare` finds or builds a raster for every artwork in the scene, stamps it
 * with the number of the pass and notes where its corner lies; then it drops surplus rasters.
 * `draw` and `opaquePart` look rasters up by the address of the item, so they need the very items
 * of the scene last prepared, which must still be alive.
 */
#include "runtime/paint/RasterCache.h"

#include "runtime/core/Errors.h"
#include "runtime/paint/Compositor.h"

namespace runtime {

namespace {

/// What is kept of rasters that are not on show, for buttons that change state and popups that return: as many
/// pixels as three windows hold. More only holds memory: a popup that returns after many others had their turn is
/// painted again in a frame's time.
constexpr double SPARE_WINDOWS = 3;
constexpr std::size_t SPARE_RASTERS = 256;

Matrix withoutTranslation(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

} // namespace

void RasterCache::prepare(const Scene& scene, const Rect& window)
{
    m_window = window;
    ++m_pass;
    m_items = scene.items().data();
    // One entry for each item, groups included, so that indexes match the scene's; the entry of a
    // group keeps a null raster.
    m_shown.assign(scene.items().size(), {});
    for (std::size_t index = 0; index < scene.items().size(); ++index) {
        const Scene::Item& item = scene.items()[index];
        if (!item.artwork)
            continue;
        const Key key = keyOf(item);
        auto raster = m_rasters.find(key);
        if (raster == m_rasters.end())
            raster = build(item, key);
        // The stamp keeps `build` from repainting this raster for a later item and `trim` from
        // dropping it. The pointer stored below stays good because the nodes of a map do not move.
        raster->second.lastUsed = m_pass;
        const Rect extent = extentOf(item);
        // The extent is relative to the artwork's origin, so the translation goes back on here: an
        // extent that starts at x = -3 with tx = 40 puts the corner at 37.
        m_shown[index] = {&raster->second,
                          native::toQt(extent.topLeft() + Point{item.matrix.tx, item.matrix.ty}).toPoint()};
    }
    trim();
}

void RasterCache::draw(QPainter& painter, const Scene::Item& item, const QRegion& region) const
{
    const Shown& shown = shownOf(item);
    shown.raster->coverage.draw(painter, shown.corner, shown.raster->image, region);
}

QRegion RasterCache::opaquePart(const Scene::Item& item) const
{
    const Shown& shown = shownOf(item);
    return shown.raster->coverage.opaque(shown.corner) & native::toPixels(item.area);
}

const RasterCache::Shown& RasterCache::shownOf(const Scene::Item& item) const
{
    return m_shown.at(static_cast<std::size_t>(&item - m_items));
}

/// All of the artwork, so that it may move or scroll; of one far larger than the window, only what shows.
Rect RasterCache::extentOf(const Scene::Item& item) const
{
    const Rect whole = pixelsAround(withoutTranslation(item.matrix).mapRect(item.artwork->paintedArea()));
    // A window of 800 by 600 has 480,000 pixels, so a raster of up to 960,000 is kept whole. An
    // empty result, as for artwork whose area is not finite, falls through to the visible part.
    if (!whole.isEmpty() && whole.width * whole.height <= 2 * m_window.width * m_window.height)
        return whole;
    // This part shifts as the artwork scrolls, which changes the key and so asks for another
    // raster.
    return {item.area.x - item.matrix.tx, item.area.y - item.matrix.ty, item.area.width, item.area.height};
}

RasterCache::Key RasterCache::keyOf(const Scene::Item& item) const
{
    const Matrix& matrix = item.matrix;
    const Rect extent = extentOf(item);
    // The translation is left out, so one artwork shown in two places at the same pose shares a
    // raster.
    return {{matrix.a, matrix.b, matrix.c, matrix.d, extent.x, extent.y, extent.width, extent.height},
            item.artwork->revision()};
}

RasterCache::Rasters::iterator RasterCache::build(const Scene::Item& item, const Key& key)
{
    const Pose& pose = key.first;
    // Keys sort by pose and then by revision, so this walks the older revisions at the same pose:
    // with 4 and 7 kept and 9 wanted, it tries 4, then 7. The key names no artwork, so rasters of
    // others can turn up; one is reused only if this artwork can tell what changed since that
    // revision.
    for (auto older = m_rasters.lower_bound({pose, 0}); older != m_rasters.end() && older->first < key; ++older) {
        const auto changed = item.artwork->changedSince(older->first.second);
        // A raster already used in this pass is on show for another item, whose pixels must not
        // change.
        if (!changed || older->second.lastUsed == m_pass)
            continue;
        // Taking the node out lets its key change without copying the image. It also ends the
        // walk, since the iterator no longer belongs to the map.
        auto node = m_rasters.extract(older);
        node.key() = key;
        const auto raster = m_rasters.insert(std::move(node)).position;
        rasterise(raster->second, item, changed);
        return raster;
    }
    const auto raster =
        m_rasters.emplace(key, Raster{native::transparentImage(native::toPixels(extentOf(item)).size())}).first;
    rasterise(raster->second, item, std::nullopt);
    return raster;
}

void RasterCache::rasterise(Raster& raster, const Scene::Item& item, const std::optional<Rect>& changed)
{
    QImage& image = raster.image;
    const Rect extent = extentOf(item);
    // Moves the top left corner of the extent to the image's origin.
    const Matrix matrix = withoutTranslation(item.matrix).translated(-extent.x, -extent.y);
    QRect area = image.rect();
    // Without a changed rectangle the whole image is painted, which is transparent already.
    // Otherwise the old pixels are cleared first, as translucent artwork would blend with what it
    // showed before.
    if (changed) {
        area = native::toPixels(pixelsAround(matrix.mapRect(*changed)).intersected(native::fromQt(area)));
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.x(), area.width(), 0);
    }
    QPainter painter(&image);
    // One artwork that fails must not keep the rest of the screen from being painted.
    runGuarded([&] { Compositor::paintAfresh(painter, {item.artwork, matrix}, QRegion(area)); });
    // Painting ends before the coverage reads the pixels.
    painter.end();
    raster.coverage.update(image, area);
    m_rasterisedPixels += static_cast<std::uint64_t>(area.width()) * static_cast<std::uint64_t>(area.height());
}

void RasterCache::trim()
{
    std::vector<decltype(m_rasters)::iterator> spare;
    for (auto raster = m_rasters.begin(); raster != m_rasters.end(); ++raster)
        if (raster->second.lastUsed != m_pass)
            spare.push_back(raster);
    // Most recently used first, so that the budget goes to the rasters likeliest to return.
    std::sort(spare.begin(), spare.end(), [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
    const double spareBytes = SPARE_WINDOWS * m_window.width * m_window.height * sizeof(QRgb);
    double bytes = 0;
    for (std::size_t index = 0; index < spare.size(); ++index) {
        bytes += static_cast<double>(spare[index]->second.image.sizeInBytes());
        // The sum never shrinks, so once it is over budget all the older ones go too. A window of
        // 1000 by 500 allows 6,000,000 bytes: of spares of 2,500,000 bytes each, two stay. Erasing
        // one leaves the other iterators valid.
        if (bytes > spareBytes || index >= SPARE_RASTERS)
            m_rasters.erase(spare[index]);
    }
}

} // namespace runtime
