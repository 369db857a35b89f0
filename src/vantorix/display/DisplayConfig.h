#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

namespace runtime {
class Stage;
} // namespace runtime

namespace vantorix {

enum class ScaleMode { SHOW_ALL, NO_SCALE, NO_BORDER, EXACT_FIT };
enum class Align { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
enum class DisplayState { NORMAL, FULL_SCREEN };

/// Where the design area lies on the stage, in stage pixels.
struct DisplayMetrics {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double stageWidth = 0;
    double stageHeight = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// Maps the fixed design area onto the stage.
///
/// Relays the stage's `RESIZE` and `FULL_SCREEN`, and sends one `RESIZE` before the next paint after its settings
/// change.
class DisplayConfig : public runtime::EventDispatcher {
public:
    /// Null before `init`.
    static DisplayConfig* i();
    /// A width or height of 0 takes the stage's.
    static void init(int width, int height, runtime::Stage& stage, ScaleMode scaleMode = ScaleMode::SHOW_ALL,
                     Align align = Align::CENTER);
    /// Drops the instance, as between tests.
    static void reset();

    runtime::Stage& stage() const { return *m_stage; }
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode scaleMode);
    Align align() const { return m_align; }
    void setAlign(Align align);
    DisplayState displayState() const;
    void setDisplayState(DisplayState state);

    /// The design size.
    int movieWidth() const { return m_movieWidth; }
    int movieHeight() const { return m_movieHeight; }
    double movieRatio() const { return static_cast<double>(m_movieWidth) / m_movieHeight; }
    /// The area that screens lay themselves out in: the stage's size when nothing is scaled, else the design size.
    int width() const { return m_scaleMode == ScaleMode::NO_SCALE ? stageWidth() : m_movieWidth; }
    int height() const { return m_scaleMode == ScaleMode::NO_SCALE ? stageHeight() : m_movieHeight; }
    int stageWidth() const;
    int stageHeight() const;
    double stageRatio() const { return static_cast<double>(stageWidth()) / stageHeight(); }
    int fullScreenWidth() const;
    int fullScreenHeight() const;
    int resolutionX() const { return fullScreenWidth(); }
    int resolutionY() const { return fullScreenHeight(); }

    /// Always the same record, brought up to date by each call.
    const DisplayMetrics& getDisplayMetrics();
    /// The whole stage in the design's units, where the scaled design area lies from (0, 0): wider or taller than
    /// the design when the stage's shape leaves bands beside it.
    runtime::Rect windowArea();

private:
    void onStageChanged(runtime::Event& event);
    void announceChange();
    void onBeforePaint();
    void computeMetrics();

    static std::shared_ptr<DisplayConfig> s_i;

    std::shared_ptr<runtime::Stage> m_stage;
    int m_movieWidth = 0;
    int m_movieHeight = 0;
    ScaleMode m_scaleMode = ScaleMode::SHOW_ALL;
    Align m_align = Align::CENTER;
    DisplayMetrics m_metrics;
    bool m_metricsChanged = true;
};

} // namespace vantorix
