/*
 * Computes where the scaled design area lies on the stage. Changes of the stage or the settings
 * only mark the metrics as outdated; the next `getDisplayMetrics` recomputes them. Stage events
 * are relayed at once, while a changed setting is announced just before the next paint.
 */
#include "vantorix/display/DisplayConfig.h"

#include "runtime/display/Stage.h"

#include <algorithm>

namespace vantorix {

using runtime::Event;
using runtime::Point;

namespace {

/// How much of the spare room lies left of and above the design area, in the order of `Align`.
constexpr Point ANCHORS[] = {{0.5, 0.5}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}, {0, 0}, {1, 0}, {0, 1}, {1, 1}};

Point scaleFor(ScaleMode mode, Point exactFit)
{
    const auto [smaller, larger] = std::minmax(exactFit.x, exactFit.y);
    switch (mode) {
    case ScaleMode::NO_SCALE:
        return {1, 1};
    case ScaleMode::SHOW_ALL:
        return {smaller, smaller};
    case ScaleMode::NO_BORDER:
        return {larger, larger};
    case ScaleMode::EXACT_FIT:
        break;
    }
    return exactFit;
}

} // namespace

std::shared_ptr<DisplayConfig> DisplayConfig::s_i;

DisplayConfig* DisplayConfig::i()
{
    return s_i.get();
}

void DisplayConfig::init(int width, int height, runtime::Stage& stage, ScaleMode scaleMode, Align align)
{
    auto config = std::make_shared<DisplayConfig>();
    config->m_stage = runtime::share(stage);
    // Read once, so a design size taken from the stage does not follow later resizes.
    config->m_movieWidth = width != 0 ? width : stage.stageWidth();
    config->m_movieHeight = height != 0 ? height : stage.stageHeight();
    config->m_scaleMode = scaleMode;
    config->m_align = align;
    stage.addListener(Event::RESIZE, config.get(), &DisplayConfig::onStageChanged);
    stage.addListener(Event::FULL_SCREEN, config.get(), &DisplayConfig::onStageChanged);
    s_i = std::move(config);
}

void DisplayConfig::reset()
{
    s_i.reset();
}

void DisplayConfig::setScaleMode(ScaleMode scaleMode)
{
    // The exchange returns the old mode, so setting the same one again announces nothing.
    if (std::exchange(m_scaleMode, scaleMode) != scaleMode)
        announceChange();
}

void DisplayConfig::setAlign(Align align)
{
    if (std::exchange(m_align, align) != align)
        announceChange();
}

DisplayState DisplayConfig::displayState() const
{
    return m_stage->fullScreen() ? DisplayState::FULL_SCREEN : DisplayState::NORMAL;
}

void DisplayConfig::setDisplayState(DisplayState state)
{
    if (state == displayState())
        return;
    m_metricsChanged = true;
    m_stage->setFullScreen(state == DisplayState::FULL_SCREEN);
}

int DisplayConfig::stageWidth() const
{
    return m_stage->stageWidth();
}

int DisplayConfig::stageHeight() const
{
    return m_stage->stageHeight();
}

int DisplayConfig::fullScreenWidth() const
{
    return m_stage->screenWidth();
}

int DisplayConfig::fullScreenHeight() const
{
    return m_stage->screenHeight();
}

const DisplayMetrics& DisplayConfig::getDisplayMetrics()
{
    // Reads and clears the mark in one step. Callers share the returned record, so a later call
    // can change values behind a reference they kept.
    if (std::exchange(m_metricsChanged, false))
        computeMetrics();
    return m_metrics;
}

runtime::Rect DisplayConfig::windowArea()
{
    const DisplayMetrics& metrics = getDisplayMetrics();
    // A stage without width or height can bring the scale to 0, which must not be divided by.
    if (metrics.scaleX <= 0 || metrics.scaleY <= 0)
        return {};
    // With the 800x600 design centred by `SHOW_ALL` on 1600x900, the scale is 1.5 and x is 200, so
    // the window starts at about -133 and is about 1067 wide and 600 high.
    return {-metrics.x / metrics.scaleX, -metrics.y / metrics.scaleY, metrics.stageWidth / metrics.scaleX,
            metrics.stageHeight / metrics.scaleY};
}

void DisplayConfig::onStageChanged(Event& event)
{
    // Marked before the relay, so listeners that ask for the metrics get the new ones.
    m_metricsChanged = true;
    dispatch(event);
}

void DisplayConfig::announceChange()
{
    m_metricsChanged = true;
    m_stage->addListener(Event::BEFORE_PAINT, this, &DisplayConfig::onBeforePaint);
}

void DisplayConfig::onBeforePaint()
{
    // Marked again because a read since the setting changed may have cleared the mark.
    m_metricsChanged = true;
    // Removed before the dispatch, so a listener that changes a setting during `RESIZE` keeps its
    // newly added registration.
    m_stage->removeListener(Event::BEFORE_PAINT, this, &DisplayConfig::onBeforePaint);
    dispatch(Event::RESIZE);
}

void DisplayConfig::computeMetrics()
{
    m_metrics.stageWidth = stageWidth();
    m_metrics.stageHeight = stageHeight();
    // The stage sizes are stored as doubles, so these divisions keep their fractions.
    const Point scale =
        scaleFor(m_scaleMode, {m_metrics.stageWidth / m_movieWidth, m_metrics.stageHeight / m_movieHeight});
    m_metrics.scaleX = scale.x;
    m_metrics.scaleY = scale.y;
    m_metrics.width = m_movieWidth * scale.x;
    m_metrics.height = m_movieHeight * scale.y;
    const Point anchor = ANCHORS[static_cast<int>(m_align)];
    // The spare room is negative when the area overflows: `NO_BORDER` in the example above gives a
    // height of 1200 on 900, so a centred y is -150.
    m_metrics.x = (m_metrics.stageWidth - m_metrics.width) * anchor.x;
    m_metrics.y = (m_metrics.stageHeight - m_metrics.height) * anchor.y;
}

} // namespace vantorix
