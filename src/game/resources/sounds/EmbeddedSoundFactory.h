#pragma once

#include "vantorix/sounds/SoundFactory.h"

namespace game {

/// Hands out the sounds that ship with the game, by name.
class EmbeddedSoundFactory : public vantorix::SoundFactory {
public:
    /// Only a sound without an address ships with the game.
    bool isCompatible(const std::optional<std::string>& url) const override { return !url.has_value(); }
    /// Answers before it returns; raises an error for a name that no shipped sound bears.
    void createSound(vantorix::SoundData soundData, std::function<void(const vantorix::SoundData&)> onCreated) override;
};

} // namespace game
