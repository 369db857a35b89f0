#pragma once

#include "vantorix/content/assets/ContentAsset.h"

namespace game {

/// The user-interface asset bundles by slot, from which every screen takes its named symbols.
class AssetManager {
public:
    static constexpr int UI_ASSETS = 0;
    static constexpr int TOP_BAR_ASSETS = 1;
    static constexpr int IN_GAME_ASSETS = 2;
    static constexpr int MAINTENANCE_ASSETS = 3;
    static constexpr int TICKETS = 4;
    static constexpr int RESULTS_SCREEN = 5;
    static constexpr int STORE_TUTORIAL = 6;
    static constexpr int NEW_MATCH_START = 7;
    static constexpr int FIRST_USER_EXP = 8;
    static constexpr int CHALLENGE = 9;
    static constexpr int MODE_SELECTOR = 10;
    static constexpr int FRIENDS_SELECTOR = 11;
    static constexpr int USER_EXPERIENCE_ASYNC_MODE = 12;
    static constexpr int CHALLENGE_LEADERBOARD_ASSETS = 13;
    static constexpr int COMPLETE_TRANSACTION = 14;

    /// Makes the registry on the first call; each call replaces the bundles.
    static void init(vantorix::ContentAssets bundles);
    /// Null before the first `init`.
    static AssetManager* instance();
    /// Drops the registry, as between tests.
    static void reset();

    /// Null for a slot without a bundle.
    std::shared_ptr<vantorix::ContentAsset> getAsset(int slot) const;

private:
    vantorix::ContentAssets m_assets;
};

} // namespace game
