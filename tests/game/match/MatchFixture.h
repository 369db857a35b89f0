#pragma once

#include "game/EmbeddedContentAsset.h"
#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/MatchLobby.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/shell/ShellFixture.h"
#include "support/LoopbackRoom.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game::testing {

/// The lobby as the match sees it, keeping what it was asked.
struct RecordingLobby : MatchLobby {
    int gold() const override { return topBarGold; }
    void setGold(int value) override { topBarGold = value; }
    int tickets() const override { return topBarTickets; }
    void setTickets(int value) override { topBarTickets = value; }
    void setGoHomeEnabled(bool enabled) override { goHome = enabled; }
    void updateXP(int xp, double) override { calls.push_back("updateXP " + std::to_string(xp)); }
    void updateLevel(int level, int, int, double) override { calls.push_back("updateLevel " + std::to_string(level)); }
    void outOfGold() override { calls.emplace_back("outOfGold"); }
    void outOfTickets() override { calls.emplace_back("outOfTickets"); }
    void showMultisession() override { calls.emplace_back("multisession"); }
    void showUnlockedRoom() override { calls.emplace_back("unlockedRoom"); }
    void inviteToRoom(const std::string& roomId, const std::string& gameRoomId, vantorix::DoneCallback onClose) override
    {
        calls.push_back("invite " + roomId + " " + gameRoomId);
        closeInvite = std::move(onClose);
    }
    void levelUp(int, int, int gold, int) override { rewardGold += gold; }
    void showDrawingTutorial() override { calls.emplace_back("drawingTutorial"); }
    void showGuessingTutorial() override { calls.emplace_back("guessingTutorial"); }
    void postGuessedWord(const std::string& word) override { calls.push_back("posted " + word); }
    std::string friendAvatar(const std::string& userId, int avatar) override
    {
        return "avatar/" + userId + "_" + std::to_string(avatar) + ".jpg";
    }

    int selectedRoomId() const override { return roomId; }
    bool isMobile() const override { return mobile; }

    /// The lobby's second room, so that a room counted from 0 and one counted from 1 look different.
    int roomId = 1;
    bool mobile = true;
    int topBarGold = 0;
    int topBarTickets = 0;
    /// What a level reached in the match will pay when the lobby shows its rewards.
    int rewardGold = 0;
    bool goHome = false;
    std::vector<std::string> calls;
    vantorix::DoneCallback closeInvite;
};

/// Services with the toolkit's widgets and layers, and no sound.
class MatchServices : public vantorix::ServiceResolver {
public:
    explicit MatchServices(std::shared_ptr<vantorix::UIManager> ui) : m_ui(std::move(ui)) {}
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return m_ui; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return nullptr; }
    std::shared_ptr<vantorix::AnalyticManager> getAnalyticManager() const override { return analytics; }
    runtime::Value applicationData() const override { return runtime::Record{{"site", "mobile"}}; }
    bool isGuest() const override { return true; }
    std::shared_ptr<vantorix::SocialPlayerHandler> getMySocialPlayerHandler() const override { return nullptr; }
    std::shared_ptr<vantorix::SocialManager> getSocialManager() const override { return nullptr; }

    /// None unless a test gives one.
    std::shared_ptr<vantorix::AnalyticManager> analytics;

private:
    std::shared_ptr<vantorix::UIManager> m_ui;
};

/// A player of the room as "welcome" lists one.
struct Seat {
    int id = 0;
    std::string name;
    int score = 0;
    bool waiting = false;
};

/// A match screen on the stage, bound to a room that a test speaks for.
struct MatchFixture : ShellFixture {
    MatchFixture();
    ~MatchFixture() override;

    /// The local player joins: "init", then "welcome" with everyone.
    void enter(int myId, const std::vector<Seat>& seats, int gold = 500);
    void welcome(const std::vector<Seat>& seats, int clockId = 0);
    void draw(const std::string& easy = "cat", const std::string& medium = "lighthouse",
              const std::string& hard = "kangaroo", double timeToChoose = 15, int drawerId = 1);
    void turn(int drawerId, double timeToChoose = 15);
    void start(double roundDuration = 60);

    /// One frame of the frame loop, and the milliseconds of the timers behind it.
    void frame(runtime::Milliseconds length = 33);
    void frames(int count, runtime::Milliseconds length = 33);
    /// Presses and releases in the middle of the widget.
    void clickOn(const vantorix::UIComponent& widget);
    /// Clicks into the chat's field, types and presses Enter.
    void typeGuess(const std::string& text);
    /// What was sent of one type, each as its values.
    std::vector<vantorix::MessageValues> sentOf(std::string_view type) const;
    /// The texts of the room's sent messages, in order.
    std::vector<std::string> sentTypes() const;

    std::shared_ptr<vantorix::UIManager> ui;
    std::shared_ptr<MatchServices> services;
    std::unique_ptr<PopupLayoutManager> popups;
    std::shared_ptr<support::LoopbackRoom> room = std::make_shared<support::LoopbackRoom>();
    std::shared_ptr<EmbeddedContentAsset> asset = std::make_shared<EmbeddedContentAsset>();
    RecordingLobby lobby;
    std::shared_ptr<GameplayManager> manager;
};

} // namespace game::testing
