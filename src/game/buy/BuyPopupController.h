#pragma once

#include "game/layout/Popup.h"
#include "game/mvc/Controller.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

/// Holds one popup of the buy flow: where it goes, and whether a new request replaces an open one or leaves it.
class BuyPopupController : public Controller {
public:
    /// A popup that a removal of every popup took away counts as closed.
    void open();
    void close();
    /// Also takes an open popup off the screen.
    void destroy() override;
    bool isOpen() const { return m_popup && m_popup->isOnLayer(); }
    const std::shared_ptr<Popup>& popup() const { return m_popup; }

protected:
    struct Placement {
        std::string symbol;
        std::string layer;
        bool overlay = false;
        /// A request while the popup is shown makes a fresh one; otherwise it is ignored.
        bool replaces = false;
    };

    BuyPopupController(Placement placement, std::shared_ptr<vantorix::ContentAsset> asset);

    /// A new view of the popup, listened to; `open` builds it from the symbol and shows it.
    virtual std::shared_ptr<Popup> createView() = 0;

private:
    Placement m_placement;
    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<Popup> m_popup;
};

} // namespace game
