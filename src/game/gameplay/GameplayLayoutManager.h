#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"

namespace game {

class GameplayManager;
class LeftView;
class RightView;
class TopBarView;

/// Lays the match screen out again when the browser path's display goes to the full screen and back; on the mobile
/// path the screen keeps its drawn layout, scaled as a whole.
class GameplayLayoutManager : public runtime::Object {
public:
    static constexpr int MARGIN = 20;

    GameplayLayoutManager(GameplayManager& match, LeftView& leftView, RightView& rightView);
    ~GameplayLayoutManager() override;

    /// On every match.
    void init(bool mobile);

private:
    void onFullScreen();
    void onNormalScreen();
    void layout(int width, int height);
    bool screenExists() const;

    GameplayManager& m_match;
    LeftView& m_leftView;
    RightView& m_rightView;
    runtime::Point m_topBarPosition;
    runtime::Point m_leftPosition;
};

} // namespace game
