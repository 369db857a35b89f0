#pragma once

#include "game/gameplay/MatchLobby.h"
#include "game/menus/ioslogin/RequestLoginDialogControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"
#include "vantorix/Callbacks.h"
#include "vantorix/content/assets/ContentAsset.h"

namespace runtime {
class KeyEvent;
}

namespace vantorix {
class AchievementManager;
}

namespace game {

class AchievementManagerImpl;
class AchievementsWonController;
class ChallengeAdvicesController;
class ChallengeGuessController;
class ChallengeLeaderboardController;
class DrawChallengeController;
class GiftingController;
class InviteController;
class ReceivedReportsController;
class FBTimelineManager;
class BuyManager;
class DailyTicketsController;
class FirstUserExperienceController;
class FriendsLobby;
class FullScreenAdviceController;
class ChallengesLobby;
class GameRoom;
class HelpController;
class MaintenanceController;
class MenuLayoutManager;
class MenuController;
class MenusToGameTransition;
class NoConnectAdviceController;
class ModeSelectorController;
class ProfileManager;
class RewardsController;
class RoomsController;
class RoomsManager;
class TicketsEvent;
class ShopController;
class StatsController;
class StoreTutorialController;
class TopBarView;
class TutorialController;
class WeeklyTeamBonus;

/// The lobby's root: it logs in, joins the service room, loads the player and the rooms, builds the lobby, watches
/// the connection and starts it all again when the connection is lost.
class MenusManager : public RoomBaseController, public MatchLobby, public RequestLoginDialogControllerDelegate {
public:
    static constexpr std::string_view SERVICE_ROOM_TYPE = "ServiceRoom9";
    static constexpr runtime::Milliseconds CONNECTION_TIMEOUT = 30'000;
    static constexpr runtime::Milliseconds PROBE_INTERVAL = 5000;
    static constexpr std::string_view CONNECTING = "Connecting...";
    /// The device's record of the login chosen last.
    static constexpr std::string_view USER_SETTINGS = "userSettings";
    static constexpr std::string_view GET_GIFT_MESSAGE = "getGiftMessage";
    static constexpr std::string_view GIFT_MESSAGE = "giftMessage";
    /// Opens the message center on a "giftMessage": always when forced, else when it holds requests.
    using MessageCenter = std::function<void(const vantorix::MultiplayerMessage& message, bool forced)>;

    MenusManager();
    ~MenusManager() override;

    /// Null until the one lobby is made.
    static MenusManager* instance();

    /// Starts the lobby; `onComplete` runs each time it has been built, also after every restart.
    void init(bool isIOS, vantorix::DoneCallback onComplete, vantorix::ErrorCallback onError,
              vantorix::ContentAssets assets);
    /// Tears the lobby down and starts it again from the login, with `data` as the login's parameters.
    void restartGame(const runtime::Value& data = {});
    void destroy() override;
    void handleKeyDown(const runtime::KeyEvent& event);
    /// A guest accepted the offer to sign in: the lobby starts again with the social network's login.
    void requestedLogin(RequestLoginDialogController& controller) override;

    void toggleMusic();
    void toggleSound();
    void showDailyTickets();
    void onBackMainMenuHandler();
    void updateRoomInfo(const std::string& roomId, runtime::Milliseconds date);

    // What the match entry asks of the lobby.
    void hideMainMenu();
    void showMainMenu();
    void disableWonAchievements();
    /// The match stands alone: neither the main menu nor the mode selector stays under it.
    void onMatchStarted();

    // What the match asks of the lobby around it.
    int gold() const override;
    void setGold(int gold) override;
    int tickets() const override;
    void setTickets(int tickets) override;
    void setGoHomeEnabled(bool enabled) override;
    TopBarView* topBar() const override { return m_topBarView.get(); }
    bool isMobile() const override { return m_isIOS; }
    /// A screen's new ticket count: `source.addListener(TicketsEvent::UPDATE_TICKETS, lobby, &onUpdateTickets)`.
    void onUpdateTickets(const TicketsEvent& event);
    void outOfGold() override;
    void outOfTickets() override;
    void addGold() override;
    void addTickets() override;
    void levelUp(int level, int room, int gold, int avatar) override;
    void updateXP(int xp, double progress) override;
    void updateLevel(int level, int xp, int xpToLevel, double progress) override;
    std::optional<runtime::Point> xpLabelPosition() const override;
    std::optional<runtime::Point> goldLabelPosition() const override;
    std::optional<runtime::Point> ticketsLabelPosition() const override;
    void inviteToRoom(const std::string& roomId, const std::string& gameRoomId,
                      vantorix::DoneCallback onClose) override;
    std::string friendAvatar(const std::string& userId, int avatar) override;
    void showMultisession() override;
    void showUnlockedRoom() override;
    void showDrawingTutorial() override;
    void showGuessingTutorial() override;
    void postGuessedWord(const std::string& word) override;
    void postWin() override;
    int selectedRoomId() const override;

    void setMessageCenter(MessageCenter open) { m_openMessageCenter = std::move(open); }
    bool isIOS() const { return m_isIOS; }
    const std::shared_ptr<TopBarView>& topBarView() const { return m_topBarView; }
    /// Null when the wiring builds none.
    const std::shared_ptr<FBTimelineManager>& fbTimelineManager() const { return m_fbTimelineManager; }
    const std::shared_ptr<RoomsManager>& roomsManager() const { return m_roomsManager; }
    const std::shared_ptr<ProfileManager>& profileManager() const { return m_profileManager; }
    const std::shared_ptr<MenusToGameTransition>& menusToGameTransition() const { return m_menusToGameTransition; }
    const std::shared_ptr<ModeSelectorController>& modeSelectorController() const { return m_modeSelector; }
    const std::shared_ptr<ChallengesLobby>& challenges() const { return m_challenges; }
    const std::shared_ptr<FriendsLobby>& friends() const { return m_friends; }
    const std::shared_ptr<MenuController>& menuController() const { return m_menuController; }
    const std::shared_ptr<RoomsController>& roomsController() const { return m_roomsController; }
    const std::shared_ptr<MaintenanceController>& maintenanceController() const { return m_maintenanceController; }
    const std::shared_ptr<NoConnectAdviceController>& noConnectController() const { return m_noConnectController; }
    const std::shared_ptr<ShopController>& shopController() const { return m_shopController; }
    const std::shared_ptr<BuyManager>& buyManager() const { return m_buyManager; }
    const std::shared_ptr<DailyTicketsController>& dailyTicketsController() const { return m_dailyTickets; }
    const std::shared_ptr<RewardsController>& rewardsController() const { return m_rewardsController; }
    const std::shared_ptr<FirstUserExperienceController>& firstUserExperienceController() const { return m_firstUse; }
    const std::shared_ptr<TutorialController>& tutorialController() const { return m_tutorialController; }
    const std::shared_ptr<HelpController>& helpController() const { return m_helpController; }
    const std::shared_ptr<FullScreenAdviceController>& fullScreenAdviceController() const { return m_fullScreenAdvice; }
    const std::shared_ptr<ReceivedReportsController>& receivedReportsController() const
    {
        return m_receivedReportsController;
    }
    const std::shared_ptr<ChallengeGuessController>& challengeGuessController() const
    {
        return m_challengeGuessController;
    }
    const std::shared_ptr<DrawChallengeController>& drawChallengeController() const
    {
        return m_drawChallengeController;
    }
    const std::shared_ptr<ChallengeLeaderboardController>& challengeLeaderboardController() const
    {
        return m_challengeLeaderboardController;
    }
    std::shared_ptr<vantorix::AchievementManager> achievementManager() const;
    const std::shared_ptr<AchievementsWonController>& achievementWonController() const { return m_achievementWon; }
    const std::shared_ptr<StatsController>& statsController() const { return m_stats; }
    const std::shared_ptr<StoreTutorialController>& storeTutorialController() const { return m_storeTutorial; }

    // Where the challenge drawing and the store tutorial report to the first-use experience and the tutorials.
    /// The challenge drawing's "requestsent".
    void onChallengeRequestSent();
    /// The challenge drawing's word selector or drawing closed without sending.
    void onChallengeDrawingClosed();
    /// The store tutorial's "storetutorialcomplete".
    void onStoreTutorialComplete();
    /// True from a lobby built until the next teardown.
    bool built() const { return m_built; }

private:
    // The start, the connection's watch and the teardown (MenusManagerStartUp.cpp).
    void start();
    /// The child controllers, in the order in which the teardown destroys them.
    void addChildControllers();
    /// Starts again with the social network's login, whatever login the device remembers.
    void restartWithSocialLogin();
    void firstUseGate();
    void onFirstUseLogin(std::string_view mode);
    void login();
    void onLoggedIn();
    void onProfileLoaded();
    void onServiceRoomJoined(const std::shared_ptr<vantorix::Room>& room);
    void onInit(const vantorix::MultiplayerMessage& message);
    void onFriendsLoaded();
    void onUserDataLoaded();
    void buildLobby();
    /// The main menu with the friends bar and the rooms' carousel, and the top bar.
    void buildMenu();
    /// The controllers of the lobby's popups: purchases, achievements, the shop, help and tutorials.
    void initializePopups();
    /// Listens for what the server tells the lobby all along and asks for what it shows first: a match to open, the
    /// daily gift, the gifts waiting and the sound settings.
    void askForTheFirstNews();
    /// The home screen, or the first-use experience over it.
    void showHome();
    void onConnectionTimeOut();
    void onProbe();
    void onConnectionLost();
    void onDeprecatedClient();
    void onMaintenance();
    void onActivate();

    // The popups and the first-use experience (MenusManagerPopups.cpp).
    void onWeeklyTeamBonus(const vantorix::MultiplayerMessage& message);
    void onGiftMessage(const vantorix::MultiplayerMessage& message);
    void openFirstChallenge();
    void onFirstUseEnded();

    // The way between the screens (MenusManagerNavigation.cpp).
    void goHome();
    void onShop();
    void playHandler(const std::shared_ptr<GameRoom>& room);

    // The wiring of the parts, made once (MenusManager.cpp).
    void wireTopBar();
    /// The daily gift and the store's tour before the rewards, the first-use experience and its first challenge.
    void wireFirstSteps();
    void wireScreens();
    // The bar's sound buttons and progress (MenusManager.cpp).
    void onXPProgress(const vantorix::MultiplayerMessage& message);
    void onMusicChange(const vantorix::MultiplayerMessage& message);
    void onSoundsChange(const vantorix::MultiplayerMessage& message);

    /// The start's assets in the slot, `fallback` when it was given none there.
    std::shared_ptr<vantorix::ContentAsset> asset(int slot,
                                                  std::shared_ptr<vantorix::ContentAsset> fallback = {}) const;
    /// Calls back only while the start it was made for is the current one.
    template <class Function>
    auto forThisStart(Function function)
    {
        return runtime::bound(this,
                              [this, start = m_start, function = std::move(function)](auto&&... arguments) mutable {
                                  if (start == m_start)
                                      function(std::forward<decltype(arguments)>(arguments)...);
                              });
    }

    bool m_isIOS = false;
    vantorix::DoneCallback m_onComplete;
    vantorix::ErrorCallback m_onError;
    vantorix::ContentAssets m_assets;
    MessageCenter m_openMessageCenter;
    runtime::Value m_loginData;
    bool m_firstUseRequested = false;
    bool m_firstUseOnDevice = false;
    bool m_dailyTicketsDeferred = false;
    /// The level-up rewards wait for the daily gift's popup to close.
    bool m_rewardsDeferred = false;
    bool m_messageCenterForced = false;
    bool m_storeVisited = false;
    bool m_built = false;
    unsigned m_start = 0;
    runtime::Timer m_probe;
    runtime::Timer m_timeOut;

    // Made once with the manager, in this order.
    std::shared_ptr<MenusToGameTransition> m_menusToGameTransition;
    std::shared_ptr<TopBarView> m_topBarView;
    std::shared_ptr<RoomsManager> m_roomsManager;
    std::shared_ptr<ProfileManager> m_profileManager;
    std::shared_ptr<MenuLayoutManager> m_menuLayoutManager;
    std::shared_ptr<BuyManager> m_buyManager;
    std::shared_ptr<AchievementManagerImpl> m_achievementManager;
    std::shared_ptr<MenuController> m_menuController;
    std::shared_ptr<RoomsController> m_roomsController;
    std::shared_ptr<RewardsController> m_rewardsController;
    std::shared_ptr<ShopController> m_shopController;
    std::shared_ptr<StatsController> m_stats;
    std::shared_ptr<InviteController> m_inviteController;
    std::shared_ptr<GiftingController> m_giftingController;
    std::shared_ptr<DailyTicketsController> m_dailyTickets;
    std::shared_ptr<AchievementsWonController> m_achievementWon;
    std::shared_ptr<HelpController> m_helpController;
    std::shared_ptr<TutorialController> m_tutorialController;
    std::shared_ptr<FullScreenAdviceController> m_fullScreenAdvice;
    std::shared_ptr<ReceivedReportsController> m_receivedReportsController;
    std::shared_ptr<MaintenanceController> m_maintenanceController;
    std::shared_ptr<ChallengeGuessController> m_challengeGuessController;
    std::shared_ptr<DrawChallengeController> m_drawChallengeController;
    std::shared_ptr<NoConnectAdviceController> m_noConnectController;
    std::shared_ptr<ModeSelectorController> m_modeSelector;
    std::shared_ptr<StoreTutorialController> m_storeTutorial;
    std::shared_ptr<FirstUserExperienceController> m_firstUse;
    std::shared_ptr<ChallengeLeaderboardController> m_challengeLeaderboardController;
    std::shared_ptr<ChallengeAdvicesController> m_challengeAdvicesController;

    std::shared_ptr<FBTimelineManager> m_fbTimelineManager;
    /// The routes between the challenge screens, and from the friends panel to gifting and invitations.
    std::shared_ptr<ChallengesLobby> m_challenges;
    std::shared_ptr<FriendsLobby> m_friends;
    /// The weekly bonuses shown, one a message, until their buttons close them.
    std::vector<std::shared_ptr<WeeklyTeamBonus>> m_bonusPopups;
};

} // namespace game
