#pragma once

#include "game/mvc/View.h"

#include <string>

namespace vantorix {
class UIComponent;
}

namespace game {

/// A view that the popup layout manager places on a popup layer, aligned on an anchor, with or without a dimming
/// overlay.
class Popup : public View {
public:
    /// A `View` (its container counts), a `UIComponent`, or null for the whole display area.
    runtime::Object* parent() const { return m_parent.get(); }
    void setParent(runtime::Object* parent) { m_parent = parent; }
    const std::string& align() const { return m_align; }
    void setAlign(std::string align) { m_align = std::move(align); }
    int offsetX() const { return m_offsetX; }
    void setOffsetX(int offsetX) { m_offsetX = offsetX; }
    int offsetY() const { return m_offsetY; }
    void setOffsetY(int offsetY) { m_offsetY = offsetY; }
    bool isModal() const { return m_isModal; }
    void setIsModal(bool isModal) { m_isModal = isModal; }
    bool showOverlay() const { return m_showOverlay; }
    void setShowOverlay(bool showOverlay) { m_showOverlay = showOverlay; }
    /// The popup's own overlay: only a non-modal popup that dims has one.
    const std::shared_ptr<vantorix::UIComponent>& overlay() const { return m_overlay; }
    void setOverlay(std::shared_ptr<vantorix::UIComponent> overlay) { m_overlay = std::move(overlay); }
    const std::string& popupLayer() const { return m_popupLayer; }
    void setPopupLayer(std::string popupLayer) { m_popupLayer = std::move(popupLayer); }

    /// Whether the popup's container still lies on a layer: a newer modal popup or `removeAllPopups` takes it off
    /// without telling its owner.
    bool isOnLayer() const;

    /// Whether the popup is a notice or tip that shows only where no other popup stands, and waits its turn while
    /// one does. Modal popups and popups that dim take turns whatever this says.
    virtual bool waitsItsTurn() const { return false; }
    /// Whether the popup is a guide over the screen, such as a step of the shop's tour, which points at what lies
    /// under it and so takes no turns.
    virtual bool guidesTheScreen() const { return false; }

private:
    runtime::Weak<runtime::Object> m_parent;
    std::string m_align;
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_isModal = false;
    bool m_showOverlay = false;
    std::shared_ptr<vantorix::UIComponent> m_overlay;
    std::string m_popupLayer;
};

} // namespace game
