/*
 * Forwards the match's sound calls to the sound manager, looked up anew on each call so that a
 * change of services takes effect at once.
 */
#include "game/gameplay/MatchSounds.h"

#include "vantorix/ServiceResolver.h"
#include "vantorix/sounds/SoundManager.h"

namespace game {

namespace {

vantorix::SoundManager* soundManager()
{
    // Missing services and a missing manager both come out as null, so callers need one test.
    auto* services = vantorix::ServiceResolver::current();
    return services ? services->getSoundManager().get() : nullptr;
}

} // namespace

void MatchSounds::playEffect(const std::string& name)
{
    if (auto* sounds = soundManager())
        sounds->playSFX(name);
}

void MatchSounds::playMusic(const std::string& name)
{
    if (auto* sounds = soundManager())
        sounds->playMusic(name, false);
}

void MatchSounds::stopMusic(const std::string& name)
{
    if (auto* sounds = soundManager())
        sounds->stopMusic(name);
}

} // namespace game
