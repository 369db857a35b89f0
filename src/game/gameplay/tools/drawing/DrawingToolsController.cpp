/*
 * Connects the drawer's tool buttons to their pop-up selectors, to the delegate that does the
 * drawing, and to the room. Each tool with a selector has one entry in a map keyed by tool type;
 * the eraser has none and takes effect on the press itself. A press arrives as a view event and
 * opens or closes a selector, and a pick comes back through `selectedItem`. The erasing flag ties
 * these paths together, as it decides which controls stay enabled.
 */
#include "game/gameplay/tools/drawing/DrawingToolsController.h"

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/tools/drawing/DrawingToolsEvent.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorController.h"
#include "game/gameplay/tools/drawing/listselector/LineStrokeListSelectorView.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/menus/shop/ProductType.h"
#include "vantorix/ui/components/UIComponent.h"

namespace game {

namespace {

// Describes one list selector. `toolType` serves as the selector's id, as its key in the map and
// as the key to its button, so it must be unique in the table.
struct ListTool {
    int toolType;
    const char* linkage;
    std::string_view productType;
};

/// In the order in which the bar makes them.
constexpr std::array<ListTool, 4> LIST_TOOLS{{{ToolType::PEN_TOOL, "brushMenu", ProductType::BRUSH},
                                              {ToolType::STENCIL_TOOL, "stencilsIngame", ProductType::STENCIL},
                                              {ToolType::STROKE_TOOL, "brushSizeMenu", ProductType::STROKE_ITEM},
                                              {ToolType::BACKGROUND_TOOL, "bgMenu", ProductType::CANVAS}}};
constexpr std::int32_t BLACK = 0x000000;

// Packs the price under the key that the stroke list's view defines for it.
runtime::Value allStrokesData(int price)
{
    return runtime::Record{{std::string(LineStrokeListSelectorView::ALL_STROKES_PRICE), price}};
}

} // namespace

DrawingToolsController::DrawingToolsController() = default;
DrawingToolsController::~DrawingToolsController() = default;

void DrawingToolsController::initialize(std::shared_ptr<vantorix::Room> room,
                                        std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    initRoom(room);
    m_drawingToolsView = std::dynamic_pointer_cast<DrawingToolsView>(view());
    // Fails early, because the rest of the class uses the view without a check.
    if (!m_drawingToolsView)
        throw std::logic_error("the tool bar is initialised before its view is set");
    m_contentAsset = std::move(contentAsset);
    m_erasing = false;

    for (const auto& tool : LIST_TOOLS) {
        auto list = std::make_shared<ListSelectorController>();
        list->setId(tool.toolType);
        list->setSelectorLinkage(tool.linkage);
        list->setProductType(std::string(tool.productType));
        list->setDelegate(this);
        list->setParent(m_drawingToolsView->getToolButton(tool.toolType).get());
        // Only the stroke list has a view of its own and data for it; both are set before its
        // `initialize`. The price is the one known so far and can be replaced through
        // `setAllStrokesCost`.
        if (tool.toolType == ToolType::STROKE_TOOL) {
            list->setOverrideViewClass([] { return std::make_shared<LineStrokeListSelectorView>(); });
            list->setOverrideViewClassData(allStrokesData(m_allStrokesPrice));
        }
        list->initialize(room, m_contentAsset);
        m_toolMap[tool.toolType] = std::move(list);
    }
    m_colorSelector = std::make_shared<ColorSelectorController>();
    m_colorSelector->setDelegate(this);
    m_colorSelector->setParent(m_drawingToolsView->getToolButton(ToolType::COLOR_TOOL).get());
    m_colorSelector->initialize(room, m_contentAsset);
    // Being in the map as well, the colour selector is hidden and destroyed with the lists.
    m_toolMap[ToolType::COLOR_TOOL] = m_colorSelector;

    m_drawingToolsView->setStrokeColor(BLACK);
    auto& view = *m_drawingToolsView;
    view.addListener(DrawingToolsEvent::TOOL_SELECTED, this, &DrawingToolsController::onToolSelected);
    view.addListener(DrawingToolsEvent::TOOL_DESELECTED, this, &DrawingToolsController::onToolDeselected);
    view.addListener(DrawingToolsView::CLEAR, this, &DrawingToolsController::onClear);
    view.addListener(DrawingToolsView::GIVE_UP, this, &DrawingToolsController::onGiveUp);
    view.addListener(DrawingToolsView::WORD_HINT_ALL, this, &DrawingToolsController::onWordHintAll);
    view.addListener(DrawingToolsView::SEND, this, &DrawingToolsController::onSend);
    addMessageHandler(ReceivedMessage::NO_MONEY, this, &DrawingToolsController::onNoMoney);
}

void DrawingToolsController::changedStrokeColor(ColorSelectorController&, std::int32_t color)
{
    // The view follows the colour even when there is no delegate to tell.
    m_drawingToolsView->setStrokeColor(color);
    if (auto* listener = delegate())
        listener->changedStrokeColor(*this, color);
}

void DrawingToolsController::setGiveHintCost(int price)
{
    m_drawingToolsView->setCost(price);
}

void DrawingToolsController::setAllStrokesCost(int price)
{
    // Kept even if no list exists yet, so that `initialize` can hand it over; an existing list
    // gets it at once.
    m_allStrokesPrice = price;
    if (const auto& sizes = listSelector(ToolType::STROKE_TOOL))
        sizes->setOverrideViewClassData(allStrokesData(price));
}

void DrawingToolsController::selectedItem(ListSelectorController& sender, int selectorId, int row,
                                          const std::string& data)
{
    // Row -1 means that nothing was picked: the list stays open and the tool unchanged.
    if (row == -1)
        return;
    sender.hide();
    m_drawingToolsView->deselectAll();
    m_drawingToolsView->setToolIcon(selectorId, row);
    // Only a brush ends erasing. After the eraser, picking a stroke size leaves the flag set, so
    // the stroke control stays disabled.
    if (selectorId == ToolType::PEN_TOOL)
        m_erasing = false;
    m_drawingToolsView->setStrokeEnabled(!m_erasing);
    if (auto* listener = delegate())
        listener->selectedTool(*this, selectorId, row, data);
}

// A bought item is put to use at once, just as if it had been picked.
void DrawingToolsController::boughtItem(ListSelectorController& sender, int selectorId, int row,
                                        const std::string& data)
{
    selectedItem(sender, selectorId, row, data);
}

// Closes the selectors and deselects the buttons, apart from the tool given as `except`.
void DrawingToolsController::hideSelectors(int except)
{
    m_drawingToolsView->deselectAll(except);
    for (const auto& [tool, selector] : m_toolMap)
        if (tool != except)
            selector->hide();
}

void DrawingToolsController::reset()
{
    m_drawingToolsView->reset();
    m_erasing = false;
    hideSelectors();
}

void DrawingToolsController::destroy()
{
    // The map is emptied before the loop, so a call back into this controller during the teardown
    // finds no selector.
    for (const auto& [tool, selector] : std::exchange(m_toolMap, {}))
        selector->destroy();
    m_colorSelector = nullptr;
    RoomBaseController::destroy();
    // Released last, after the base class has finished its own teardown.
    m_drawingToolsView = nullptr;
}

// Gives null for a tool without a selector, and also for the colour tool, whose selector is not a
// list.
std::shared_ptr<ListSelectorController> DrawingToolsController::listSelector(int toolType) const
{
    return std::dynamic_pointer_cast<ListSelectorController>(selectorOf(toolType));
}

std::shared_ptr<ToolSelector> DrawingToolsController::selectorOf(int toolType) const
{
    const auto selector = m_toolMap.find(toolType);
    return selector == m_toolMap.end() ? nullptr : selector->second;
}

// A press on the eraser sets the flag, disables stroke and colour, and reports row 0, as it has no
// list. A press on the pen clears the flag, enables both and opens the brush list.
void DrawingToolsController::onToolSelected(const runtime::Event& event)
{
    const auto& tool = static_cast<const DrawingToolsEvent&>(event);
    const int type = tool.toolType();
    // The pressed tool is spared, so the visibility test below still sees whether its own list was
    // open.
    hideSelectors(type);
    if (type == ToolType::ERASER_TOOL)
        m_erasing = true;
    else if (type == ToolType::PEN_TOOL)
        m_erasing = false;
    m_drawingToolsView->setStrokeEnabled(!m_erasing);
    m_drawingToolsView->setColorEnabled(!m_erasing);
    const auto selector = selectorOf(type);
    if (!selector) {
        if (auto* listener = delegate())
            listener->selectedTool(*this, type, 0, tool.data());
        return;
    }
    // A second press on the same tool closes its list and reports no selection.
    if (selector->visible()) {
        selector->hide();
        return;
    }
    // A stencil is not reported on opening; it reaches the delegate only when a row is picked,
    // through `selectedItem`.
    selector->show();
    // Opening a list puts its last pick back in use: after the eraser, the pen's list brings the last brush back.
    if (type != ToolType::STENCIL_TOOL)
        if (auto* listener = delegate())
            listener->selectedTool(*this, type, tool.toolItem(), tool.data());
}

void DrawingToolsController::onToolDeselected(const runtime::Event& event)
{
    if (const auto selector = selectorOf(static_cast<const DrawingToolsEvent&>(event).toolType()))
        selector->hide();
}

void DrawingToolsController::onClear()
{
    sendBuilt(ReceivedMessage::CLEAR);
    // The room is told first; the delegate then handles the clearing on this side.
    if (auto* listener = delegate())
        listener->skippedDrawing(*this);
}

void DrawingToolsController::onGiveUp()
{
    sendBuilt("skipRound");
}

void DrawingToolsController::onWordHintAll()
{
    // If no message can be made, nothing is sent. The key sent here is the one that `onNoMoney`
    // looks for in a refusal.
    if (const auto message = createMessage("hint", HINT_PHRASE_ALL))
        sendMessage(*message);
}

void DrawingToolsController::onSend()
{
    if (auto* listener = delegate())
        listener->sendDrawing(*this);
}

void DrawingToolsController::onNoMoney(const vantorix::MultiplayerMessage& message)
{
    // An empty message names no item, so there is no key to read.
    if (message.length() == 0)
        return;
    // The refusal may concern another purchase; only one for the hint makes the hint button usable
    // again.
    if (ReceivedMessage::getString(message, ReceivedProperties::ITEM_KEY) == HINT_PHRASE_ALL)
        m_drawingToolsView->setHintButtonEnabled(true);
}

// For requests that consist of a type alone; it sends nothing if the message cannot be created.
void DrawingToolsController::sendBuilt(std::string_view type)
{
    if (const auto message = createMessage(type))
        sendMessage(*message);
}

} // namespace game
