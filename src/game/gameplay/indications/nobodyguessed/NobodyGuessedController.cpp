#include "game/gameplay/indications/nobodyguessed/NobodyGuessedController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void NobodyGuessedController::initialize(std::shared_ptr<vantorix::Room> room,
                                         std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(asset);
    addMessageHandler(M::WIN, this, &NobodyGuessedController::onWin);
    addMessageHandler(M::NO_PLAYERS, this, &NobodyGuessedController::remove);
    addMessageHandler(M::RESET, this, &NobodyGuessedController::remove);
}

void NobodyGuessedController::destroy()
{
    m_view = nullptr;
    RoomBaseController::destroy();
}

void NobodyGuessedController::onWin(const vantorix::MultiplayerMessage& message)
{
    long long total = 0;
    for (int player = 0; player < M::getLoopLength(message); ++player)
        total += M::getInt(message, P::SCORE, player);
    if (m_view || total != 0)
        return;
    m_view = Notices::show<NobodyGuessedView>(Notices::drawingArea(m_delegate.get()), m_contentAsset.get(), "noGuess",
                                              {.isModal = true});
}

void NobodyGuessedController::remove()
{
    Notices::remove(m_view);
}

} // namespace game
