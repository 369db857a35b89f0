/*
 * Turns presses on the power-up bar into "hint" messages for the server, and the server's replies
 * into marks and enabled buttons on the bar. A hint counts as bought only when its reply arrives;
 * until then its button stays disabled, and a refusal for lack of money enables it again. The
 * message handlers and the price setter reach the bar through `toolsView`, so they work only
 * between `initialize` and `destroy`.
 */
#include "game/gameplay/tools/guessing/GuessingToolsController.h"

#include "game/AssetManager.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/gameplay/tools/guessing/PowerUpsAdvicePopup.h"
#include "game/gameplay/tools/guessing/VowelHintEvent.h"
#include "game/gameplay/tools/guessing/WarningSentView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void GuessingToolsController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    // The cast gives null for a view of any other class, and the next line already dereferences
    // the result.
    m_guessingToolsView = std::dynamic_pointer_cast<GuessingToolsView>(view());
    auto& tools = toolsView();
    tools.addListener(GuessingToolsView::WARNING_EVENT, this, &GuessingToolsController::onWarning);
    tools.addListener(GuessingToolsView::WORD_HINT, this, &GuessingToolsController::onWordHintClicked);
    tools.addListener(GuessingToolsView::WORD_LENGTH_HINT, this, &GuessingToolsController::onWordLengthHintClicked);
    tools.addListener(GuessingToolsView::LETTER_HINT, this, &GuessingToolsController::onLetterHintClicked);
    tools.addListener(VowelHintEvent::VOWEL_SELECTED, this, &GuessingToolsController::onVowelSelected);
    addMessageHandler(M::WELCOME, this, &GuessingToolsController::onWelcome);
    addMessageHandler(M::NO_MONEY, this, &GuessingToolsController::onNoMoney);
    addMessageHandler(M::CORRECT, this, &GuessingToolsController::onCorrect);
    addMessageHandler(M::WORD_HINT, this, &GuessingToolsController::onWordHint);
    addMessageHandler(M::WORD_LENGTH_HINT, this, &GuessingToolsController::onWordLengthHint);
    addMessageHandler(M::LETTER_HINT, this, &GuessingToolsController::onLetterHint);
    addMessageHandler(M::VOWEL_HINT, this, &GuessingToolsController::onVowelHint);
    // Both vowel replies share a handler, so the letter is marked as bought whichever of the two
    // arrives.
    addMessageHandler(M::VOWEL_NOT_FOUND, this, &GuessingToolsController::onVowelHint);
    addMessageHandler(M::NOBODY_GUESS, this, &GuessingToolsController::onNobodyGuess);
}

// The four prices are all plain ints, so swapped arguments would compile and show up only as wrong
// prices on the bar.
void GuessingToolsController::setHintPrices(int phrase, int wordLength, int letter, int vowel)
{
    auto& tools = toolsView();
    tools.setWordHintCost(phrase);
    tools.setWordLengthHintCost(wordLength);
    tools.setLetterHintCost(letter);
    tools.setVowelHintCost(vowel);
}

// The view's reset puts the glow out, and the advice that came with it goes too, as its close
// button would otherwise be left to do both.
void GuessingToolsController::reset()
{
    toolsView().reset();
    removeAdvice();
}

void GuessingToolsController::destroy()
{
    m_delegate = nullptr;
    // The member is emptied first, so nothing called during the removal can find the notice
    // through it.
    if (const auto notice = std::exchange(m_warningSentView, nullptr)) {
        // The layout manager may be gone by now; the notice is destroyed either way, but leaves
        // the manager's care before that.
        if (auto* popups = PopupLayoutManager::instance())
            popups->removePopup(notice);
        notice->destroy();
    }
    removeAdvice();
    m_guessingToolsView = nullptr;
    RoomBaseController::destroy();
}

// Does not check for null: valid from `initialize` until `destroy` lets go of the view.
GuessingToolsView& GuessingToolsController::toolsView() const
{
    return *m_guessingToolsView;
}

void GuessingToolsController::onWarning()
{
    // The delegate is held weakly, so it is looked up at each press, and nothing is reported once
    // it has gone.
    if (auto* delegate = m_delegate.get())
        delegate->sendReport(*this);
}

// The view disables the button before it sends the event, so a second press cannot ask again while
// the reply is on its way. The same holds for the word length and letter hints.
void GuessingToolsController::onWordHintClicked()
{
    if (const auto message = createMessage("hint", HINT_PHRASE, ""))
        sendMessage(*message);
}

void GuessingToolsController::onWordLengthHintClicked()
{
    if (const auto message = createMessage("hint", HINT_NUMBER_OF_LETTERS))
        sendMessage(*message);
}

void GuessingToolsController::onLetterHintClicked()
{
    if (const auto message = createMessage("hint", HINT_LETTER))
        sendMessage(*message);
}

void GuessingToolsController::onVowelSelected(runtime::Event& event)
{
    // A cast to a reference throws for any other event class, so `VOWEL_SELECTED` must be
    // dispatched as a `VowelHintEvent`.
    const auto& vowel = dynamic_cast<VowelHintEvent&>(event);
    if (const auto message = createMessage("hint", HINT_VOWEL, vowel.vowel()))
        sendMessage(*message);
    // Unlike the three single hints, a vowel's button is not disabled by the view, so it is done
    // here to stop a repeated request.
    toolsView().setVowelEnabled(vowel.vowelId(), false);
}

void GuessingToolsController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    setHintPrices(M::getInt(message, P::HINT_PHRASE_PRICE), M::getInt(message, P::HINT_WORD_LENGTH_PRICE),
                  M::getInt(message, P::HINT_LETTER_PRICE), M::getInt(message, P::HINT_VOWEL_PRICE));
}

void GuessingToolsController::onNoMoney(const vantorix::MultiplayerMessage& message)
{
    // Without contents there is no key to tell which purchase was refused, so no button is
    // touched.
    if (message.length() == 0)
        return;
    auto& tools = toolsView();
    // The key is compared with the same constants that the requests send. For a vowel the letter
    // comes along as data: "HintVowel" with "e" enables the button of id 1, while data that is no
    // vowel gives -1 and is ignored.
    const std::string key = M::getString(message, P::ITEM_KEY);
    if (key == HINT_PHRASE)
        tools.setWordHintEnabled(true);
    else if (key == HINT_NUMBER_OF_LETTERS)
        tools.setWordLengthHintEnabled(true);
    else if (key == HINT_LETTER)
        tools.setLetterHintEnabled(true);
    else if (key == HINT_VOWEL)
        if (const int id = GuessingToolsView::getVowelId(M::getString(message, P::DATA)); id >= 0)
            tools.setVowelEnabled(id, true);
}

// Nothing more can be bought once the word is guessed. Marks of hints already bought stay, and
// `reset` puts the buttons back on sale.
void GuessingToolsController::onCorrect()
{
    auto& tools = toolsView();
    tools.setWordHintEnabled(false);
    tools.setWordLengthHintEnabled(false);
    tools.setLetterHintEnabled(false);
    tools.setAllVowelsEnabled(false);
}

void GuessingToolsController::onWordHint()
{
    toolsView().setWordHintSelected(true);
}

void GuessingToolsController::onWordLengthHint()
{
    toolsView().setWordLengthHintSelected(true);
}

void GuessingToolsController::onLetterHint()
{
    toolsView().setLetterHintSelected(true);
}

void GuessingToolsController::onVowelHint(const vantorix::MultiplayerMessage& message)
{
    // The id is checked first because the view looks it up with `at`, which throws for -1.
    if (const int id = GuessingToolsView::getVowelId(M::getString(message, P::LETTER)); id >= 0)
        toolsView().setVowelSelected(id, true);
}

void GuessingToolsController::onNobodyGuess()
{
    toolsView().setGlowVisible(true);
    // The member holds one popup, so an earlier advice has to go before the new one replaces it.
    removeAdvice();
    auto* assets = AssetManager::instance();
    m_powerupsAdvicePopup = Notices::show<PowerUpsAdvicePopup>(
        view().get(), assets ? assets->getAsset(AssetManager::IN_GAME_ASSETS).get() : nullptr, "Tutorial_3", {});
    // Glow and advice appear together, so closing the advice by its button ends both.
    m_powerupsAdvicePopup->addListener(PowerUpsAdvicePopup::CLOSE, this, [this] {
        removeAdvice();
        toolsView().setGlowVisible(false);
    });
}

// Also runs when no advice is open, as from `reset` or before the first notice.
void GuessingToolsController::removeAdvice()
{
    Notices::remove(m_powerupsAdvicePopup);
}

} // namespace game
