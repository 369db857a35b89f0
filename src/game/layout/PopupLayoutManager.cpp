/*
 * Puts popups on layers, aligns them and lets PopupTurns decide which of the overlapping ones
 * show. Both createPopup and centerPopup end in place, which adds the popup to its layer, aligns
 * it, hands its frame to the turns and then settles them. Non-modal popups are kept in m_popups
 * and bring their own overlay; a modal one occupies the single m_modalPopup slot and uses the
 * shared m_overlay. Removing a popup or changing the screen layout settles the turns again, which
 * may bring a waiting popup forward.
 */
#include "game/layout/PopupLayoutManager.h"

#include "runtime/display/Clip.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

namespace {

PopupLayoutManager* s_instance = nullptr;

constexpr double OVERLAY_ALPHA = 0.5;
/// The frames of a symbol's intro, after which it rests on its first frame.
constexpr std::string_view SPRING = "spring";

constexpr std::pair<const char*, int> POPUP_LAYERS[] = {
    {PopupLayoutManager::POPUP_LAYER_1, 8},  {PopupLayoutManager::POPUP_LAYER_2, 9},
    {PopupLayoutManager::MODAL_LAYER, 11},   {PopupLayoutManager::POPUP_LAYER_4, 12},
    {PopupLayoutManager::POPUP_LAYER_5, 13}, {PopupLayoutManager::POPUP_LAYER_6, 14},
    {PopupLayoutManager::POPUP_LAYER_7, 15}};

/// Popups below this layer are the screens of the lobby and the match (the mode selector, the message bar): others
/// stand over them and take no turns with them.
constexpr int FIRST_TURN_LAYER = 10;

// POPUP_LAYER_3 is answered apart because it is not in the table of layers that the constructor
// adds. An unknown name gives -1, which is below FIRST_TURN_LAYER, so such a popup takes no turns.
int layerIndex(std::string_view name)
{
    if (name == PopupLayoutManager::POPUP_LAYER_3)
        return FIRST_TURN_LAYER;
    const auto* found = std::ranges::find_if(POPUP_LAYERS, [&](const auto& layer) { return layer.first == name; });
    return found == std::end(POPUP_LAYERS) ? -1 : found->second;
}

/// The display area that popups are aligned in: the design size, or the stage's in the unscaled full screen.
runtime::Rect displayArea()
{
    const auto* config = vantorix::DisplayConfig::i();
    return config ? runtime::Rect{0, 0, static_cast<double>(config->width()), static_cast<double>(config->height())}
                  : runtime::Rect{};
}

/// The overlays cover the whole window, bands beside the design included, in whole units that leave no seam.
runtime::Rect overlayArea()
{
    auto* config = vantorix::DisplayConfig::i();
    if (!config)
        return {};
    // Edges are rounded outwards, not the width: a window from -10.4 to 90.4 is covered from -11
    // to 91, a width of 102. Rounding its width of 100.8 up to 101 would stop at 90 and leave a
    // gap.
    const runtime::Rect window = config->windowArea();
    const double left = std::floor(window.x);
    const double top = std::floor(window.y);
    return {left, top, std::ceil(window.right()) - left, std::ceil(window.bottom()) - top};
}

void cover(vantorix::UIComponent& overlay, const runtime::Rect& area)
{
    overlay.setSize(area.width, area.height);
    overlay.setPosition({area.x, area.y});
}

} // namespace

PopupLayoutManager::PopupLayoutManager(vantorix::IOCManager& iocManager, vantorix::UILayerManager& layerManager)
    : m_iocManager(iocManager), m_layerManager(layerManager)
{
    m_overlay = m_iocManager.instantiateObject<vantorix::UIComponent>("UIRectangle");
    m_overlay->setAlpha(OVERLAY_ALPHA);
    m_overlay->setVisible(false);
    // Index 6 is lower than that of each popup layer added here, so the shared overlay dims what
    // lies below the popups and not the popups themselves.
    m_layerManager.addLayer(OVERLAY_LAYER, 6);
    m_layerManager.addComponent(OVERLAY_LAYER, m_overlay.get());
    for (const auto& [name, index] : POPUP_LAYERS)
        m_layerManager.addLayer(name, index);
    if (auto* config = vantorix::DisplayConfig::i())
        config->addListener(runtime::Event::RESIZE, this, &PopupLayoutManager::coverAll);
    // Set last, so instance() does not hand out a manager whose layers are still being added.
    s_instance = this;
}

PopupLayoutManager::~PopupLayoutManager()
{
    if (auto* config = vantorix::DisplayConfig::i())
        config->removeListener(runtime::Event::RESIZE, this, &PopupLayoutManager::coverAll);
    if (s_instance == this)
        s_instance = nullptr;
}

PopupLayoutManager* PopupLayoutManager::instance()
{
    return s_instance;
}

void PopupLayoutManager::centerPopup(runtime::Object* anchor, const std::shared_ptr<Popup>& popup,
                                     std::string_view align, bool showOverlay, double offsetX, double offsetY,
                                     bool isModal, std::string_view layer)
{
    // The null container tells place to skip initialize, which the owner has already called.
    place(anchor, popup, align, showOverlay, isModal, layer, offsetX, offsetY, nullptr);
}

void PopupLayoutManager::place(runtime::Object* anchor, const std::shared_ptr<Popup>& popup, std::string_view align,
                               bool showOverlay, bool isModal, std::string_view layer, double offsetX, double offsetY,
                               std::shared_ptr<vantorix::UIContainer> container)
{
    // The placement is stored before initialize runs, so a popup can read it there, and alignAll
    // can repeat the alignment later without the caller. The casts cut towards zero: -2.7 becomes
    // -2. A modal popup goes to MODAL_LAYER whatever layer was asked for.
    popup->setParent(anchor);
    popup->setAlign(std::string(align));
    popup->setOffsetX(static_cast<int>(offsetX));
    popup->setOffsetY(static_cast<int>(offsetY));
    popup->setIsModal(isModal);
    popup->setShowOverlay(showOverlay);
    popup->setPopupLayer(std::string(isModal ? MODAL_LAYER : layer));
    if (container)
        popup->initialize(std::move(container));
    // Must be asked before the popup is added below, after which it would be on a layer in either
    // case. It is false for a popup placed again where it stands, which then does not repeat its
    // intro.
    const bool arrives = !popup->isOnLayer();
    if (!isModal) {
        if (showOverlay) {
            auto overlay = m_iocManager.instantiateObject<vantorix::UIComponent>("UIRectangle");
            overlay->setAlpha(OVERLAY_ALPHA);
            popup->setOverlay(overlay);
            // The overlay goes onto the layer ahead of the popup's container, so that it lies
            // under the popup it belongs to.
            m_layerManager.addComponent(popup->popupLayer(), overlay.get());
        }
        m_layerManager.addComponent(popup->popupLayer(), popup->uiContainer().get());
        m_popups.push_back(popup);
    } else {
        // The previous modal popup is only taken off the layer; destroying it remains its owner's
        // task, and its owner is not told.
        if (m_modalPopup)
            takeOff(*m_modalPopup);
        m_modalPopup = popup;
        m_layerManager.addComponent(MODAL_LAYER, popup->uiContainer().get());
    }
    alignPopup(*popup);
    if (isModal)
        m_overlay->setVisible(showOverlay);
    // Comes after alignPopup because the turns receive the frame in display coordinates, which
    // depend on the final position. The settle call may then hide this popup, so the intro below
    // is played only if it does not wait.
    takeTurn(popup);
    settle();
    if (arrives && !m_turns.waits(*popup))
        springIn(*popup);
}

runtime::Rect PopupLayoutManager::frameOf(const Popup& popup, const runtime::Node& space)
{
    const auto& content = popup.uiContainer()->content();
    std::optional<runtime::Rect> frame;
    // Unites the visible children instead of taking the content's own bounds, so that hidden parts
    // and guide_window do not enlarge the frame. With no child left to count, the content's bounds
    // are used.
    for (const auto& child : content->children())
        if (child->visible() && child->name() != "guide_window") {
            const runtime::Rect part = child->boundsIn(space);
            frame = frame ? frame->united(part) : part;
        }
    return frame.value_or(content->boundsIn(space));
}

void PopupLayoutManager::takeTurn(const std::shared_ptr<Popup>& popup)
{
    const auto& container = popup->uiContainer();
    const int layer = layerIndex(popup->popupLayer());
    if (!container || layer < FIRST_TURN_LAYER || !popup->isOnLayer() || popup->guidesTheScreen())
        return;
    const runtime::Rect frame = frameOf(*popup, m_layerManager.display());
    // A popup that dims counts as a dialog, modal or not. Without dimming, a modal popup or one
    // that waits its turn counts as a notice, and the rest stay out of the turns.
    if (popup->showOverlay())
        m_turns.stand(popup, PopupTurns::Kind::Dialog, layer, frame);
    else if (popup->isModal() || popup->waitsItsTurn())
        m_turns.stand(popup, PopupTurns::Kind::Notice, layer, frame);
}

void PopupLayoutManager::settle()
{
    m_turns.settle([this](const Popup& popup) { springIn(popup); });
    // The shared overlay follows the modal popup, so a waiting one does not dim the screen. A
    // modal popup outside the turns, such as a guide, keeps the visibility that place gave the
    // overlay.
    if (m_modalPopup && m_turns.stands(*m_modalPopup))
        m_overlay->setVisible(m_modalPopup->showOverlay() && !m_turns.waits(*m_modalPopup));
}

std::vector<PopupLayoutManager::Shown> PopupLayoutManager::shownPopups() const
{
    std::vector<Shown> shown;
    auto all = m_popups;
    if (m_modalPopup)
        all.push_back(m_modalPopup);
    for (const auto& popup : all) {
        // A popup placed several times has several entries in m_popups but is reported once.
        const bool listed = std::ranges::any_of(shown, [&](const Shown& each) { return each.popup == popup; });
        if (!listed && popup->isOnLayer() && popup->uiContainer()->visible())
            shown.push_back({popup, m_turns.stands(*popup)});
    }
    return shown;
}

void PopupLayoutManager::springIn(const Popup& popup)
{
    // A popup that is placed again where it stands, such as the match clock, does not spring a second time.
    auto* clip = popup.uiContainer() ? dynamic_cast<runtime::Clip*>(popup.uiContainer()->content().get()) : nullptr;
    if (clip && popup.isOnLayer() && clip->hasLabel(SPRING))
        clip->gotoAndPlay(SPRING);
}

runtime::Rect PopupLayoutManager::anchorRectangle(const Popup& popup) const
{
    // A view without a container falls through to the component test and, failing that, to the
    // whole display area, so there is a rectangle for any anchor.
    if (auto* view = dynamic_cast<View*>(popup.parent()); view && view->uiContainer())
        return view->uiContainer()->globalRectangle();
    if (auto* component = dynamic_cast<vantorix::UIComponent*>(popup.parent()))
        return component->globalRectangle();
    return displayArea();
}

void PopupLayoutManager::alignPopup(Popup& popup)
{
    const auto& container = popup.uiContainer();
    if (!container)
        return;
    const runtime::Rect anchor = anchorRectangle(popup);
    const runtime::Rect bounds = container->getRect();
    // Subtracting the bounds' origin makes up for content that does not start at 0. With an anchor
    // at 0 of width 800, bounds at -100 of width 200 and no offset, left is 100 and centered is
    // 400, which puts the visible left edge at 300. An align value that matches none of the three
    // leaves the position alone.
    const double left = popup.offsetX() + anchor.x - bounds.x;
    const double top = popup.offsetY() + anchor.y - bounds.y;
    const double centered = left + (anchor.width - bounds.width) / 2;
    if (popup.align() == ALIGN_CENTER_CENTER)
        container->setPosition({centered, top + (anchor.height - bounds.height) / 2});
    else if (popup.align() == ALIGN_TOP_RIGHT)
        container->setPosition({left + anchor.width - bounds.width, top});
    else if (popup.align() == ALIGN_TOP_CENTER)
        container->setPosition({centered, top});

    const runtime::Rect area = overlayArea();
    cover(*m_overlay, area);
    if (popup.overlay())
        cover(*popup.overlay(), area);
}

// Resizes the overlays only; popups move when LayoutManager calls handleFullScreen or
// handleNormalScreen. The modal popup needs no step of its own, as it is dimmed by the shared
// overlay.
void PopupLayoutManager::coverAll()
{
    const runtime::Rect area = overlayArea();
    cover(*m_overlay, area);
    for (const auto& popup : m_popups) {
        if (popup->overlay())
            cover(*popup->overlay(), area);
    }
}

void PopupLayoutManager::removePopup(const std::shared_ptr<Popup>& popup)
{
    if (!popup)
        return;
    if (popup->isModal()) {
        // Only the popup in the slot owns the slot and the shared overlay: a replaced one is off the screen already.
        if (popup != m_modalPopup)
            return;
        takeOff(*popup);
        m_modalPopup = nullptr;
        // Has to happen here: with the slot empty, settle no longer touches the shared overlay.
        if (popup->showOverlay())
            m_overlay->setVisible(false);
        settle();
        return;
    }
    const auto listed = std::ranges::find(m_popups, popup);
    if (listed == m_popups.end())
        return;
    takeOffOverlay(*popup);
    m_popups.erase(listed);
    takeOff(*popup);
    popup->setParent(nullptr);
    // The removed popup may have been holding others back, so the turns are worked out again.
    settle();
}

void PopupLayoutManager::removeAllPopups()
{
    // The turns are emptied along with the lists, so no removed popup is left waiting to be shown.
    m_turns.clear();
    for (const auto& popup : std::exchange(m_popups, {})) {
        takeOff(*popup);
        takeOffOverlay(*popup);
        popup->setParent(nullptr);
    }
    if (const auto modal = std::exchange(m_modalPopup, nullptr))
        takeOff(*modal);
    m_overlay->setVisible(false);
}

void PopupLayoutManager::alignAll()
{
    // A popup may be listed twice, and is then aligned twice; the list may not change while it is walked.
    for (const auto& popup : std::vector(m_popups)) {
        alignPopup(*popup);
        // Handing the popup over again gives the turns its frame at the new position; settle waits
        // until all frames are up to date.
        takeTurn(popup);
    }
    if (const auto modal = m_modalPopup) {
        alignPopup(*modal);
        takeTurn(modal);
    }
    settle();
}

void PopupLayoutManager::takeOff(const Popup& popup)
{
    // Relies on popupLayer still naming the layer the container was added to.
    if (popup.uiContainer())
        m_layerManager.removeComponent(popup.popupLayer(), popup.uiContainer().get());
}

void PopupLayoutManager::takeOffOverlay(const Popup& popup)
{
    if (popup.overlay())
        m_layerManager.removeComponent(popup.popupLayer(), popup.overlay().get());
}

} // namespace game
