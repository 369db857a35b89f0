#pragma once

#include "game/gameplay/score/ScoreItem.h"

#include <optional>

namespace game {

class ScoreView;

/// Where the score board reads its rows.
class ScoreViewDataProvider {
public:
    virtual ~ScoreViewDataProvider() = default;

    /// Nothing past the end.
    virtual std::optional<ScoreItem> scoreItemForIndex(ScoreView& view, int index) = 0;
};

} // namespace game
