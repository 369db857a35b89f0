#pragma once

#include "game/gameplay/indications/startinggame/StartingGameView.h"

namespace game {

/// Who draws next, after the player before chose not to draw.
class StartingGameAfterSkipView : public StartingGameView {
public:
    void setSkipDrawName(const std::string& name);
    /// The kept value as it is, even below 0.
    double time() const override { return m_clockValue; }
};

} // namespace game
