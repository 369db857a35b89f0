#pragma once

#include "game/gameplay/words/Word.h"
#include "runtime/core/Value.h"

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

namespace game {

class Controller;
class Player;

/// What a match, or a challenge being drawn, offers the controllers of its screen: players, the chosen word, the
/// drawer and the lobby's services. `sender` is the asking controller.
class GameplayControllerDelegate {
public:
    virtual ~GameplayControllerDelegate() = default;

    /// "" for an id that is not in the roster.
    virtual std::string getPlayerNameById(Controller& sender, int playerId) = 0;
    virtual std::string getPlayerImageURL(Controller& sender, int playerId) = 0;
    virtual std::string resolvePlayerImageURL(Controller& sender, const std::string& userId, int avatar) = 0;
    virtual Word getSelectedWord(Controller& sender) = 0;
    virtual bool isPlayerDrawing(Controller& sender) = 0;
    virtual void leftToMainMenu(Controller& sender) = 0;
    virtual void wordSelected(Controller& sender) = 0;
    virtual int getMyId(Controller& sender) = 0;
    /// The drawer cleared the drawing, and the room has been told.
    virtual void skippedDrawing(Controller& sender) = 0;
    /// A `ToolType`, the item chosen in it, and the product's data.
    virtual void selectedTool(Controller& sender, int toolType, int toolItem, const runtime::Value& data) = 0;
    /// 0xRRGGBB.
    virtual void changedStrokeColor(Controller& sender, std::int32_t color) = 0;
    virtual void inviteFriends(Controller& sender) = 0;
    /// The drawing is finished and goes out.
    virtual void sendDrawing(Controller& sender) = 0;
    virtual void sendReport(Controller& sender) = 0;
    virtual std::string getRoomId(Controller& sender) = 0;
    virtual void resetScores(Controller& sender) = 0;
    /// Every player of the roster but the local one.
    virtual std::vector<std::shared_ptr<Player>> getPlayers() = 0;
    virtual int getCurrentGold() = 0;
    virtual int getCurrentTickets() = 0;
    virtual void buyGold() = 0;
    virtual void buyTickets() = 0;
};

} // namespace game
