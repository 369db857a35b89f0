#pragma once

#include <cstdint>

namespace game {

class ColorSelectorController;

/// Hears the colour that the drawer chose.
class ColorSelectorControllerDelegate {
public:
    virtual ~ColorSelectorControllerDelegate() = default;

    /// 0xRRGGBB.
    virtual void changedStrokeColor(ColorSelectorController& sender, std::int32_t color) = 0;
};

} // namespace game
