#pragma once

#include "vantorix/sounds/SoundFactory.h"

namespace game {

/// Makes the sounds that ship with the game, which have no address.
class EmbeddedSoundFactory : public vantorix::SoundFactory {
public:
    bool isCompatible(const std::optional<std::string>& url) const override { return !url; }
    /// Raises an error for a name that no shipped sound has.
    void createSound(vantorix::SoundData soundData, std::function<void(const vantorix::SoundData&)> onCreated) override;
};

} // namespace game
