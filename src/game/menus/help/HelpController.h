#pragma once

#include "game/mvc/Controller.h"
#include "vantorix/content/assets/ContentAsset.h"

#include <array>
#include <string_view>

namespace game {

class HelpView;

/// The help pages of the top bar's help button, shown one after another.
class HelpController : public Controller {
public:
    static constexpr std::array<std::string_view, 4> SCREENS = {"Help_1", "Help_2", "Help_3", "credits"};

    void initialize(std::shared_ptr<vantorix::ContentAsset> uiBundle) { m_asset = std::move(uiBundle); }
    /// Starts at the first page unless a page is open.
    void show();
    /// The page shown, or null.
    const std::shared_ptr<HelpView>& currentView() const { return m_view; }
    void destroy() override;

private:
    void open();
    void close();

    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<HelpView> m_view;
    std::size_t m_next = 0;
};

} // namespace game
