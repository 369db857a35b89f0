#pragma once

#include "game/gameplay/tools/drawing/ToolSelector.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class ColorSelectorControllerDelegate;
class ColorSelectorView;
class ListSelectorController;

/// Opens above the tool bar's colour tool with the colour sets that the drawer owns, reports the colour chosen, and
/// sells further sets, which become palettes at once.
class ColorSelectorController : public RoomBaseController, public ListSelectorControllerDelegate, public ToolSelector {
public:
    ColorSelectorController();
    ~ColorSelectorController() override;

    /// The delegate and the parent are set by now.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    bool visible() const override { return m_visible; }
    /// Asks for the owned colours; the selector shows when they arrive, unless it was hidden meanwhile.
    void show() override;
    void hide() override;
    void destroy() override;

    ColorSelectorControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ColorSelectorControllerDelegate* delegate) { m_delegate = delegate; }
    /// The colour tool's button.
    runtime::Object* parent() const { return m_parent.get(); }
    void setParent(runtime::Object* parent) { m_parent = parent; }

    /// The list serves only for buying.
    void selectedItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;
    void boughtItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;

    const std::shared_ptr<ColorSelectorView>& colorSelectorView() const { return m_colorSelectorView; }
    const std::shared_ptr<ListSelectorController>& colorSetList() const { return m_listSelectorController; }

private:
    void onColors(const vantorix::MultiplayerMessage& message);
    void onColorSelected();
    void onAddColors();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<ColorSelectorView> m_colorSelectorView;
    runtime::Weak<ColorSelectorControllerDelegate> m_delegate;
    bool m_visible = false;
    /// Asked for the colours, to show them when they come.
    bool m_showing = false;
    runtime::Weak<runtime::Object> m_parent;
    std::shared_ptr<ListSelectorController> m_listSelectorController;
};

} // namespace game
