/*
 * Lets the drawer pick a colour from the owned sets or buy another set from a list. show only
 * sends a request; the view opens in onColors, once the answer arrives and if m_showing is still
 * set. A picked colour goes to the delegate and closes the selector. The add button swaps the view
 * for the list, whose purchase comes back through boughtItem.
 */
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorCellView.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorControllerDelegate.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorView.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/shop/ProductType.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

constexpr auto VIEW_SYMBOL = "toolColor";
constexpr auto LIST_SYMBOL = "colorRent";

} // namespace

ColorSelectorController::ColorSelectorController() = default;
ColorSelectorController::~ColorSelectorController() = default;

void ColorSelectorController::initialize(std::shared_ptr<vantorix::Room> room,
                                         std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    // Passed as a copy, because the list below takes the same pointer by move.
    initRoom(room);
    m_contentAsset = std::move(contentAsset);
    m_colorSelectorView = std::make_shared<ColorSelectorView>();
    m_colorSelectorView->initialize(
        vantorix::services().getUIManager()->factory()->createUIContainer(m_contentAsset.get(), VIEW_SYMBOL));
    m_colorSelectorView->addListener(ColorSelectorView::COLOR_SELECTED, this,
                                     &ColorSelectorController::onColorSelected);
    m_colorSelectorView->addListener(ColorSelectorView::ADD_COLORS, this, &ColorSelectorController::onAddColors);
    setView(m_colorSelectorView);

    m_listSelectorController = std::make_shared<ListSelectorController>();
    m_listSelectorController->setId(ToolType::COLOR_TOOL);
    m_listSelectorController->setSelectorLinkage(LIST_SYMBOL);
    m_listSelectorController->setProductType(std::string(ProductType::COLOR));
    m_listSelectorController->setDelegate(this);
    // Reads the parent as it is now, so it has to be set before initialize for the list to receive
    // it here.
    m_listSelectorController->setParent(parent());
    m_listSelectorController->setCellClass([] { return std::make_shared<ColorSelectorCellView>(); });
    m_listSelectorController->initialize(std::move(room), m_contentAsset);

    addMessageHandler(ReceivedMessage::GET_COLORS, this, &ColorSelectorController::onColors);
}

void ColorSelectorController::show()
{
    // Set before sending, so that the flag is in place whenever the answer is handled.
    m_showing = true;
    send(ReceivedMessage::GET_COLORS);
}

void ColorSelectorController::hide()
{
    m_visible = false;
    // Also cancels an opening that still waits for its answer: onColors then fills the palettes
    // and returns.
    m_showing = false;
    // The null checks let hide run before initialize and after destroy.
    if (auto* layout = PopupLayoutManager::instance(); layout && m_colorSelectorView)
        layout->removePopup(m_colorSelectorView);
    if (m_listSelectorController)
        m_listSelectorController->hide();
}

void ColorSelectorController::destroy()
{
    // Comes first, while the view and the list still exist to be taken off the screen.
    hide();
    // The member is emptied before the list is destroyed, so a call to hide during that finds null
    // and skips the list.
    if (const auto list = std::exchange(m_listSelectorController, nullptr))
        list->destroy();
    RoomBaseController::destroy();
    m_colorSelectorView = nullptr;
}

// Choosing a row changes nothing here; a purchase is what adds colours.
void ColorSelectorController::selectedItem(ListSelectorController&, int, int, const std::string&) {}

void ColorSelectorController::boughtItem(ListSelectorController&, int, int, const std::string& data)
{
    m_listSelectorController->hide();
    m_colorSelectorView->setVisible(true);
    // The bought set is taken from the purchase data without asking for all sets again. Data
    // without a set just brings the colours back.
    if (const auto sets = ColorSet::parseColorSets(data); !sets.empty())
        m_colorSelectorView->addColorSet(sets.front());
}

void ColorSelectorController::onColors(const vantorix::MultiplayerMessage& message)
{
    // Every answer holds every set owned by now, also those bought in the shop since the last one. The palettes are
    // filled first, so that the selector is placed at its new width.
    m_colorSelectorView->setColorSets(
        ColorSet::parseColorSets(ReceivedMessage::getString(message, ReceivedProperties::COLOR)));
    // An answer that comes after the drawer has turned to another tool opens nothing.
    if (!std::exchange(m_showing, false))
        return;
    auto* layout = PopupLayoutManager::instance();
    // Placed once: a popup placed twice would stay on screen after one removal.
    if (m_visible)
        layout->removePopup(m_colorSelectorView);
    m_visible = true;
    // Stays 0 when the parent is not a UI component, which leaves only the view's own height in
    // the offsets.
    double buttonHeight = 0;
    if (auto* button = dynamic_cast<vantorix::UIComponent*>(parent()))
        buttonHeight = button->height();
    // With a button 40 high and a view 200 high, the offsets are -20 and -120. The second lifts
    // the view's centre by half of both heights, so its lower edge meets the button's upper edge.
    layout->centerPopup(parent(), m_colorSelectorView, PopupLayoutManager::ALIGN_CENTER_CENTER, false,
                        -(buttonHeight * 0.5), -(m_colorSelectorView->height() / 2 + buttonHeight / 2));
    // onAddColors may have left the view invisible.
    m_colorSelectorView->setVisible(true);
}

void ColorSelectorController::onColorSelected()
{
    // Without a delegate the colour is dropped, but the selector still closes.
    if (auto* listener = delegate())
        listener->changedStrokeColor(*this, m_colorSelectorView->color());
    hide();
}

void ColorSelectorController::onAddColors()
{
    m_listSelectorController->show(PopupLayoutManager::POPUP_LAYER_3, false);
    // Only made invisible, not removed as a popup, so boughtItem can bring it back in the same
    // place.
    m_colorSelectorView->setVisible(false);
    // In the colours' place: the list is taller, so it keeps their lower edge, which lies on the tool bar.
    if (const auto& list = m_listSelectorController->popup()) {
        const auto colors = m_colorSelectorView->position();
        // With the colours at y 300 and 120 high, a list 200 high goes to y 220, and both end at
        // 420.
        list->setPosition({colors.x, colors.y + m_colorSelectorView->height() - list->height()});
    }
}

} // namespace game
