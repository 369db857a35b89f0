#pragma once

namespace game {

/// The editions of the game; the web portal's has no social features.
struct Sites {
    static constexpr auto FACEBOOK = "facebook";
    static constexpr auto MOBILE = "mobile";
    static constexpr auto WEB_PORTAL = "vorngames";
};

} // namespace game
