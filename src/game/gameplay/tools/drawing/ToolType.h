#pragma once

namespace game {

/// The drawing tools, which are also the buttons of the tool bar and the ids of its selectors.
struct ToolType {
    static constexpr int PEN_TOOL = 0;
    static constexpr int ERASER_TOOL = 1;
    static constexpr int STENCIL_TOOL = 2;
    static constexpr int STROKE_TOOL = 3;
    static constexpr int COLOR_TOOL = 4;
    static constexpr int BACKGROUND_TOOL = 5;
};

} // namespace game
