#pragma once

#include "game/layout/Popup.h"

namespace game {

/// How many more players the match needs, with a button to invite friends into the room.
class WaitingPlayersView : public Popup {
public:
    static constexpr auto INVITE = "invite";
    /// The site of the web portal, which has no invitations.
    static constexpr auto WEB_PORTAL = "vorngames";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

    void setPlayersNeeded(double count);
    void setInviteButtonVisible(bool visible);

    /// "1 PLAYER NEEDED", or the count and " PLAYERS NEEDED".
    static std::string neededText(double count);
};

} // namespace game
