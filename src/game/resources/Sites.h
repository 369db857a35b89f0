#pragma once

namespace game {

/// The editions of the game, as the application data's "site" names them.
struct Sites {
    static constexpr auto FACEBOOK = "facebook";
    static constexpr auto MOBILE = "mobile";
    /// The web-portal publisher's edition, which has no social features.
    static constexpr auto WEB_PORTAL = "vorngames";
};

} // namespace game
