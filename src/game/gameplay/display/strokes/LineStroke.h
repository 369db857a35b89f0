#pragma once

#include "game/gameplay/display/canvas/Stroke.h"
#include "runtime/paint/Graphics.h"

namespace game {

/// A piece drawn as a straight round-capped line as wide as the brush: with erase blending, the eraser.
class LineStroke : public Stroke {
public:
    static constexpr double ALPHA = 1;
    static constexpr bool JOINS_POINTS = true;

    using Stroke::Stroke;

    void drawCanvas(ICanvas& canvas, const runtime::Drawable* skin, const runtime::ColorTransform& colors, double size,
                    runtime::Blend blend) override;

private:
    runtime::Graphics m_shape;
};

} // namespace game
