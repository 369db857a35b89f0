/*
 * Runs the details popup from opening to purchase. open has the achievement load its goals,
 * onLoaded builds the view, and the view's buy event registers the reply handlers and sends the
 * goal's id to the room. The replies then update the achievement, the gold in the top bar and the
 * view. m_opening ties each load to the open that started it, and m_buying lets one purchase wait
 * at a time. initialize has to supply the room and the asset first, since onLoaded shows nothing
 * without the asset.
 */
#include "game/menus/achievements/details/AchievementController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/ReceivedProperties.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/achievements/details/AchievementView.h"
#include "game/menus/achievements/details/AchievementViewEvent.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/achievements/Achievement.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

void AchievementController::initialize(std::shared_ptr<vantorix::Room> room,
                                       std::shared_ptr<vantorix::ContentAsset> asset)
{
    // Closing before the room changes also raises m_opening, so goals still on their way for the
    // old room are dropped.
    close();
    initRoom(std::move(room));
    m_asset = std::move(asset);
    m_buying = false;
}

std::shared_ptr<AchievementView> AchievementController::popup() const
{
    return m_popup && m_popup->isOnLayer() ? m_popup : nullptr;
}

void AchievementController::open(const std::shared_ptr<vantorix::Achievement>& achievement)
{
    if (!achievement || popup() || m_loading)
        return;
    // popup() is null here, yet m_popup may still hold a popup that was taken off its layer. close
    // deals with that one, and raises m_opening before the lambda below captures it.
    close();
    // A purchase that the server never answered leaves the goals free to buy again.
    m_buying = false;
    m_loading = true;
    achievement->load(
        runtime::bound(this, [this, opening = m_opening](const std::shared_ptr<vantorix::Achievement>& loaded) {
            // If this open captured 5 and a close has since made m_opening 6, the late goals are
            // ignored.
            if (opening == m_opening)
                onLoaded(loaded);
        }));
}

void AchievementController::onLoaded(const std::shared_ptr<vantorix::Achievement>& achievement)
{
    // Cleared before the early return below, which would otherwise leave open refusing every later
    // call.
    m_loading = false;
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui || !m_asset)
        return;
    m_achievement = achievement;
    m_popup = popups->createPopup<AchievementView>(
        nullptr, ui->factory()->createUIContainer(m_asset.get(), "achTooltip"), PopupLayoutManager::ALIGN_CENTER_CENTER,
        true, false, PopupLayoutManager::POPUP_LAYER_7);
    setView(m_popup);
    m_popup->setAchievement(*achievement);
    m_popup->addListener(AchievementViewEvent::CLOSE, this, [this] {
        vantorix::services().getLogger().print(this, "close");
        close();
    });
    m_popup->addListener(AchievementViewEvent::BUY_GOAL, this, &AchievementController::onBuyGoal);
}

void AchievementController::onBuyGoal(const runtime::Event& event)
{
    const auto* buy = dynamic_cast<const AchievementViewEvent*>(&event);
    if (m_buying || !buy || !m_achievement)
        return;
    const auto& goals = m_achievement->goals();
    // Here goalId is a place in the goals, not a server id. The sign is tested first because the
    // default -1 would become a huge number as std::size_t.
    if (buy->goalId < 0 || static_cast<std::size_t>(buy->goalId) >= goals.size())
        return;
    // The replies of a purchase given up by a new open may still come: they are heard once.
    stopBuying();
    m_buying = true;
    m_buyingIndex = buy->goalId;
    // The handlers are in place before the send, so no reply can arrive unheard.
    addMessageHandler(TRANSACTION_COMPLETED, this, &AchievementController::onTransactionCompleted);
    addMessageHandler(ACCOMPLISHED, this, &AchievementController::onAccomplished);
    addMessageHandler(NO_MONEY, this, &AchievementController::onNoMoney);
    m_popup->setGoalBuyButtonEnabled(buy->goalId, false);
    send(BUY_GOAL, goals[static_cast<std::size_t>(buy->goalId)]->id());
}

void AchievementController::stopBuying()
{
    m_buying = false;
    removeMessageHandler(TRANSACTION_COMPLETED, this, &AchievementController::onTransactionCompleted);
    removeMessageHandler(ACCOMPLISHED, this, &AchievementController::onAccomplished);
    removeMessageHandler(NO_MONEY, this, &AchievementController::onNoMoney);
}

void AchievementController::onTransactionCompleted(const vantorix::MultiplayerMessage& message)
{
    stopBuying();
    const auto key = ReceivedMessage::getString(message, ReceivedProperties::ITEM_KEY);
    const auto gold = ReceivedMessage::getInt(message, ReceivedProperties::GOLD);
    const auto goal = m_achievement ? m_achievement->getGoalById(key) : nullptr;
    // A key that matches no goal of this achievement stops here, before the gold shown is changed.
    if (!goal)
        return;
    // The goal is marked before setAchievement runs again, so the refreshed row already appears as
    // accomplished.
    goal->accomplish();
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->setGold(gold);
    if (popup())
        m_popup->setAchievement(*m_achievement);
}

void AchievementController::onAccomplished(const vantorix::MultiplayerMessage& message)
{
    removeMessageHandler(ACCOMPLISHED, this, &AchievementController::onAccomplished);
    if (!m_achievement)
        return;
    // Each value of the message is an achievement id; finding the one shown marks it accomplished
    // and closes its popup.
    for (int at = 0; at < message.length(); ++at)
        if (message.getString(at) == m_achievement->id()) {
            m_achievement->setIsAccomplished(true);
            close();
            return;
        }
}

void AchievementController::onNoMoney()
{
    // The buy flow offers gold; the goal may be bought again once there is enough.
    const int index = m_buyingIndex;
    stopBuying();
    if (popup())
        m_popup->setGoalBuyButtonEnabled(index, true);
}

void AchievementController::close()
{
    // Raised even when no popup exists, because a load may still be waiting for its goals.
    ++m_opening;
    m_loading = false;
    if (!m_popup)
        return;
    setView(nullptr);
    PopupLayoutManager::close(m_popup, this);
}

void AchievementController::destroy()
{
    // The popup and the reply handlers go before the base class tears down.
    close();
    stopBuying();
    m_achievement = nullptr;
    RoomBaseController::destroy();
}

} // namespace game
