#pragma once

#include "runtime/core/Timer.h"

#include <memory>

namespace game {

class WordSelectorTutorialView;

/// The teacher's advices over a player's first challenge: which word to pick, then, while the player draws, how to
/// draw, the tools and the send button one after another, and whom to ask. The drawing says where it has got to.
class FirstChallengeAdvices : public runtime::Object {
public:
    static constexpr runtime::Milliseconds STEP_INTERVAL = 30'000;

    FirstChallengeAdvices();
    ~FirstChallengeAdvices() override;

    /// A new first challenge: the step timer runs again after the next word choice.
    void start();
    /// The words are offered.
    void onWordsOffered();
    /// A word was chosen and the drawing opens.
    void onWordChosen();
    /// The friend selector opened for the drawing.
    void onPickFriends();
    /// The send button was pressed, or the challenge went out.
    void onSend();
    /// Takes every advice away.
    void stop();

    /// The advice shown, or null.
    const std::shared_ptr<WordSelectorTutorialView>& view() const { return m_view; }

private:
    void open(int advice, std::string_view layer);
    void remove();
    void onTick();
    void dropTimer();

    std::shared_ptr<WordSelectorTutorialView> m_view;
    runtime::Timer m_timer;
    bool m_timerDropped = false;
    int m_asyncUserExperienceStep = 0;
};

} // namespace game
