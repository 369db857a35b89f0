/*
 * Turns the server's hint replies into reveals over the canvas and, when a reveal is cleared,
 * passes its length or letter to the hint receiver. An accepted reply first goes through
 * takeReply, which reports the gold and clears earlier reveals, and then makes its own popup. The
 * end event of a reveal leads to the same clear, so the receiver gets the result whether the
 * animation ran out or was cut short by the next reply. The phrase is the exception: it stays
 * until the round is over or the controller is destroyed.
 */
#include "game/gameplay/indications/hint/HintController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/hint/LetterHintView.h"
#include "game/gameplay/indications/hint/NoVowelHintView.h"
#include "game/gameplay/indications/hint/WordHintView.h"
#include "game/gameplay/indications/hint/WordLengthHintView.h"
#include "game/gameplay/indications/messagebar/HintControllerDelegate.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void HintController::initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset,
                                runtime::Rect toolbarRect, HintControllerDelegate* hintDelegate)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
    m_wordHintBoundingRef = toolbarRect;
    m_hintControllerDelegate = hintDelegate;
    addMessageHandler(M::WORD_HINT, this, &HintController::onWordHint);
    addMessageHandler(M::WORD_LENGTH_HINT, this, &HintController::onWordLengthHint);
    addMessageHandler(M::LETTER_HINT, this, &HintController::onLetterHint);
    addMessageHandler(M::VOWEL_HINT, this, &HintController::onVowelHint);
    addMessageHandler(M::VOWEL_NOT_FOUND, this, &HintController::onVowelNotFound);
    addMessageHandler(M::RESET, this, &HintController::onRoundOver);
    addMessageHandler(M::NO_PLAYERS, this, &HintController::onRoundOver);
}

void HintController::destroy()
{
    m_contentAsset = nullptr;
    m_delegate = nullptr;
    // This still hands a running reveal's result to the hint receiver, so m_hintControllerDelegate
    // must not be reset before it.
    clear(false);
    RoomBaseController::destroy();
}

void HintController::onWordHint(const vantorix::MultiplayerMessage& message)
{
    // The phrase stays up for the round, so while one is shown a further word hint is ignored and
    // the other reveals play on.
    if (m_wordHintView)
        return;
    takeReply(message);
    m_wordHintView = showReveal<WordHintView>(Notices::build(m_contentAsset.get(), "wordHint", true));
    const runtime::Rect& bar = m_wordHintBoundingRef;
    // The phrase's art stands right of its origin, so the origin goes half its width left of the centre.
    const double halfWidth = m_wordHintView->uiContainer()->getRect().width / 2;
    // For a bar at x 100, y 600 and width 400, and a phrase 200 wide and 10 high, the target is x
    // 100 + 200 - 100 = 200 and y 600 - 234 = 366. The sizes are taken before setHint and
    // playAnimation, so they are those of the freshly built popup.
    const runtime::Point target{bar.x + bar.width / 2 - halfWidth, bar.y - PHRASE_LIFT * m_wordHintView->height()};
    m_wordHintView->setHint(M::getString(message, P::HINT));
    m_wordHintView->playAnimation(target);
}

void HintController::onWordLengthHint(const vantorix::MultiplayerMessage& message)
{
    const int length = M::getInt(message, P::WORD_LENGTH);
    // The check comes before takeReply, so a refused length leaves the present reveals alone. 0
    // and 64 pass, -1 and 65 do not.
    if (length < 0 || length > MAX_WORD_LENGTH)
        return;
    takeReply(message);
    // The position is asked for after takeReply, because clearing an old reveal can give the
    // receiver a new length or letter and so move its hint line.
    const auto target = m_hintControllerDelegate ? m_hintControllerDelegate.get()->hintPosition() : runtime::Point{};
    auto& factory = *vantorix::services().getUIManager()->factory();
    // The container starts out empty; the view adds one clip per letter to it in playAnimation.
    m_wordLengthHintView = showReveal<WordLengthHintView>(factory.createUIContainer());
    m_wordLengthHintView->addListener(WordLengthHintView::ANIMATION_FINISHED, this,
                                      &HintController::onAnimationFinished);
    m_wordLengthHintView->setWordLength(length);
    m_wordLengthHintView->playAnimation(target, *m_contentAsset);
}

void HintController::onLetterHint(const vantorix::MultiplayerMessage& message)
{
    takeReply(message);
    // This hint is about the first letter, so the position is fixed at 0 and not read from the
    // message.
    showLetter(M::getString(message, P::LETTER), {0});
}

void HintController::onVowelHint(const vantorix::MultiplayerMessage& message)
{
    takeReply(message);
    // Positions count from 0, so the highest one allowed is 63 in a word of 64 letters: "0|64"
    // keeps only 0.
    showLetter(M::getString(message, P::LETTER),
               LetterHintView::parseIndices(M::getString(message, P::INDICES), MAX_WORD_LENGTH - 1));
}

void HintController::onVowelNotFound(const vantorix::MultiplayerMessage& message)
{
    takeReply(message);
    m_noVowelHintView = showReveal<NoVowelHintView>(Notices::build(m_contentAsset.get(), "noVowel", true));
    // This reveal has no result for the receiver and so no target to fly to; its end event only
    // serves to clear it.
    m_noVowelHintView->addListener(NoVowelHintView::ANIMATION_FINISHED, this, &HintController::onAnimationFinished);
    m_noVowelHintView->setLetter(M::getString(message, P::LETTER));
    m_noVowelHintView->playAnimation();
}

void HintController::onRoundOver()
{
    // False takes the phrase down too, which neither a new reply nor the end of an animation does.
    clear(false);
}

void HintController::onAnimationFinished()
{
    clear(true);
}

void HintController::takeReply(const vantorix::MultiplayerMessage& message)
{
    // The id is compared as text. A reply with another id leaves the player's gold alone but still
    // plays its reveal.
    if (M::getString(message, P::ID) == OWN_PURCHASE_ID && m_goldReceiver)
        m_goldReceiver(M::getInt(message, P::GOLD));
    clear(true);
}

template <class T>
std::shared_ptr<T> HintController::showReveal(std::shared_ptr<vantorix::UIContainer> container)
{
    auto popup = PopupLayoutManager::instance()->createPopup<T>(Notices::drawingArea(), std::move(container),
                                                                PopupLayoutManager::ALIGN_CENTER_CENTER);
    // The reveal lies over the canvas, so it lets the pointer through to what is beneath it.
    Notices::passPointerThrough(*popup);
    return popup;
}

void HintController::showLetter(const std::string& letter, std::vector<int> indices)
{
    const auto target = m_hintControllerDelegate ? m_hintControllerDelegate.get()->hintPosition() : runtime::Point{};
    m_letterHintView = showReveal<LetterHintView>(Notices::build(m_contentAsset.get(), "letterHint", true));
    m_letterHintView->addListener(LetterHintView::ANIMATION_FINISHED, this, &HintController::onAnimationFinished);
    m_letterHintView->setLetter(letter);
    // The letter and its positions travel in the view: clear reads them back from there when the
    // reveal ends or is replaced.
    m_letterHintView->setIndices(std::move(indices));
    m_letterHintView->playAnimation(target);
}

void HintController::clear(bool keepPhrase)
{
    // The results are read out of the views first, because the removals below take those views
    // away. Without a receiver the reveals are still removed, and their results are dropped.
    auto* receiver = m_hintControllerDelegate.get();
    if (m_wordLengthHintView && receiver)
        receiver->setWordLength(m_wordLengthHintView->wordLength());
    if (m_letterHintView && receiver)
        receiver->setLetter(m_letterHintView->letter(), m_letterHintView->indices());
    Notices::remove(m_wordLengthHintView);
    Notices::remove(m_letterHintView);
    Notices::remove(m_noVowelHintView);
    if (!keepPhrase)
        Notices::remove(m_wordHintView);
}

} // namespace game
