#pragma once

#include "game/mvc/View.h"

#include <array>
#include <cstdint>

namespace vantorix {
class UIButton;
class UIComponent;
class UILabel;
class UIMovie;
class UIRectangle;
class UIToggleButton;
} // namespace vantorix

namespace game {

/// The drawer's tool bar, "drawingBar": the pen, eraser and stencil tools, the size, colour and background toggles,
/// clear, give up, the hint for everyone with its price, and send. It turns presses into events.
class DrawingToolsView : public View {
public:
    static constexpr std::string_view WORD_HINT_ALL = "wordHintAll";
    static constexpr std::string_view CLEAR = "clear";
    static constexpr std::string_view GIVE_UP = "giveUp";
    static constexpr std::string_view SEND = "send";
    /// Declared for the colour selector's opening and closing; the selector is opened by the controller instead.
    static constexpr std::string_view SHOW_COLOR_SELECTOR = "showcolorselector";
    static constexpr std::string_view HIDE_COLOR_SELECTOR = "hidecolorselector";
    static constexpr int TOOLS = 6;

    /// Takes the container's "drawingBar" as its own.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    using View::initialize;
    /// Where the tool's selector opens.
    std::shared_ptr<vantorix::UIComponent> getToolButton(int toolType) const;
    /// Shows the item on the tool's icon; a tool without one shows nothing.
    void setToolIcon(int toolType, int item);
    /// The item that the tool's icon shows, or -1 without icon.
    int toolItem(int toolType) const;
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// The hint's price.
    void setCost(int price);
    /// Unselects every toggle but the one given; the pen, eraser and stencil keep their state.
    void deselectAll(int except = -1);
    /// The pen, black, every tool enabled and on its first item, the hint enabled.
    void reset();
    void setHintButtonEnabled(bool enabled);
    /// Shows the colour in the swatch and unselects the colour toggle.
    void setStrokeColor(std::int32_t color);
    void setStrokeEnabled(bool enabled);
    void setColorEnabled(bool enabled);
    bool strokeEnabled() const;
    bool colorEnabled() const;
    /// The pen, eraser or stencil that is chosen.
    int selectedClipTool() const { return m_uiSelectedTool; }
    void destroy() override;

private:
    static bool isClipTool(int toolType) { return toolType <= 2; }
    void onTool(int toolType);
    void selectClipTool(int toolType);
    void onHint();
    static void enable(vantorix::UIComponent& tool, bool enabled);

    std::shared_ptr<vantorix::UIButton> m_hintButton;
    std::shared_ptr<vantorix::UILabel> m_hintPriceLabel;
    std::shared_ptr<vantorix::UIButton> m_giveUpButton;
    std::shared_ptr<vantorix::UIButton> m_resetButton;
    std::shared_ptr<vantorix::UIButton> m_sendButton;
    std::shared_ptr<vantorix::UIRectangle> m_colorRectangle;
    std::array<std::shared_ptr<vantorix::UIComponent>, TOOLS> m_tools;
    std::array<std::shared_ptr<vantorix::UIMovie>, TOOLS> m_toolIcons;
    int m_uiSelectedTool = 0;
};

} // namespace game
