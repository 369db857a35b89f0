#pragma once

#include <string>

namespace game {

/// The sound manager as the match uses it; without one, as in a test that gives none, every call is silent.
class MatchSounds {
public:
    MatchSounds() = delete;

    static void playEffect(const std::string& name);
    /// Music that keeps the other music playing.
    static void playMusic(const std::string& name);
    static void stopMusic(const std::string& name);
};

} // namespace game
