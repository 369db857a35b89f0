#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/geometry/Color.h"

namespace runtime {
class Surface;
}

namespace game {

class CanvasView;

/// The canvas of a challenge being drawn: the tool bar's choices act on it and nothing travels; the finished
/// picture goes out once, as a whole.
class ChallengeCanvasController : public RoomBaseController {
public:
    /// The view must be a built `CanvasView` by now.
    void initialize(std::shared_ptr<vantorix::Room> room);
    /// Shown over the canvas, as the word being drawn.
    void setGuessedWord(const std::string& word);
    void setStrokeColor(runtime::Rgb color);
    void selectedTool(int toolType, int toolItem);
    /// The strokes go; the background stays.
    void clear();
    /// White, the background and the strokes, at the canvas's size.
    std::shared_ptr<runtime::Surface> bitmapData() const;
    void destroy() override;

private:
    CanvasView* canvasView() const;
    void setBackground(int number);
};

} // namespace game
