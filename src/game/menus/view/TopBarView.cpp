/*
 * Runs the bar that shows gold, tickets, level, experience and the profile picture beside a row of
 * buttons. init builds it, connects its parts and asks the room for the player's data and tickets,
 * whose answers arrive in onUserData and onTickets. Presses go out through stored handlers or
 * dispatched events. A change of gold is held at once but reaches the label later, through a delay
 * and then a count that m_anims keeps until clean drops it. Most setters test for their widget, so
 * they can be called before init or after destroy.
 */
#include "game/menus/view/TopBarView.h"

#include "game/Services/Resources/Sites.h"
#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/TopbarGoldAnimation.h"
#include "game/util/PlayOnceAnimatorHelper.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Tween.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIProgressBar.h"
#include "vantorix/ui/components/UIToggleButton.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>

namespace game {

namespace {

vantorix::UILayerManager* layers()
{
    const auto ui = vantorix::services().getUIManager();
    return ui ? ui->layerManager().get() : nullptr;
}

} // namespace

TopBarView::TopBarView() = default;

// The frame loop lets go of the counts by itself, and may already be gone when the program ends.
TopBarView::~TopBarView() = default;

// Only stores the profile: init subscribes to it and destroy unsubscribes, so it must be set
// before init and not replaced in between.
void TopBarView::setProfileManager(std::shared_ptr<ProfileManager> profile)
{
    m_profile = std::move(profile);
}

// Needs m_room set beforehand, as it is used unchecked. The container must exist before
// moveToLayer, which does nothing without one.
void TopBarView::init(vantorix::DoneCallback musicToggle, vantorix::DoneCallback soundToggle)
{
    initialize(vantorix::services().getUIManager()->factory()->createUIContainer(m_contentAsset.get(), "topBar"));
    m_musicToggle = std::move(musicToggle);
    m_soundToggle = std::move(soundToggle);
    moveToLayer(DEFAULT_LAYER);

    auto& bar = *uiContainer();
    m_musicButton = bar.child<vantorix::UIToggleButton>("btnComp.musicToggle");
    m_soundButton = bar.child<vantorix::UIToggleButton>("btnComp.soundToggle");
    // These three parts may be missing from the art, so later uses test for them; the label inside
    // the message box is looked up only if the box is there.
    m_fullScreenButton = bar.optionalChild<vantorix::UIToggleButton>("btnComp.fscreenToggle");
    m_messageButton = bar.optionalChild<vantorix::UIButton>("btnComp.mssgBtn");
    m_messageBox = bar.optionalChild<vantorix::UIComponent>("btnComp.mssgBox");
    m_homeButton = bar.child<vantorix::UIButton>("btnComp.homeBtn");
    m_goldLabel = bar.child<vantorix::UILabel>("gold.addgoldLabel");
    m_ticketsLabel = bar.child<vantorix::UILabel>("ticket.addTicket_label");
    m_profileImage = bar.child<vantorix::UIImageHolder>("profile.profileImageHolder");
    m_levelLabel = bar.child<vantorix::UILabel>("xp.starNumber_label");
    m_xpLabel = bar.child<vantorix::UILabel>("xp.xp_label");
    m_progressBar = bar.child<vantorix::UIProgressBar>("xp.progressBar");
    m_starAnimation = bar.child<vantorix::UIMovie>("xp.userStarAnimation");
    m_starLabel = bar.child<vantorix::UILabel>("xp.userStarAnimation.starAnimLabel");
    m_barExplosion = bar.child<vantorix::UIMovie>("xp.barExplo");
    if (m_messageBox) {
        m_messageLabel = bar.child<vantorix::UILabel>("btnComp.mssgBox.mssg_label");
        m_messageBox->setVisible(false);
    }

    using runtime::PointerEvent;
    m_musicButton->addListener(PointerEvent::PRESS, this, &TopBarView::onMusic);
    m_soundButton->addListener(PointerEvent::PRESS, this, &TopBarView::onSound);
    if (m_messageButton)
        m_messageButton->addListener(PointerEvent::PRESS, this, &TopBarView::onMessages);
    bar.child<vantorix::UIButton>("store.storeBtn")->onClick(this, &TopBarView::onStore);
    if (m_fullScreenButton) {
        if (vantorix::services().applicationData()["site"].toText() == Sites::WEB_PORTAL)
            m_fullScreenButton->setEnabled(false);
        else
            m_fullScreenButton->addListener(PointerEvent::PRESS, this, &TopBarView::onFullScreen);
    }
    bar.child<vantorix::UIButton>("btnComp.helpBtn")->addListener(PointerEvent::PRESS, this, &TopBarView::onHelp);
    m_homeButton->addListener(PointerEvent::PRESS, this, &TopBarView::handleGoHome);
    m_homeButton->setEnabled(false);
    bar.child<vantorix::UIButton>("gold.addgold_Btn")
        ->addListener(PointerEvent::PRESS, this, &TopBarView::handleAddGold);
    bar.child<vantorix::UIButton>("ticket.addTicket_btn")->onClick(this, &TopBarView::onAddTickets);
    bar.child<vantorix::UIButton>("profile.profile_btn")
        ->addListener(PointerEvent::PRESS, this, &TopBarView::profileBtn_mouseDownHandler);

    if (m_profile) {
        m_profile->addListener(ProfileManager::PICTURE_CHANGED, this, &TopBarView::onPictureChanged);
        // The picture may have been known before the listener was added, so it is fetched once
        // here.
        onPictureChanged();
    }
    // Handlers come before the requests, so that no answer arrives unheard.
    m_room->addMessageHandler("getUserData", this, &TopBarView::onUserData);
    m_room->addMessageHandler(TicketsMessages::GET_PLAYER_TICKETS, this, &TopBarView::onTickets);
    m_room->send("getUserData");
    m_room->send(TicketsMessages::GET_PLAYER_TICKETS);

    m_starAnimation->setVisible(false);
    m_barExplosion->setVisible(false);
    if (auto* config = vantorix::DisplayConfig::i()) {
        // Removed first, so that a second init doesn't leave two listeners.
        config->removeListener(runtime::Event::RESIZE, this, &TopBarView::fitGround);
        config->addListener(runtime::Event::RESIZE, this, &TopBarView::fitGround);
    }
    fitGround();
    showGold(m_goldValue);
    setTickets(m_ticketsValue);
    m_cleanTimer.every(CLEAN_INTERVAL, this, &TopBarView::clean);
}

// Stretches the ground over the window while the bar keeps its own place. With the bar at x = 20,
// a window from -100 that is 1000 wide and a design 800 wide, the ground goes to -120 at scale
// 1.25. The bar's x takes part, so this runs after setPosition as well as on resize.
void TopBarView::fitGround()
{
    auto* config = vantorix::DisplayConfig::i();
    const auto ground = uiContainer() ? uiContainer()->content()->childNamed("ground") : nullptr;
    if (!config || !ground)
        return;
    const runtime::Rect window = config->windowArea();
    ground->setX(window.x - uiContainer()->x());
    // The art draws the ground as wide as the design.
    ground->setScaleX(window.width / config->movieWidth());
}

// m_currentLayer must name the layer that holds the bar, as both the next move and destroy remove
// it from there. It changes only when the move is made.
void TopBarView::moveToLayer(std::string_view layer)
{
    auto* layerManager = layers();
    if (!uiContainer() || !layerManager)
        return;
    layerManager->removeComponent(m_currentLayer, uiContainer().get());
    layerManager->addComponent(layer, uiContainer().get());
    m_currentLayer = layer;
}

// This and the two below need an initialized bar: the labels are used unchecked.
runtime::Point TopBarView::xpLabelGlobalPosition() const
{
    return m_xpLabel->globalPosition() + runtime::Point{-30, 10};
}

runtime::Point TopBarView::goldLabelGlobalPosition() const
{
    return m_goldLabel->globalPosition() + runtime::Point{-40, 10};
}

runtime::Point TopBarView::ticketsLabelGlobalPosition() const
{
    return m_ticketsLabel->globalPosition() + runtime::Point{-40, 10};
}

// Selected means off, so the state is inverted; the same holds for the sound button.
void TopBarView::setMusicButtonState(bool on)
{
    if (m_musicButton)
        m_musicButton->setSelected(!on);
}

void TopBarView::setSFXButtonState(bool on)
{
    if (m_soundButton)
        m_soundButton->setSelected(!on);
}

void TopBarView::setMessageCount(int count)
{
    if (!m_messageBox)
        return;
    m_messageBox->setVisible(count > 0);
    m_messageLabel->setText(std::to_string(count));
}

void TopBarView::setXP(int xp, int xpLevelUp, double progress)
{
    m_xp = xp;
    m_xpLevelUp = xpLevelUp;
    m_progress = progress;
    showXP(progress);
    if (m_progressBar)
        m_progressBar->setProgress(progress);
}

// The percentage changes at once while the bar eases to the same progress. xpGained is a
// difference, unlike the total that setXP takes.
void TopBarView::updateXP(int xpGained, double progress)
{
    m_xp += xpGained;
    m_progress = progress;
    showXP(progress);
    if (m_progressBar)
        runtime::Tween::on(*m_progressBar, 2)
            .to(&vantorix::UIProgressBar::progress, &vantorix::UIProgressBar::setProgress, progress)
            .eased(runtime::Easing::Out);
}

// Takes the new totals without easing, then plays the star and the explosion once each. m_anims
// keeps their helpers until clean finds them finished.
void TopBarView::updateLevel(int level, int xp, int xpLevelUp, double progress)
{
    setXP(xp, xpLevelUp, progress);
    setLevel(level);
    if (!m_starAnimation)
        return;
    m_starLabel->setText(std::to_string(level));
    for (const auto& movie : {m_starAnimation, m_barExplosion}) {
        movie->setVisible(true);
        m_anims.emplace_back(PlayOnceAnimatorHelper::create(movie));
    }
}

// Holds the new balance now and starts its count on the label after GOLD_DELAY. With 100 shown,
// setGold(150) and setGold(250) in quick succession give two delays and two counts, 100 to 150 and
// 150 to 250, since each delay carries its own amount.
void TopBarView::setGold(int gold)
{
    vantorix::services().getLogger().print(this, "prev gold " + std::to_string(m_goldValue) + " next gold " +
                                                     std::to_string(gold));
    // The balance is held at once, so that a second change in the delay adds to the first.
    m_goldValue = gold;
    m_countTarget = gold;
    // Spent delays are dropped here; running ones stay, held by pointer so that the growing list
    // doesn't move them.
    std::erase_if(m_countDelays, [](const auto& delay) { return !delay->running(); });
    m_countDelays.push_back(std::make_unique<runtime::Timer>());
    m_countDelays.back()->once(GOLD_DELAY, this, [this, gold] { startGoldCount(gold); });
}

// Takes a balance without a count of its own. If the last change was to this same amount, its
// count is pending, running or done, and is left to bring the label there; otherwise the counts
// stop and the label jumps.
void TopBarView::setInitialGold(int gold)
{
    m_goldValue = gold;
    if (m_countTarget == gold)
        return;
    stopGoldCounts();
    showGold(gold);
}

void TopBarView::startGoldCount(int gold)
{
    if (!m_goldLabel)
        return;
    // Counts on from the previous change's amount; a count still running goes on beside it, and the later one's text
    // is the one left on the label at each tick.
    auto anim = std::make_shared<TopbarGoldAnimation>(m_goldLabel, m_shownGold, gold);
    // Set to the end amount at once, not as the count runs, so the next count starts where this
    // one will end.
    m_shownGold = gold;
    vantorix::ProcessManager::i().addTickedObject(anim.get());
    m_anims.emplace_back(std::move(anim));
}

// Ends pending and running counts but leaves the star and explosion clips in m_anims. The test
// given to erase_if also takes the count off the ticks, before the entry that holds it goes.
void TopBarView::stopGoldCounts()
{
    for (const auto& delay : m_countDelays)
        delay->stop();
    std::erase_if(m_anims, [](const auto& each) {
        const auto* count = std::get_if<std::shared_ptr<TopbarGoldAnimation>>(&each);
        if (!count)
            return false;
        vantorix::ProcessManager::i().removeTickedObject(count->get());
        return true;
    });
    // Without this, setInitialGold could take a stopped count for one that will still reach the
    // label.
    m_countTarget.reset();
}

void TopBarView::showGold(int gold)
{
    m_shownGold = gold;
    if (m_goldLabel)
        m_goldLabel->setText(m_decimalTextFormat.format(gold));
}

void TopBarView::setTickets(int tickets)
{
    m_ticketsValue = tickets;
    if (m_ticketsLabel)
        m_ticketsLabel->setText(m_decimalTextFormat.format(tickets));
}

void TopBarView::setLevel(int level)
{
    if (m_levelLabel)
        m_levelLabel->setText(std::to_string(level));
}

void TopBarView::showXP(double progress)
{
    if (m_xpLabel)
        m_xpLabel->setText(std::to_string(runtime::toInt32(progress * 100)) + "%");
}

void TopBarView::enableGoHome(bool enabled)
{
    if (!m_homeButton)
        return;
    m_homeButton->setEnabled(enabled);
    if (m_messageButton)
        m_messageButton->setEnabled(!enabled);
}

// Positions are relative to m_offset. The ground must be fitted again, as its x is reckoned from
// the bar's.
void TopBarView::setPosition(double x, double y)
{
    View::setPosition(m_offset + runtime::Point{x, y});
    fitGround();
}

// Corrects only the toggle, without asking the layout to change mode; leaveFullScreen does both.
void TopBarView::handleToNormalScreenMode()
{
    if (m_fullScreenButton && m_fullScreenButton->selected())
        m_fullScreenButton->setSelected(false);
}

// Reads gold, experience, the level-up figure, progress and level from positions 0 to 4. Gold is
// taken in any case, but the rest is dropped if the label shows a higher level: with 7 shown, an
// answer holding 6 would set the player back. A label that parses to NaN lets the answer through.
void TopBarView::onUserData(const vantorix::MultiplayerMessage& message)
{
    setInitialGold(message.getInt(0));
    const double shownLevel = m_levelLabel ? runtime::parseNumber(m_levelLabel->text()) : 0;
    if (!std::isnan(shownLevel) && shownLevel > message.getInt(4))
        return;
    setXP(message.getInt(1), message.getInt(2), message.getNumber(3));
    setLevel(message.getInt(4));
}

void TopBarView::onTickets(const vantorix::MultiplayerMessage& message)
{
    setTickets(message.getInt(1));
}

void TopBarView::onPictureChanged()
{
    const auto url = m_profile->pictureUrl();
    if (!url.empty() && m_profileImage)
        m_profileImage->loadImageFromURL(nullptr, url, true);
}

void TopBarView::onMusic()
{
    if (m_musicToggle)
        m_musicToggle();
}

void TopBarView::onSound()
{
    if (m_soundToggle)
        m_soundToggle();
}

void TopBarView::onMessages()
{
    dispatch(OPEN_MESSAGE_CENTER);
}

void TopBarView::onStore()
{
    if (m_shopHandler)
        m_shopHandler();
}

void TopBarView::onFullScreen()
{
    if (auto* layout = LayoutManager::instance())
        layout->changeScreenModeHandler();
}

void TopBarView::onHelp()
{
    if (m_helpHandler)
        m_helpHandler();
}

void TopBarView::handleGoHome(const runtime::PointerEvent& /*event*/)
{
    if (m_goHomeHandler)
        m_goHomeHandler();
}

void TopBarView::leaveFullScreen()
{
    if (m_fullScreenButton && m_fullScreenButton->selected()) {
        m_fullScreenButton->setSelected(false);
        onFullScreen();
    }
}

void TopBarView::handleAddGold(const runtime::PointerEvent& /*event*/)
{
    leaveFullScreen();
    if (m_addGoldHandler)
        m_addGoldHandler();
}

void TopBarView::onAddTickets()
{
    leaveFullScreen();
    dispatch(ADD_TICKETS);
}

void TopBarView::profileBtn_mouseDownHandler(const runtime::PointerEvent& /*event*/)
{
    dispatch(SHOW_PROFILE);
}

// Drops finished animations. Gold counts come off the ticks and clips are destroyed; if constexpr
// compiles just the branch that fits the type.
void TopBarView::clean()
{
    std::erase_if(m_anims, [](const auto& each) {
        return std::visit(
            [](const auto& anim) {
                if (!anim->finished())
                    return false;
                if constexpr (std::is_same_v<std::decay_t<decltype(anim)>, std::shared_ptr<TopbarGoldAnimation>>)
                    vantorix::ProcessManager::i().removeTickedObject(anim.get());
                else
                    anim->destroy();
                return true;
            },
            each);
    });
}

// Counts, delays and the bar's tween stop while the label and the bar still exist, and the layer
// is left before View::destroy. The parts are then set to null, which is what the setters test
// for.
void TopBarView::destroy()
{
    if (auto* config = vantorix::DisplayConfig::i())
        config->removeListener(runtime::Event::RESIZE, this, &TopBarView::fitGround);
    stopGoldCounts();
    if (m_progressBar)
        runtime::Tween::cancelAllOf(*m_progressBar);
    // The list is emptied first, so that nothing a clip's destroy does can alter the list being
    // walked.
    for (const auto& each : std::exchange(m_anims, {}))
        if (const auto* clip = std::get_if<std::shared_ptr<PlayOnceAnimatorHelper>>(&each))
            (*clip)->destroy();
    m_cleanTimer.stop();
    if (m_room) {
        m_room->removeMessageHandler("getUserData", this, &TopBarView::onUserData);
        m_room->removeMessageHandler(TicketsMessages::GET_PLAYER_TICKETS, this, &TopBarView::onTickets);
    }
    if (m_profile)
        m_profile->removeListeners(this);
    if (auto* layerManager = layers(); layerManager && uiContainer())
        layerManager->removeComponent(m_currentLayer, uiContainer().get());
    m_musicButton = m_soundButton = m_fullScreenButton = nullptr;
    m_messageButton = m_homeButton = nullptr;
    m_messageBox = nullptr;
    m_messageLabel = m_goldLabel = m_ticketsLabel = m_levelLabel = m_xpLabel = m_starLabel = nullptr;
    m_profileImage = nullptr;
    m_progressBar = nullptr;
    m_starAnimation = m_barExplosion = nullptr;
    View::destroy();
}

} // namespace game
