#pragma once

#include "game/layout/Popup.h"
#include "game/layout/PopupTurns.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vantorix {
class IOCManager;
class UIContainer;
class UILayerManager;
} // namespace vantorix

namespace game {

/// Places popups on the named popup layers, aligned on an anchor, keeps at most one modal popup on screen, lets one
/// popup at a time show where several would lie over each other, and aligns them all again when the screen layout
/// changes.
class PopupLayoutManager : public runtime::Object {
public:
    static constexpr auto ALIGN_CENTER_CENTER = "aligncentercenter";
    static constexpr auto ALIGN_TOP_CENTER = "aligntopcenter";
    static constexpr auto ALIGN_TOP_RIGHT = "aligntopright";
    static constexpr auto MODAL_LAYER = "modallayer";
    static constexpr auto OVERLAY_LAYER = "popupOverlay";
    static constexpr auto POPUP_LAYER_1 = "popup.layer.1";
    static constexpr auto POPUP_LAYER_2 = "popup.layer.2";
    static constexpr auto POPUP_LAYER_3 = "popup";
    static constexpr auto POPUP_LAYER_4 = "popup.layer.4";
    static constexpr auto POPUP_LAYER_5 = "popup.layer.5";
    static constexpr auto POPUP_LAYER_6 = "popup.layer.6";
    static constexpr auto POPUP_LAYER_7 = "popup.layer.7";

    /// Names the popup layers; a second manager on the same layers fails with "can't add layer".
    PopupLayoutManager(vantorix::IOCManager& iocManager, vantorix::UILayerManager& layerManager);
    ~PopupLayoutManager() override;

    /// Null while there is none.
    static PopupLayoutManager* instance();

    /// Makes a popup of the class over the container and places it; a symbol with an intro springs in. Offsets are
    /// cut to whole design pixels.
    template <class T = Popup>
    std::shared_ptr<T> createPopup(runtime::Object* anchor, std::shared_ptr<vantorix::UIContainer> container,
                                   std::string_view align, bool showOverlay = false, bool isModal = false,
                                   std::string_view layer = POPUP_LAYER_3, double offsetX = 0, double offsetY = 0)
    {
        auto popup = std::make_shared<T>();
        place(anchor, popup, align, showOverlay, isModal, layer, offsetX, offsetY, std::move(container));
        return popup;
    }

    /// Places a popup that its owner has made and initialised; a listed popup is listed once more.
    void centerPopup(runtime::Object* anchor, const std::shared_ptr<Popup>& popup, std::string_view align,
                     bool showOverlay = false, double offsetX = 0, double offsetY = 0, bool isModal = false,
                     std::string_view layer = POPUP_LAYER_3);

    /// Takes the popup off the screen; a popup that is not on it changes nothing. Its owner destroys it.
    void removePopup(const std::shared_ptr<Popup>& popup);
    /// Empties the owner's slot and, when it held a popup, drops the popup's listeners of `listener` (when given),
    /// takes it off the screen and destroys it.
    template <class T>
    static void close(std::shared_ptr<T>& slot, const runtime::Object* listener = nullptr)
    {
        const auto popup = std::exchange(slot, nullptr);
        if (!popup)
            return;
        if (listener)
            popup->removeListeners(listener);
        if (auto* popups = instance())
            popups->removePopup(popup);
        popup->destroy();
    }
    /// Takes every popup off the screen, without telling their owners.
    void removeAllPopups();

    void handleFullScreen() { alignAll(); }
    void handleNormalScreen() { alignAll(); }

    bool isModalPopupRaised() const { return m_modalPopup != nullptr; }

    /// A popup that shows now, with whether it takes turns with the others (see `PopupTurns`); the rest are bars and
    /// screens that stand under or beside them.
    struct Shown {
        std::shared_ptr<Popup> popup;
        bool takesTurns = false;
    };
    std::vector<Shown> shownPopups() const;
    /// What a placed popup draws, its ribbons and shadows too, without the guide that only aligns it, in the units of
    /// the node given.
    static runtime::Rect frameOf(const Popup& popup, const runtime::Node& space);
    /// Whether a popup that takes turns shows or waits: a notice from outside the game waits while one does.
    bool isTakingTurns() const { return !m_turns.empty(); }

private:
    void place(runtime::Object* anchor, const std::shared_ptr<Popup>& popup, std::string_view align, bool showOverlay,
               bool isModal, std::string_view layer, double offsetX, double offsetY,
               std::shared_ptr<vantorix::UIContainer> container);
    void alignPopup(Popup& popup);
    void springIn(const Popup& popup);
    /// Hands the popup, placed and aligned, to the turns, or leaves it out when it is a bar or a screen.
    void takeTurn(const std::shared_ptr<Popup>& popup);
    /// Shows and hides by the turns, with the shared overlay under a modal popup that shows.
    void settle();
    void alignAll();
    /// Fits the overlays to the window again, which a resize leaves short.
    void coverAll();
    runtime::Rect anchorRectangle(const Popup& popup) const;
    void takeOff(const Popup& popup);
    void takeOffOverlay(const Popup& popup);

    vantorix::IOCManager& m_iocManager;
    vantorix::UILayerManager& m_layerManager;
    std::vector<std::shared_ptr<Popup>> m_popups;
    std::shared_ptr<Popup> m_modalPopup;
    std::shared_ptr<vantorix::UIComponent> m_overlay;
    PopupTurns m_turns;
};

} // namespace game
