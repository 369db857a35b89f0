#pragma once

#include "game/gameplay/display/canvas/Stroke.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Surface;
}

namespace game {

/// A piece drawn as one stamp of its kind's texture, the brush's size square and centred on its begin point.
class TexturedStroke : public Stroke {
public:
    static constexpr double ALPHA = 1;
    static constexpr bool JOINS_POINTS = false;
    /// The widths that each kind has a texture for, in the order they are tried.
    static constexpr std::array<int, 5> TEXTURE_WIDTHS = {64, 48, 32, 16, 8};

    using Textures = std::vector<std::shared_ptr<const runtime::Surface>>;

    TexturedStroke(runtime::Point begin, runtime::Point end) : Stroke(begin, end) {}

    void drawCanvas(ICanvas& canvas, const runtime::Drawable* skin, const runtime::ColorTransform& colors, double size,
                    runtime::Blend blend) override;

    /// The baked textures of a kind, widest first; throws when one of them is missing.
    static Textures loadTextures(const std::string& kind);
    /// The texture whose width is nearest to the size; a tie goes to the wider one.
    static const runtime::Surface& nearest(const Textures& textures, double size);

protected:
    /// The kind's textures, widest first; each kind has its own, and the base throws.
    virtual const Textures& getTextures() const;
};

} // namespace game
