#include "bench/MatchScene.h"

namespace bench {

MatchScene::MatchScene()
{
    const auto add = [&](const std::string& symbol, runtime::Point at = {}) {
        auto part = screen.factory->createUIContainer(screen.asset.get(), symbol);
        part->setPosition(at);
        stage->addChild(part->content());
        return parts.emplace_back(std::move(part));
    };
    add("Background");
    const auto match = add("ingameUI");
    add("topBar");
    // The drawer's tools, not the guesser's or the notice of the next match.
    for (const char* other : {"bottonBar.guessingBar", "bottonBar.matchStarted_bar"})
        match->child<vantorix::UIContainer>(other)->setVisible(false);
    const auto drawingArea = match->child<vantorix::UIContainer>("drawingArea");
    static_cast<game::View&>(canvas).initialize(drawingArea);
    canvas.setCurrentBrushSize(16);
    // The clock stands at the drawing area's top right corner; its animation of added time rests hidden.
    const auto timer = add("clock0", {drawingArea->x() + drawingArea->width() - 120, drawingArea->y() + 8});
    timer->child<vantorix::UIContainer>("canvasClockAnim")->setVisible(false);
    clock = timer->child<vantorix::UILabel>("canvasClock.clock.clockTimerLabel");
}

} // namespace bench
