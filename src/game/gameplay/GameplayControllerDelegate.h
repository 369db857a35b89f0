#pragma once

#include "game/gameplay/words/Word.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Controller;
class Player;

/// What a drawing screen offers the controllers on it: players, the chosen word, the drawer and the lobby's
/// services. `sender` is the asking controller.
class GameplayControllerDelegate {
public:
    virtual ~GameplayControllerDelegate() = default;

    /// "" for an id that is not in the roster.
    virtual std::string getPlayerNameById(Controller* sender, int playerId) = 0;
    virtual std::string getPlayerImageURL(Controller* sender, int playerId) = 0;
    virtual std::string resolvePlayerImageURL(Controller* sender, const std::string& userId, int avatar) = 0;
    virtual Word getSelectedWord(Controller* sender) = 0;
    virtual bool isPlayerDrawing(Controller* sender) = 0;
    virtual void leftToMainMenu(Controller* sender) = 0;
    virtual void wordSelected(Controller* sender) = 0;
    virtual int getMyId(Controller* sender) = 0;
    virtual void skippedDrawing(Controller* sender) = 0;
    virtual void selectedTool(Controller* sender, int toolType, int toolItem) = 0;
    virtual void changedStrokeColor(Controller* sender, int color) = 0;
    virtual void inviteFriends(Controller* sender) = 0;
    virtual void sendDrawing(Controller* sender) = 0;
    virtual void sendReport(Controller* sender) = 0;
    virtual std::string getRoomId(Controller* sender) = 0;
    virtual void resetScores(Controller* sender) = 0;
    /// Every player of the roster but the local one.
    virtual std::vector<std::shared_ptr<Player>> getPlayers() = 0;
    virtual int getCurrentGold() = 0;
    virtual int getCurrentTickets() = 0;
    virtual void buyGold() = 0;
    virtual void buyTickets() = 0;
};

} // namespace game
