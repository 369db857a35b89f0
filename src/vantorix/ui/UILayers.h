#pragma once

namespace vantorix {

/// The names of the layers that the layer manager makes itself.
struct UILayers {
    static constexpr auto LAYER_BACKGROUND = "background";
    static constexpr auto LAYER_FOREGROUND = "foreground";
    static constexpr auto LAYER_POPUP = "popup";
    static constexpr auto LAYER_OVERLAY = "overlay";
    static constexpr auto LAYER_CURSOR = "cursor";
};

} // namespace vantorix
