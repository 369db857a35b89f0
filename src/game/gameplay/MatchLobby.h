#pragma once

#include "runtime/core/Callback.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/Callbacks.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class TopBarView;

/// What a match asks of the lobby around it: the top bar, the offers and notices, the tutorials and the posts. Each
/// call does nothing until the lobby overrides it.
class MatchLobby {
public:
    virtual ~MatchLobby() = default;

    // The top bar.
    virtual int gold() const { return 0; }
    virtual void setGold(int) {}
    virtual int tickets() const { return 0; }
    virtual void setTickets(int) {}
    virtual void setGoHomeEnabled(bool) {}
    /// The bar itself, which the match lays out with its own parts in the full screen; null without one.
    virtual TopBarView* topBar() const { return nullptr; }
    /// On the mobile path the match keeps its drawn layout, scaled as a whole.
    virtual bool isMobile() const { return true; }
    virtual void updateXP(int /*xp*/, double /*progress*/) {}
    virtual void updateLevel(int /*level*/, int /*xp*/, int /*xpToLevel*/, double /*progress*/) {}
    /// Where the rewards of a match fly to, in the stage's space; nothing flies without them.
    virtual std::optional<runtime::Point> xpLabelPosition() const { return {}; }
    virtual std::optional<runtime::Point> goldLabelPosition() const { return {}; }
    virtual std::optional<runtime::Point> ticketsLabelPosition() const { return {}; }

    // Offers and notices.
    virtual void outOfGold() {}
    virtual void outOfTickets() {}
    virtual void addGold() {}
    virtual void addTickets() {}
    virtual void showMultisession() {}
    virtual void showUnlockedRoom() {}
    /// Keeps the rewards of a level reached in the match, for the lobby to show later, and posts the level reached.
    virtual void levelUp(int /*level*/, int /*room*/, int /*gold*/, int /*avatar*/) {}
    /// `onClose` runs once when the dialog closes without having sent an invitation.
    virtual void inviteToRoom(const std::string& /*roomId*/, const std::string& /*gameRoomId*/,
                              vantorix::DoneCallback onClose)
    {
        runtime::callOnce(onClose);
    }
    /// The picture address of a player's avatar: a numbered one, a default one, or the social network's.
    virtual std::string friendAvatar(const std::string& /*userId*/, int /*avatar*/) { return {}; }
    /// The offer to log in through the social network, for a guest who tries a social action.
    virtual void offerSocialLogin() {}
    virtual void showDrawingTutorial() {}
    virtual void showGuessingTutorial() {}

    // Posts on the social network's timeline.
    virtual void postGuessedWord(const std::string& /*word*/) {}
    virtual void postWin() {}

    /// The lobby room of the match, as a whole number.
    virtual int selectedRoomId() const { return 0; }
};

} // namespace game
