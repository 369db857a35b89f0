#pragma once

#include "game/mvc/View.h"
#include "runtime/core/Timer.h"
#include "vantorix/Callbacks.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/text/DecimalFormat.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace runtime {
class PointerEvent;
}

namespace vantorix {
class ContentAsset;
class UIButton;
class UIComponent;
class UIImageHolder;
class UILabel;
class UIMovie;
class UIProgressBar;
class UIToggleButton;
} // namespace vantorix

namespace game {

class PlayOnceAnimatorHelper;
class ProfileManager;
class TopbarGoldAnimation;

/// The bar over the lobby and the match: the player's picture, level, gold and tickets, and the buttons to the shop,
/// home, messages, help and the sound settings.
class TopBarView : public View {
public:
    static constexpr std::string_view SHOW_PROFILE = "showprofile";
    static constexpr std::string_view OPEN_MESSAGE_CENTER = "openMessageCenter";
    static constexpr std::string_view ADD_TICKETS = "addtickets";
    static constexpr std::string_view DEFAULT_LAYER = "popup.layer.6";
    /// What the bar counts for in layouts, whatever its art covers.
    static constexpr double WIDTH = 750;
    static constexpr double HEIGHT = 65;
    static constexpr runtime::Milliseconds GOLD_DELAY = 200;
    static constexpr runtime::Milliseconds CLEAN_INTERVAL = 5000;

    TopBarView();
    ~TopBarView() override;

    const std::shared_ptr<vantorix::ContentAsset>& contentAsset() const { return m_contentAsset; }
    void setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset) { m_contentAsset = std::move(asset); }
    void setShopHandler(vantorix::DoneCallback handler) { m_shopHandler = std::move(handler); }
    void setGoHomeHandler(vantorix::DoneCallback handler) { m_goHomeHandler = std::move(handler); }
    void setAddGoldHandler(vantorix::DoneCallback handler) { m_addGoldHandler = std::move(handler); }
    void setHelpHandler(vantorix::DoneCallback handler) { m_helpHandler = std::move(handler); }
    /// The service room and the player's profile, which the bar shows and asks; set before `init`.
    void setRoom(std::shared_ptr<vantorix::Room> room) { m_room = std::move(room); }
    void setProfileManager(std::shared_ptr<ProfileManager> profile);

    /// Builds the bar on its layer and asks the service room for the player's data and tickets.
    void init(vantorix::DoneCallback musicToggle, vantorix::DoneCallback soundToggle);
    void moveToLayer(std::string_view layer);
    void restoreLayer() { moveToLayer(DEFAULT_LAYER); }

    runtime::Point xpLabelGlobalPosition() const;
    runtime::Point goldLabelGlobalPosition() const;
    runtime::Point ticketsLabelGlobalPosition() const;

    /// The toggle shows its off look exactly when `on` is false.
    void setMusicButtonState(bool on);
    void setSFXButtonState(bool on);
    void setMessageCount(int count);
    void setXP(int xp, int xpLevelUp, double progress);
    void updateXP(int xpGained, double progress);
    void updateLevel(int level, int xp, int xpLevelUp, double progress);

    /// The gold held at once; the label counts to it a moment later.
    int gold() const { return m_goldValue; }
    void setGold(int gold);
    /// A balance from the server: shown at once, ending any count toward another amount.
    void setInitialGold(int gold);
    int tickets() const { return m_ticketsValue; }
    void setTickets(int tickets);
    void setLevel(int level);
    void enableGoHome(bool enabled);
    void setPosition(double x, double y);
    runtime::Point offset() const { return m_offset; }
    void setOffset(runtime::Point offset) { m_offset = offset; }
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    void handleToFullScreenMode() {}
    void handleToNormalScreenMode();
    // The handlers of the home, add-gold and profile buttons.
    void handleGoHome(const runtime::PointerEvent& event);
    void handleAddGold(const runtime::PointerEvent& event);
    void profileBtn_mouseDownHandler(const runtime::PointerEvent& event);

    void destroy() override;

private:
    void onMusic();
    void onSound();
    void onMessages();
    void onStore();
    void onFullScreen();
    void onHelp();
    void onAddTickets();
    void onPictureChanged();
    void onUserData(const vantorix::MultiplayerMessage& message);
    void onTickets(const vantorix::MultiplayerMessage& message);
    void startGoldCount(int gold);
    void stopGoldCounts();
    void showGold(int gold);
    void showXP(double progress);
    void leaveFullScreen();
    void clean();
    /// Runs the bar's ground across the whole width of the window.
    void fitGround();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<vantorix::Room> m_room;
    std::shared_ptr<ProfileManager> m_profile;
    int m_goldValue = 0;
    /// The amount that the next count starts from: the target of the count started last.
    int m_shownGold = 0;
    int m_ticketsValue = 0;
    int m_xp = 0;
    int m_xpLevelUp = 0;
    double m_progress = 0;
    std::string m_currentLayer{DEFAULT_LAYER};
    runtime::Point m_offset;
    runtime::Timer m_cleanTimer;
    /// The amount that the latest change counts toward, from its set until its count ends.
    std::optional<int> m_countTarget;
    /// The moment before each change starts to count. Timers, not the frame loop's delayed calls: a change made
    /// inside the frame loop's round, as a reward's landing is, could not join that round.
    std::vector<std::unique_ptr<runtime::Timer>> m_countDelays;
    /// The bar's running animations: the gold counts and the level-up clips.
    std::vector<std::variant<std::shared_ptr<TopbarGoldAnimation>, std::shared_ptr<PlayOnceAnimatorHelper>>> m_anims;
    vantorix::DecimalFormat m_decimalTextFormat{"###,###,###"};
    vantorix::DoneCallback m_shopHandler;
    vantorix::DoneCallback m_goHomeHandler;
    vantorix::DoneCallback m_addGoldHandler;
    vantorix::DoneCallback m_helpHandler;
    vantorix::DoneCallback m_musicToggle;
    vantorix::DoneCallback m_soundToggle;

    std::shared_ptr<vantorix::UIToggleButton> m_musicButton;
    std::shared_ptr<vantorix::UIToggleButton> m_soundButton;
    std::shared_ptr<vantorix::UIToggleButton> m_fullScreenButton;
    std::shared_ptr<vantorix::UIButton> m_messageButton;
    std::shared_ptr<vantorix::UIComponent> m_messageBox;
    std::shared_ptr<vantorix::UILabel> m_messageLabel;
    std::shared_ptr<vantorix::UIButton> m_homeButton;
    std::shared_ptr<vantorix::UILabel> m_goldLabel;
    std::shared_ptr<vantorix::UILabel> m_ticketsLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_profileImage;
    std::shared_ptr<vantorix::UILabel> m_levelLabel;
    std::shared_ptr<vantorix::UILabel> m_xpLabel;
    std::shared_ptr<vantorix::UIProgressBar> m_progressBar;
    std::shared_ptr<vantorix::UIMovie> m_starAnimation;
    std::shared_ptr<vantorix::UILabel> m_starLabel;
    std::shared_ptr<vantorix::UIMovie> m_barExplosion;
};

} // namespace game
