#pragma once

#include "runtime/core/Value.h"

#include <cstdint>

namespace game {

class Controller;

/// What a match, or a challenge being drawn, offers the controllers of its screen.
class GameplayControllerDelegate {
public:
    virtual ~GameplayControllerDelegate() = default;

    /// A `ToolType`, the item chosen in it, and the product's data.
    virtual void selectedTool(Controller& sender, int toolType, int toolItem, const runtime::Value& data) = 0;
    /// 0xRRGGBB.
    virtual void changedStrokeColor(Controller& sender, std::int32_t color) = 0;
    /// The drawer cleared the drawing, and the room has been told.
    virtual void skippedDrawing(Controller& sender) = 0;
    /// The drawing is finished and goes out.
    virtual void sendDrawing(Controller& sender) = 0;
};

} // namespace game
