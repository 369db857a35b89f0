#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <memory>

namespace runtime {
class Bitmap;
class Container;
} // namespace runtime

namespace game {

/// Lets the next press and drag on a container span a picture from the press point to the pointer.
class DrawBitmapHandler : public runtime::EventDispatcher {
public:
    static constexpr std::string_view END_DRAW_BITMAP = "enddrawbitmap";

    ~DrawBitmapHandler() override;

    /// The container whose presses, frames and releases drive the placement: the stage.
    void setCanvas(std::shared_ptr<runtime::Container> canvas);
    /// Waits for a press to place this picture; a newer one replaces a picture still waiting.
    void execute(std::shared_ptr<runtime::Bitmap> bitmap);
    /// Ends an armed or dragging placement without raising anything.
    void cancel();

    /// Its position and scales hold the last placement, in the container's space.
    const std::shared_ptr<runtime::Bitmap>& bitmap() const { return m_bitmap; }

private:
    void onPress();
    void onFrame();
    void onRelease();
    void listen(bool press, bool drag);

    runtime::Weak<runtime::Container> m_canvas;
    std::shared_ptr<runtime::Bitmap> m_bitmap;
    int m_initialx = 0;
    int m_initialy = 0;
    double m_bitmapWidth = 0;
    double m_bitmapHeight = 0;
};

} // namespace game
