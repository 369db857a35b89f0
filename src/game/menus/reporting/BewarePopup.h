#pragma once

#include "game/layout/Popup.h"

namespace runtime {
class Surface;
}

namespace game {

/// "bewarePlayer": the drawing that the player was warned for.
class BewarePopup : public Popup {
public:
    static constexpr std::string_view CLOSE = "close;";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Stretched onto white at the holder's size at rest: the popup springs open while the picture decodes.
    void setBitmapData(const runtime::Surface& picture);
    /// The picture as shown; null until one has been decoded.
    const std::shared_ptr<runtime::Surface>& bitmapData() const { return m_bitmap; }

private:
    double m_holderWidth = 0;
    double m_holderHeight = 0;
    std::shared_ptr<runtime::Surface> m_bitmap;
};

} // namespace game
