#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"

#include <optional>

namespace game {

/// Moves the lobby's parts when the display switches between the normal layout and the full screen. On the phone
/// the layout never switches, and nothing moves.
class MenuLayoutManager : public runtime::Object {
public:
    /// The parts beside the rooms move by these in the full screen, apart from the whole menu.
    static constexpr runtime::Point FRIENDS_SHIFT{80, 0};
    static constexpr runtime::Point ROOMS_SHIFT{50, 0};
    static constexpr runtime::Point CHARACTER_SHIFT{-80, 0};
    /// The top bar stays this much higher than the menu's own move.
    static constexpr double TOP_BAR_RISE = 50;

    ~MenuLayoutManager() override;

    /// Records where the parts of the lobby just built stand, and follows the layout's switches.
    void init();
    void destroy();

private:
    void toFullScreen();
    void toNormalScreen();

    struct Positions {
        runtime::Point menu;
        runtime::Point topBar;
        runtime::Point rooms;
        std::optional<runtime::Point> friends;
        std::optional<runtime::Point> character;
    };
    std::optional<Positions> m_positions;
};

} // namespace game
