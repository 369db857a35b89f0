#pragma once

#include "game/gameplay/canvas/CanvasController.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/geometry/Color.h"

namespace runtime {
class Surface;
}

namespace runtime {
class Value;
}

namespace game {

class CanvasView;

namespace challenge {

/// The canvas of a challenge being drawn, a namesake of the match's: the tool bar's choices act on it and nothing
/// travels; the finished picture goes out once, as a whole.
class CanvasController : public RoomBaseController {
public:
    /// A stroke-size item is an index into them; the match's sizes.
    static constexpr auto BRUSH_SIZES = game::CanvasController::BRUSH_SIZES;

    /// The view must be a built `CanvasView` by now.
    void initialize(std::shared_ptr<vantorix::Room> room);
    /// Shown over the canvas, as the word being drawn.
    void setGuessedWord(const std::string& word);
    void setStrokeColor(runtime::Rgb color);
    void selectedTool(int toolType, int toolItem, const runtime::Value& data);
    /// The strokes go; the background stays.
    void clear();
    /// White, the background and the strokes, at the canvas's size.
    std::shared_ptr<runtime::Surface> bitmapData() const;
    void destroy() override;

private:
    CanvasView* canvasView() const;
    void setBackground(int number);
};

} // namespace challenge
} // namespace game
