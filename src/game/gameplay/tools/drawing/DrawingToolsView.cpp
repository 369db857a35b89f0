/*
 * Binds the buttons of the drawing bar by name, turns their presses into events and shows the
 * chosen tool, item and colour. The tool number indexes two parallel arrays, one of buttons and
 * one of icons. Tools 0 to 2 are movies of which one is selected at a time, while tools 3 to 5 are
 * toggles that each keep their own state. The buttons have to be bound by initialize before the
 * other methods can work on them, and destroy empties both arrays.
 */
#include "game/gameplay/tools/drawing/DrawingToolsView.h"

#include "game/gameplay/tools/drawing/DrawingToolsEvent.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "runtime/display/Container.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIRectangle.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

namespace {

// The position is the tool number, so the order has to match ToolType: index 0 is the pen, index 5
// the background.
constexpr std::array<const char*, DrawingToolsView::TOOLS> TOOL_NAMES = {
    "penTool_toggle", "eraserTool_toggle", "shapeTool_toggle", "sizeTool_toggle", "colorTool_toggle", "bgTool_toggle"};
constexpr std::int32_t BLACK = 0x000000;
constexpr double DISABLED_ALPHA = 0.5;
constexpr double SWATCH_WIDTH = 32;
constexpr double SWATCH_HEIGHT = 34;
constexpr int UNSELECTED_FRAME = 1;
constexpr int SELECTED_FRAME = 2;

} // namespace

void DrawingToolsView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    // The owner's screen holds the bar: the view keeps only the bar, which this call sets up.
    if (childByPath("drawingBar")) {
        View::initialize(uiContainer()->child<vantorix::UIContainer>("drawingBar"));
        // The names below are looked up relative to the bar, so the outer screen must not reach
        // them.
        return;
    }
    auto& bar = *uiContainer();
    // Children fetched with optionalChild may be null, so every use of them checks first. The
    // reset button and the tools are used unchecked and are therefore fetched with child.
    m_hintButton = bar.optionalChild<vantorix::UIButton>("hintBtn");
    m_hintPriceLabel = bar.optionalChild<vantorix::UILabel>("hintBtn.giveHint_label");
    m_giveUpButton = bar.optionalChild<vantorix::UIButton>("giveupBtn");
    m_resetButton = bar.child<vantorix::UIButton>("resetBtn");
    m_sendButton = bar.optionalChild<vantorix::UIButton>("sendBtn");
    for (int tool = 0; tool < TOOLS; ++tool) {
        const std::string name = TOOL_NAMES[static_cast<std::size_t>(tool)];
        auto& button = m_tools[static_cast<std::size_t>(tool)];
        if (isClipTool(tool))
            button = bar.child<vantorix::UIMovie>(name);
        else
            button = bar.child<vantorix::UIToggleButton>(name);
        auto icon = bar.optionalChild<vantorix::UIMovie>(name + ".toolIcon");
        // An icon with a single frame has no items to tell apart, and the colour tool shows its
        // choice in the swatch instead. Their slots stay null, for which toolItem returns -1.
        if (tool != ToolType::COLOR_TOOL && icon && icon->totalFrames() > 1)
            m_toolIcons[static_cast<std::size_t>(tool)] = std::move(icon);
        button->onClick(this, [this, tool] { onTool(tool); });
    }
    m_tools[ToolType::PEN_TOOL]->setUseHandCursor(true);
    m_tools[ToolType::ERASER_TOOL]->setUseHandCursor(true);

    // Required: adding to a path that leads nowhere would drop the swatch without a word.
    bar.child<vantorix::UIContainer>("colorTool_toggle.colorHolder");
    m_colorRectangle = bar.iocManager()->instantiateObject<vantorix::UIRectangle>("UIRectangle");
    m_colorRectangle->setSize(SWATCH_WIDTH, SWATCH_HEIGHT);
    // Stays hidden until setStrokeColor gives it a colour.
    m_colorRectangle->setVisible(false);
    // The swatch lies inside the colour toggle, so presses on it are left to the toggle.
    m_colorRectangle->content()->setTakesInput(false);
    bar.addChildByPath(*m_colorRectangle, "colorTool_toggle.colorHolder");

    setCost(100);
    // The field and the selected frame have to agree, because selectClipTool relies on the field
    // to know which button to unselect.
    m_uiSelectedTool = ToolType::PEN_TOOL;
    std::dynamic_pointer_cast<vantorix::UIMovie>(m_tools[ToolType::PEN_TOOL])->gotoAndStop(SELECTED_FRAME);
    if (m_hintButton)
        m_hintButton->onClick(this, &DrawingToolsView::onHint);
    m_resetButton->onClick(this, [this] { dispatch(CLEAR); });
    if (m_giveUpButton)
        m_giveUpButton->onClick(this, [this] { dispatch(GIVE_UP); });
    if (m_sendButton)
        m_sendButton->onClick(this, [this] { dispatch(SEND); });
}

std::shared_ptr<vantorix::UIComponent> DrawingToolsView::getToolButton(int toolType) const
{
    // A number outside 0 to 5 throws std::out_of_range; -1 does too, as the cast turns it into a
    // huge index.
    return m_tools.at(static_cast<std::size_t>(toolType));
}

void DrawingToolsView::setToolIcon(int toolType, int item)
{
    // Items count from 0 and frames from 1: item 2 goes to frame 3, which toolItem reads back as
    // 2.
    if (const auto& icon = m_toolIcons.at(static_cast<std::size_t>(toolType)))
        icon->gotoAndStop(item + 1);
}

int DrawingToolsView::toolItem(int toolType) const
{
    const auto& icon = m_toolIcons.at(static_cast<std::size_t>(toolType));
    return icon ? icon->currentFrame() - 1 : -1;
}

void DrawingToolsView::setCost(int price)
{
    if (m_hintPriceLabel)
        m_hintPriceLabel->setText(std::to_string(price));
}

void DrawingToolsView::deselectAll(int except)
{
    // Starts at the first toggle, since the tools before it are movies and change through
    // selectClipTool. With except 4, tools 3 and 5 are unselected; the default -1 matches no tool,
    // so all three are.
    for (int tool = ToolType::STROKE_TOOL; tool < TOOLS; ++tool)
        if (tool != except)
            std::dynamic_pointer_cast<vantorix::UIToggleButton>(m_tools[static_cast<std::size_t>(tool)])
                ->setSelected(false);
}

void DrawingToolsView::reset()
{
    setHintButtonEnabled(true);
    selectClipTool(ToolType::PEN_TOOL);
    deselectAll();
    setStrokeColor(BLACK);
    setStrokeEnabled(true);
    setColorEnabled(true);
    // Frame 1 is item 0. Slots without an icon are null and are skipped.
    for (const auto& icon : m_toolIcons)
        if (icon)
            icon->gotoAndStop(1);
}

void DrawingToolsView::setHintButtonEnabled(bool enabled)
{
    if (m_hintButton)
        m_hintButton->setEnabled(enabled);
}

void DrawingToolsView::setStrokeColor(std::int32_t color)
{
    std::dynamic_pointer_cast<vantorix::UIToggleButton>(m_tools[ToolType::COLOR_TOOL])->setSelected(false);
    m_colorRectangle->setColor(color);
    m_colorRectangle->setVisible(true);
}

void DrawingToolsView::setStrokeEnabled(bool enabled)
{
    enable(*m_tools[ToolType::STROKE_TOOL], enabled);
}

void DrawingToolsView::setColorEnabled(bool enabled)
{
    enable(*m_tools[ToolType::COLOR_TOOL], enabled);
}

bool DrawingToolsView::strokeEnabled() const
{
    return m_tools[ToolType::STROKE_TOOL]->enabled();
}

bool DrawingToolsView::colorEnabled() const
{
    return m_tools[ToolType::COLOR_TOOL]->enabled();
}

void DrawingToolsView::destroy()
{
    // From here on getToolButton returns null, setToolIcon does nothing and toolItem returns -1,
    // while the methods that work on a button directly must no longer be called.
    m_tools = {};
    m_toolIcons = {};
    View::destroy();
}

void DrawingToolsView::onTool(int toolType)
{
    const int item = toolItem(toolType);
    // These tools have no off state: pressing the pen twice sends TOOL_SELECTED twice. A toggle
    // sends TOOL_SELECTED or TOOL_DESELECTED after the state it has when this handler runs.
    if (isClipTool(toolType)) {
        selectClipTool(toolType);
        dispatch(DrawingToolsEvent(DrawingToolsEvent::TOOL_SELECTED, toolType, item));
        return;
    }
    const bool selected =
        std::dynamic_pointer_cast<vantorix::UIToggleButton>(m_tools[static_cast<std::size_t>(toolType)])->selected();
    dispatch(DrawingToolsEvent(selected ? DrawingToolsEvent::TOOL_SELECTED : DrawingToolsEvent::TOOL_DESELECTED,
                               toolType, item));
}

void DrawingToolsView::selectClipTool(int toolType)
{
    // The old tool is unselected before the new one is selected. In the reverse order, a press on
    // the tool already chosen would leave it on the unselected frame.
    std::dynamic_pointer_cast<vantorix::UIMovie>(m_tools[static_cast<std::size_t>(m_uiSelectedTool)])
        ->gotoAndStop(UNSELECTED_FRAME);
    m_uiSelectedTool = toolType;
    std::dynamic_pointer_cast<vantorix::UIMovie>(m_tools[static_cast<std::size_t>(toolType)])
        ->gotoAndStop(SELECTED_FRAME);
}

void DrawingToolsView::onHint()
{
    dispatch(WORD_HINT_ALL);
    // The button stays disabled until reset or setHintButtonEnabled(true). As this follows the
    // dispatch, it also overrules a listener that enables the button while handling the event.
    setHintButtonEnabled(false);
}

void DrawingToolsView::enable(vantorix::UIComponent& tool, bool enabled)
{
    // Enabling a button shows its normal frame, which would hide that an open toggle is selected.
    if (tool.enabled() != enabled)
        tool.setEnabled(enabled);
    tool.setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

} // namespace game
