/*
 * Loads sounds through factories and files them by name for playing. `loadSound` hands a request
 * to a factory, whose answer comes back to `store`, and that calls the request's `onLoaded`. For a
 * list this callback is `loadNext`, so each answer starts the next load. Music is tracked by name
 * in `m_music`, where an entry is either playing or paused.
 */
#include "vantorix/sounds/SoundManager.h"

#include "runtime/core/Callback.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/sounds/SoundFactory.h"

namespace vantorix {

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::init(IOCManager& iocManager)
{
    if (const auto properties = iocManager.getInstantiatedProperties("SoundManager"))
        for (const auto& [name, object] : *properties)
            addFactory(std::dynamic_pointer_cast<SoundFactory>(object));
}

void SoundManager::addFactory(std::shared_ptr<SoundFactory> factory)
{
    // The cast in `init` gives null for a property that is not a sound factory, and such a
    // property is skipped here.
    if (factory)
        m_factories.push_back(std::move(factory));
}

void SoundManager::loadSounds(SoundList sounds, DoneCallback onDone)
{
    m_queue.assign(sounds.begin(), sounds.end());
    m_onQueueDone = std::move(onDone);
    loadNext();
}

void SoundManager::loadNext()
{
    if (m_queue.empty())
        return runtime::callOnce(m_onQueueDone);
    // Taken out of the queue before loading, because a factory may answer at once and so enter
    // `loadNext` again.
    auto [name, url] = std::move(m_queue.front());
    m_queue.pop_front();
    loadSound(name, url, runtime::bound(this, &SoundManager::loadNext));
}

void SoundManager::loadSound(const std::string& name, const std::optional<std::string>& url, DoneCallback onLoaded)
{
    for (const auto& factory : m_factories) {
        // The first compatible factory gets the sound, so the order in which factories are added
        // decides.
        if (!factory->isCompatible(url))
            continue;
        factory->createSound(SoundData{name, nullptr, url, std::move(onLoaded)},
                             runtime::bound(this, &SoundManager::store));
        return;
    }
}

void SoundManager::store(const SoundData& data)
{
    // An answer without a sound stores nothing but still calls `onLoaded`, so a list goes on past
    // it.
    if (data.sound)
        m_sounds[data.name] = data.sound;
    if (data.onLoaded)
        data.onLoaded();
}

void SoundManager::playSFX(const std::string& name)
{
    if (const auto sound = m_sounds.find(name); sound != m_sounds.end())
        sound->second->play(m_sfxVolume);
}

void SoundManager::playMusic(const std::string& name, bool exclusive)
{
    // Paused music is forgotten too, so `playAllMusic` cannot bring it back; the entry of the
    // named music stays, playing or paused.
    if (exclusive)
        std::erase_if(m_music, [&name](auto& music) {
            if (music.first == name)
                return false;
            if (music.second)
                music.second->stop();
            return true;
        });
    if (musicPlaying(name))
        return;
    // Replaces the null channel if the music was paused. An unknown name is ignored.
    if (const auto sound = m_sounds.find(name); sound != m_sounds.end())
        m_music[name] = sound->second->play(m_musicVolume, runtime::Sound::FOREVER);
}

void SoundManager::stopMusic(const std::string& name)
{
    if (const auto music = m_music.find(name); music != m_music.end()) {
        if (music->second)
            music->second->stop();
        m_music.erase(music);
    }
}

void SoundManager::stopAllMusic()
{
    for (auto& [name, channel] : m_music)
        if (channel) {
            channel->stop();
            channel = nullptr;
        }
}

void SoundManager::playAllMusic()
{
    std::vector<std::string> paused;
    for (const auto& [name, channel] : m_music)
        if (!channel)
            paused.push_back(name);
    // Not exclusive, since an exclusive call would erase the other paused entries before their
    // turn.
    for (const auto& name : paused)
        playMusic(name, false);
}

bool SoundManager::musicPlaying(const std::string& name) const
{
    const auto music = m_music.find(name);
    return music != m_music.end() && music->second;
}

void SoundManager::setMusicVolume(double volume)
{
    // Kept for music started later, including paused music, whose null channels the loop passes
    // over.
    m_musicVolume = volume;
    for (const auto& [name, channel] : m_music)
        if (channel)
            channel->setVolume(volume);
}

} // namespace vantorix
