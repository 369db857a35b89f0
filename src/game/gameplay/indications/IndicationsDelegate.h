#pragma once

#include <string>
#include <vector>

namespace vantorix {
class UIContainer;
}

namespace game {

class CanvasView;
class Controller;

/// What the match's notices and guessing tools ask of the match they are shown in.
class IndicationsDelegate {
public:
    /// One of the other players in the room, as the next-match popup shows them.
    struct PlayerCard {
        std::string name;
        std::string imageUrl;
    };

    virtual ~IndicationsDelegate() = default;

    /// "" for an id that is not in the players list.
    virtual std::string getPlayerNameById(Controller& sender, int playerId) = 0;
    /// "" for an id that is not in the players list.
    virtual std::string getPlayerImageURL(Controller& sender, int playerId) = 0;
    /// Whether the local player draws the current word.
    virtual bool isPlayerDrawing(Controller& sender) = 0;
    /// The text of the word that the local drawer chose.
    virtual std::string getSelectedWordText(Controller& sender) = 0;
    virtual void leftToMainMenu(Controller& sender) = 0;
    virtual void inviteFriends(Controller& sender) = 0;
    virtual void sendReport(Controller& sender) = 0;
    virtual void resetScores(Controller& sender) = 0;
    /// Every player of the players list but the local one, in the list's order.
    virtual std::vector<PlayerCard> getOtherPlayerCards() = 0;
    virtual int getCurrentGold() = 0;
    virtual int getCurrentTickets() = 0;
    virtual void buyGold() = 0;
    virtual void buyTickets() = 0;

    /// The drawing area, within which the notices are aligned; null centres them on the whole display.
    virtual CanvasView* drawingArea() = 0;
    /// The bottom tool bar's container, which holds the waiting bar "matchStarted_bar".
    virtual vantorix::UIContainer* toolBar() = 0;
};

} // namespace game
