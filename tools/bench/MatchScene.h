#pragma once

#include "game/gameplay/display/CanvasView.h"
#include "runtime/display/Stage.h"
#include "support/DrawingScreen.h"
#include "vantorix/ui/components/UILabel.h"

namespace bench {

/// The match screen of the game's own art, as a drawer sees it: the background, the top bar, the players' list, the
/// chat, the drawing area with its tools, and the clock.
struct MatchScene {
    MatchScene();

    support::DrawingScreen screen;
    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::vector<std::shared_ptr<vantorix::UIContainer>> parts;
    /// What the drawer paints on, with the pen.
    game::CanvasView canvas;
    std::shared_ptr<vantorix::UILabel> clock;
};

} // namespace bench
