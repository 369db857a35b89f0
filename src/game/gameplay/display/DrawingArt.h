#pragma once

#include <memory>

namespace vantorix {
class ContentAsset;
}

namespace game {

/// The stencils and backgrounds that the build bakes, offered as the symbols "stencils" (one frame each) and "bg_N".
class DrawingArt {
public:
    static constexpr int STENCIL_COUNT = 12;
    static constexpr int BACKGROUND_COUNT = 8;

    DrawingArt() = delete;

    /// Throws when a baked picture is missing.
    static std::shared_ptr<vantorix::ContentAsset> asset();
};

} // namespace game
