#pragma once

#include "runtime/core/Object.h"
#include "vantorix/sounds/SoundData.h"

#include <deque>
#include <map>
#include <vector>

namespace runtime {
class SoundChannel;
}

namespace vantorix {

class IOCManager;
class SoundFactory;

/// Keeps the game's sounds by name, plays effects once and music in loops, each kind at its own volume.
class SoundManager : public runtime::Object {
public:
    using SoundList = std::vector<std::pair<std::string, std::optional<std::string>>>;

    SoundManager();
    ~SoundManager() override;

    /// Takes its factories from the properties of the "SoundManager" registration, in their order.
    void init(IOCManager& iocManager);
    void addFactory(std::shared_ptr<SoundFactory> factory);

    /// One after another; a sound that no factory can make ends the list without calling `onDone`.
    void loadSounds(SoundList sounds, DoneCallback onDone);
    void loadSound(const std::string& name, const std::optional<std::string>& url, DoneCallback onLoaded);
    bool soundExists(const std::string& name) const { return m_sounds.contains(name); }

    void playSFX(const std::string& name);
    /// Exclusive music stops and forgets every other; music that is already playing goes on undisturbed.
    void playMusic(const std::string& name, bool exclusive);
    void stopMusic(const std::string& name);
    /// Keeps the stopped music as paused, for `playAllMusic` to start again from its start.
    void stopAllMusic();
    void playAllMusic();
    /// Whether the named music is playing now.
    bool musicPlaying(const std::string& name) const;

    double sfxVolume() const { return m_sfxVolume; }
    void setSfxVolume(double volume) { m_sfxVolume = volume; }
    double musicVolume() const { return m_musicVolume; }
    void setMusicVolume(double volume);

private:
    void loadNext();
    void store(const SoundData& data);

    double m_sfxVolume = 1;
    double m_musicVolume = 1;
    std::map<std::string, std::shared_ptr<runtime::Sound>, std::less<>> m_sounds;
    /// A null channel marks music that `stopAllMusic` paused.
    std::map<std::string, std::shared_ptr<runtime::SoundChannel>, std::less<>> m_music;
    std::vector<std::shared_ptr<SoundFactory>> m_factories;
    std::deque<std::pair<std::string, std::optional<std::string>>> m_queue;
    DoneCallback m_onQueueDone;
};

} // namespace vantorix
