#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The arrow over the canvas on the first drawing turn. The pointer passes through it, so that the stroke that ends
/// the tutorial reaches the canvas.
class DrawTutorialView : public Popup {
public:
    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

/// The invitation to the game's fan page; only its close button closes it.
class LikeUsView : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void onClose() { dispatch(runtime::Event(CLOSE)); }
    void onSelect();
};

/// The teacher's advices over the first challenge's screens, one at a time; taps pass through to the screens below.
class WordSelectorTutorialView : public Popup {
public:
    static constexpr int PICK_WORD_ADVICE = 0;
    static constexpr int DRAW_WORD_ADVICE = 1;
    static constexpr int USE_DRAWING_TOOLS_ADVICE = 2;
    static constexpr int POST_ADVICE = 3;
    static constexpr int PICK_FRIENDS_WORD_ADVICE = 4;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void showAdvice(int index);
};

} // namespace game
