/*
 * Looks the shipped sound up by its name and hands the completed data to the callback before
 * createSound() returns.
 */
#include "game/resources/sounds/EmbeddedSoundFactory.h"

#include "runtime/sound/Sound.h"

namespace game {

void EmbeddedSoundFactory::createSound(vantorix::SoundData soundData,
                                       std::function<void(const vantorix::SoundData&)> onCreated)
{
    soundData.sound = runtime::Sound::embedded(soundData.name);
    if (onCreated)
        onCreated(soundData);
}

} // namespace game
