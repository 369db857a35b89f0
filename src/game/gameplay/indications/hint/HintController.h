#pragma once

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/geometry/Geometry.h"

#include <functional>

namespace vantorix {
class ContentAsset;
class UIContainer;
} // namespace vantorix

namespace game {

class HintControllerDelegate;
class LetterHintView;
class NoVowelHintView;
class WordHintView;
class WordLengthHintView;

/// Plays the reveal of each hint that the server grants and hands the revealed length and letters to its receiver.
class HintController : public RoomBaseController {
public:
    /// Longer words, and positions beyond them, are not revealed.
    static constexpr int MAX_WORD_LENGTH = 64;
    /// The phrase settles this many times its first frame's height above the tool bar.
    static constexpr double PHRASE_LIFT = 23.4;
    /// A reply with this id carries the local player's new gold.
    static constexpr auto OWN_PURCHASE_ID = "-1";

    using GoldReceiver = std::function<void(int gold)>;

    /// `toolbarRect` is the tool bar's rectangle in the layer manager's space, read once here.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset,
                    runtime::Rect toolbarRect, HintControllerDelegate* hintDelegate);
    void destroy() override;

    /// The match, whose drawing area the reveals are centred on; without one they centre on the whole display.
    GameplayControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }
    /// Where the new gold of the player's own purchases goes: the top bar.
    void setGoldReceiver(GoldReceiver receiver) { m_goldReceiver = std::move(receiver); }

private:
    void onWordHint(const vantorix::MultiplayerMessage& message);
    void onWordLengthHint(const vantorix::MultiplayerMessage& message);
    void onLetterHint(const vantorix::MultiplayerMessage& message);
    void onVowelHint(const vantorix::MultiplayerMessage& message);
    void onVowelNotFound(const vantorix::MultiplayerMessage& message);
    void onRoundOver();
    void onAnimationFinished();

    /// The steps that every reply takes before its reveal: the gold, and the reveals it replaces.
    void takeReply(const vantorix::MultiplayerMessage& message);
    template <class T>
    std::shared_ptr<T> showReveal(std::shared_ptr<vantorix::UIContainer> container);
    void showLetter(const std::string& letter, std::vector<int> indices);
    /// Hands what the cleared reveals had found to the receiver, then takes them off.
    void clear(bool keepPhrase);

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Rect m_wordHintBoundingRef;
    runtime::Weak<HintControllerDelegate> m_hintControllerDelegate;
    runtime::Weak<GameplayControllerDelegate> m_delegate;
    GoldReceiver m_goldReceiver;
    std::shared_ptr<WordHintView> m_wordHintView;
    std::shared_ptr<WordLengthHintView> m_wordLengthHintView;
    std::shared_ptr<LetterHintView> m_letterHintView;
    std::shared_ptr<NoVowelHintView> m_noVowelHintView;
};

} // namespace game
