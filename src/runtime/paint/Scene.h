#pragma once

#include "runtime/geometry/Color.h"
#include "runtime/paint/Artwork.h"

#include <vector>

namespace runtime {

class Scene;

/// Whatever can say what it shows: a node with its descendants, a picture or vector art.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// Adds what it shows in its own coordinates, back to front. Its own placement is its parent's business.
    virtual void describe(Scene& scene) const = 0;
};

/// What is done to the finished picture of a group: it turns grey first, then its colours are transformed.
struct Effect {
    ColorTransform colors;
    bool grey = false;

    /// At most fades the picture.
    bool keepsColors() const { return *this == Effect{{.alphaMultiplier = colors.alphaMultiplier}}; }
    bool operator==(const Effect&) const = default;
};

/// How a drawable lies in its parent.
struct Placement {
    Matrix matrix;
    Effect effect;
    /// In the drawable's own coordinates. A turned mask clips to the upright rectangle around it.
    std::optional<Rect> mask;
};

/// One picture as a flat list, back to front, in the target's pixels. It points at its artworks: use it at once.
class Scene {
public:
    /// An artwork, or a group with an effect, whose members follow it.
    struct Item {
        /// Null for a group.
        const Artwork* artwork = nullptr;
        Matrix matrix;
        /// The whole pixels that it may touch.
        Rect area;
        /// The whole pixels that the masks leave.
        Rect clip;
        Effect effect;
        /// The index after the last member.
        std::size_t end = 0;
    };

    /// With `snapped`, the origin of each artwork moves to the nearest pixel, so that one raster serves anywhere.
    Scene(const Rect& target, bool snapped) : m_clip(target), m_snapped(snapped) {}

    void add(const Artwork& artwork);
    void add(const Drawable& drawable, const Placement& placement);

    const std::vector<Item>& items() const { return m_items; }

private:
    void closeGroup(std::size_t index);

    std::vector<Item> m_items;
    Matrix m_matrix;
    Rect m_clip;
    bool m_snapped;
};

/// The whole pixels that a rectangle touches, with room for smoothed edges; empty when it is not finite.
Rect pixelsAround(const Rect& rect);

} // namespace runtime
