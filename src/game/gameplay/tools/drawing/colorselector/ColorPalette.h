#pragma once

#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// Four squares "colorSquare_1" to "colorSquare_4", whose "chip" shows a colour of a set; a press on a square
/// reports its colour.
class ColorPalette : public vantorix::DisplayUIContainer {
public:
    static constexpr std::string_view INTERFACE = "ColorPalette";
    static constexpr int SQUARES = 4;

    void initComponent() override;
    /// The first four colours; none hides every chip.
    void setColors(const std::optional<std::vector<std::int32_t>>& colors = std::nullopt);

private:
    void onSquare(int square);

    std::array<std::shared_ptr<vantorix::UIComponent>, SQUARES> m_chips;
    std::array<std::int32_t, SQUARES> m_colors{};
};

} // namespace game
