#pragma once

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

/// A notice of the match: bound to the match room, it shows its popup over the drawing area when a message calls
/// for it.
class IndicationController : public RoomBaseController {
public:
    /// Binds the room, keeps the asset bundle that the notice is built from and registers the notice's handlers.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    GameplayControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

protected:
    /// Registers the message handlers, in their order.
    virtual void addHandlers() {}
    vantorix::ContentAsset* contentAsset() const { return m_contentAsset.get(); }
    /// The match's drawing area, within which the notices are aligned; null without a match.
    runtime::Object* drawingArea() const;
    /// "" for a player who is not in the room, or without a match.
    std::string playerName(int playerId);
    std::string playerImageURL(int playerId);

private:
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<GameplayControllerDelegate> m_delegate;
};

} // namespace game
