#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The shop tour's message, sent by the lobby on every press of the store button.
struct StoreTutorialMessage {
    static constexpr std::string_view STORE_VISITED = "storevisited";
};

/// One step of the shop tour: a lit copy of the button to press, over the real one, that dispatches the step's event.
class StoreTutorialView : public Popup {
public:
    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    bool guidesTheScreen() const override { return true; }

protected:
    StoreTutorialView(std::vector<std::string_view> buttons, std::string_view event, bool animated)
        : m_buttons(std::move(buttons)), m_event(event), m_animated(animated)
    {
    }

private:
    std::vector<std::string_view> m_buttons;
    std::string_view m_event;
    bool m_animated;
};

class VisitStoreView : public StoreTutorialView {
public:
    static constexpr std::string_view GO_STORE = "gostore";
    VisitStoreView() : StoreTutorialView({"storeBtn"}, GO_STORE, true) {}
};

class SelectColorStoreView : public StoreTutorialView {
public:
    /// As the step has always named it: no word at all.
    static constexpr std::string_view BUY_COLORS{};
    SelectColorStoreView() : StoreTutorialView({"toolBtn"}, BUY_COLORS, true) {}
};

class BuyBasicPaletteView : public StoreTutorialView {
public:
    static constexpr std::string_view BUY_BASIC_PALETTE = "buybasicpalette";
    BuyBasicPaletteView() : StoreTutorialView({"free_btn"}, BUY_BASIC_PALETTE, true) {}
};

class CongratulatePlayerView : public StoreTutorialView {
public:
    static constexpr std::string_view CLOSE = "close";
    CongratulatePlayerView() : StoreTutorialView({"selectedBtn", "close_btn"}, CLOSE, false) {}
};

} // namespace game
