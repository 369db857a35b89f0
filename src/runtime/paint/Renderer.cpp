/*
 * Turns a drawable into an up-to-date image. Each `render` flattens the tree into a snapped scene,
 * asks `Damage` which rectangles differ from the last one, readies the rasters and composes just
 * those rectangles. The image, the damage and the cache live on in `State` between calls, while
 * the scene lasts for one call.
 */
#include "runtime/paint/Renderer.h"

#include "runtime/paint/Compositor.h"
#include "runtime/paint/Damage.h"
#include "runtime/paint/RasterCache.h"
#include "runtime/paint/Surface.h"

namespace runtime {

struct Renderer::State {
    QRgb background = 0;
    double scale = 1;
    bool stale = true;
    QImage image;
    Damage damage;
    RasterCache cache;
};

Renderer::Renderer(Rgb background) : m_state(std::make_unique<State>())
{
    // Sets the alpha to full: 0xFFFFFF becomes 0xFFFFFFFF.
    m_state->background = 0xFF000000 | background;
    resize(1, 1);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height, double scale)
{
    const QSize size(std::max(width, 1), std::max(height, 1));
    if (size == m_state->image.size() && scale == m_state->scale)
        return;
    m_state->image = native::transparentImage(size);
    m_state->scale = scale;
    // The new image is blank, so comparing scenes alone would leave unchanged parts unpainted.
    invalidate();
}

std::vector<Rect> Renderer::render(const Drawable& root)
{
    State& state = *m_state;
    const Rect whole = native::fromQt(state.image.rect());
    Scene scene(whole, true);
    scene.add(root, {Matrix().scaled(state.scale, state.scale)});
    // This runs even when everything is stale, so that the next comparison starts from this scene.
    std::vector<Rect> dirty = state.damage.advance(scene);
    if (std::exchange(state.stale, false))
        dirty = {whole};
    if (dirty.empty())
        return dirty;

    // Must come before the compositor paints, since its callbacks look items up in what was
    // prepared here.
    state.cache.prepare(scene, whole);
    const Compositor compositor(
        scene,
        [&](QPainter& painter, const auto& item, const QRegion& region) { state.cache.draw(painter, item, region); },
        [&](const auto& item) { return state.cache.opaquePart(item); });
    for (const Rect& area : dirty)
        compositor.paint(state.image, native::toPixels(area), state.background);
    return dirty;
}

void Renderer::invalidate()
{
    m_state->stale = true;
}

std::shared_ptr<Surface> Renderer::snapshot() const
{
    // A copy, so that later renders do not alter the snapshot.
    return std::make_shared<Surface>(m_state->image.copy());
}

std::uint64_t Renderer::rasterisedPixels() const
{
    return m_state->cache.rasterisedPixels();
}

const QImage& Renderer::image() const
{
    return m_state->image;
}

} // namespace runtime
