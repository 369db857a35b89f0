#pragma once

#include "game/gameplay/tools/drawing/colorselector/ColorSelectorControllerDelegate.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"

#include <map>

namespace vantorix {
class ContentAsset;
}

namespace game {

class ColorSelectorController;
class DrawingToolsView;
class GameplayControllerDelegate;
class ListSelectorController;
class ToolSelector;

/// The logic of the drawer's tool bar: it opens one selector per tool, sends the clear, give-up and hint messages,
/// and tells its delegate which tool, item and colour the drawer chose.
class DrawingToolsController : public RoomBaseController,
                               public ColorSelectorControllerDelegate,
                               public ListSelectorControllerDelegate {
public:
    static constexpr std::string_view HINT_PHRASE_ALL = "HintPhraseAll";

    DrawingToolsController();
    ~DrawingToolsController() override;

    /// The view, a `DrawingToolsView`, and the delegate are set by now.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    void changedStrokeColor(ColorSelectorController& sender, std::int32_t color) override;
    /// The price of the hint for everyone.
    void setGiveHintCost(int price);
    /// The price of every stroke size at once, which the size list offers once it is known.
    void setAllStrokesCost(int price);
    void selectedItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;
    /// A bought row is chosen at once; a purchase of several products chooses nothing.
    void boughtItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;
    /// Unselects every toggle and hides every selector but the given tool's.
    void hideSelectors(int except = -1);
    /// Back to the pen in black, with every selector hidden.
    void reset();
    GameplayControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }
    void destroy() override;

    /// The list of a pen, stencil, size or background tool.
    std::shared_ptr<ListSelectorController> listSelector(int toolType) const;
    const std::shared_ptr<ColorSelectorController>& colorSelector() const { return m_colorSelector; }

private:
    /// Null for the eraser, which has none.
    std::shared_ptr<ToolSelector> selectorOf(int toolType) const;
    void onToolSelected(const runtime::Event& event);
    void onToolDeselected(const runtime::Event& event);
    void onClear();
    void onGiveUp();
    void onWordHintAll();
    void onSend();
    void onNoMoney(const vantorix::MultiplayerMessage& message);
    void sendBuilt(std::string_view type);

    std::shared_ptr<DrawingToolsView> m_drawingToolsView;
    runtime::Weak<GameplayControllerDelegate> m_delegate;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    int m_allStrokesPrice = 0;
    /// Each tool's selector: the lists of the pen, stencil, size and background tools, and the colour selector.
    std::map<int, std::shared_ptr<ToolSelector>> m_toolMap;
    std::shared_ptr<ColorSelectorController> m_colorSelector;
    /// The eraser stays the brush through stencils and backgrounds, until the pen is pressed.
    bool m_erasing = false;
};

} // namespace game
