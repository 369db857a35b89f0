/*
 * Runs the drawer's word choice on room messages. A draw message fills m_words and opens a modal
 * WordsView, whose WORD_SELECT event leads to onWordSelect; that takes the panel off the screen
 * and sends the chosen index to the room. The round messages, a new draw message and destroy go
 * through closePanel, so no more than one panel is held at a time.
 */
#include "game/gameplay/words/WordsController.h"

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/MatchParts.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/words/WordsView.h"
#include "game/layout/PopupLayoutManager.h"
#include "protocol/messages/Match.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

void WordsController::initialize(std::shared_ptr<vantorix::Room> room,
                                 std::shared_ptr<vantorix::ContentAsset> contentAsset, runtime::Object* anchor)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_anchor = anchor;
    addMessageHandler(M::DRAW, this, &WordsController::onDraw);
    for (const auto* type : {M::START, M::NO_PLAYERS, M::RESET, M::WIN})
        addMessageHandler(type, this, &WordsController::closePanel);
}

Word WordsController::selectedWord() const
{
    // The cast turns a negative index into a huge unsigned one, so a single comparison guards both
    // ends: -1, or 0 while m_words is empty, yields an empty Word.
    const auto index = static_cast<std::size_t>(m_selectedIndex);
    return index < m_words.size() ? m_words[index] : Word{};
}

void WordsController::onDraw(const vantorix::MultiplayerMessage& message)
{
    // The order has to match WORD_EASY 0, WORD_MEDIUM 1 and WORD_HARD 2 in WordsView, because the
    // chosen index looks the word up in this list.
    m_words = {{M::getString(message, P::EASY_WORD), M::getString(message, P::EASY_HINT)},
               {M::getString(message, P::MEDIUM_WORD), M::getString(message, P::MEDIUM_HINT)},
               {M::getString(message, P::HARD_WORD), M::getString(message, P::HARD_HINT)}};
    closePanel();
    auto* popups = PopupLayoutManager::instance();
    if (!popups)
        return;
    auto movie = MatchParts::factory().create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, m_contentAsset.get(),
                                                                 "chooseWordPanel");
    m_panel =
        popups->createPopup<WordsView>(m_anchor.get(), movie, PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    m_panel->setWords(m_words[0].text, m_words[1].text, m_words[2].text);
    m_panel->addListener(WordsView::WORD_SELECT, this, &WordsController::onWordSelect);
    movie->gotoAndPlay("spring");
}

void WordsController::onWordSelect()
{
    if (!m_panel)
        return;
    m_panel->removeListener(WordsView::WORD_SELECT, this, &WordsController::onWordSelect);
    if (m_delegate)
        m_delegate->wordSelected(*this);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(m_panel);
    m_selectedIndex = m_panel->selected();
    send(protocol::match::request::ChooseWord::TYPE, m_selectedIndex);
}

void WordsController::closePanel()
{
    // Emptying m_panel first makes a nested call return at once. After a choice the panel is off
    // the screen but still held here; removePopup then ignores it, and destroy still runs.
    const auto panel = std::exchange(m_panel, nullptr);
    if (!panel)
        return;
    panel->removeListener(WordsView::WORD_SELECT, this, &WordsController::onWordSelect);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(panel);
    panel->destroy();
}

void WordsController::destroy()
{
    m_contentAsset = nullptr;
    m_selectedIndex = 0;
    closePanel();
    RoomBaseController::destroy();
}

} // namespace game
