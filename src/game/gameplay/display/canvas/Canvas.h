#pragma once

#include "game/gameplay/display/canvas/ICanvas.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class Bitmap;
class Container;
class Stage;
} // namespace runtime

namespace game {

/// A transparent picture that takes the pointer and hands it to its brush, reporting each stroke as canvas events.
class Canvas : public vantorix::DisplayUIComponent, public ICanvas {
public:
    /// Its clip, the widget's content, shows the surface and takes the pointer on the whole of it.
    Canvas();
    ~Canvas() override;

    void draw(const runtime::Drawable& source, const runtime::Matrix& matrix,
              const runtime::ColorTransform* colors = nullptr, runtime::Blend blend = runtime::Blend::Normal) override;
    void draw(const runtime::Surface& source, const runtime::Matrix& matrix,
              const runtime::ColorTransform* colors = nullptr, runtime::Blend blend = runtime::Blend::Normal) override;

    runtime::ColorTransform& currentColorTransform() override;
    void setCurrentColorTransform(const runtime::ColorTransform& colors) override;
    const std::shared_ptr<Brush>& currentBrush() const override { return m_currentBrush; }
    void setCurrentBrush(std::shared_ptr<Brush> brush) override { m_currentBrush = std::move(brush); }
    bool drawing() const override { return m_drawing; }
    /// The display shows a still copy of the surface until `unlock`; a new size ends the hold.
    void lock() override;
    void unlock() override;

    bool commit() override;
    void clear() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    const std::shared_ptr<runtime::Surface>& bitmapData() const override { return m_canvasBitmapData; }

    /// The surface's size in pixels, however the clip is scaled.
    double width() const override;
    double height() const override;
    /// A new, empty surface of that size in whole pixels; brush and listeners stay.
    void setSize(double width, double height) override;
    /// Its own flag and the clip's pointer input together.
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    /// Leaves no listener behind and lets the clip go; the brush is not touched.
    void destroyComponent() override;

private:
    void onAddedToStage();
    void onPress(const runtime::Event& event);
    void onStageMove(const runtime::Event& event);
    void onStageRelease();
    void onFrame();
    runtime::Point pointerPosition(const runtime::Event& event) const;
    void listenToStage(bool listen);
    void listenToFrames(bool listen);

    std::shared_ptr<Brush> m_currentBrush;
    std::shared_ptr<runtime::Bitmap> m_canvasBitmap;
    std::shared_ptr<runtime::Surface> m_canvasBitmapData;
    bool m_drawing = false;
    bool m_locked = false;
    bool m_enabled = false;
    bool m_listensToFrames = false;
    runtime::Weak<runtime::Stage> m_savedStage;
};

} // namespace game
