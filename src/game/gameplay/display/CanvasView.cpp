/*
 * Runs the drawing area: it stacks a background picture, the canvas and the frame, chooses the
 * brush, and shows a ring the size of that brush at the pointer. initialize must come first, since
 * it builds the canvas and background that commit, lineTo and others need. Strokes happen in the
 * canvas, whose events are passed on to this view's listeners. A stencil takes a detour:
 * drawStencil closes the canvas and starts the tracer, and onStencilTraced reopens it, stamps the
 * picture and announces it. Margins measured against the frame in initialize let setSize keep the
 * proportions of the parts.
 */
#include "game/gameplay/display/CanvasView.h"

#include "game/gameplay/display/DrawStencilEvent.h"
#include "game/gameplay/display/StencilTracer.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/CanvasEvent.h"
#include "game/gameplay/display/canvas/ICanvas.h"
#include "game/gameplay/display/strokes/Brush/BrushStroke.h"
#include "game/gameplay/display/strokes/Highlighter/HighlighterStroke.h"
#include "game/gameplay/display/strokes/LineStroke.h"
#include "game/gameplay/display/strokes/Pen/PenStroke.h"
#include "game/gameplay/display/strokes/Pencil/PencilStroke.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/NineSliceBitmap.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIShape.h"

#include <stdexcept>

namespace game {

using runtime::Point;
using runtime::PointerEvent;

namespace {

template <class Widget>
runtime::Point sizeOf(const Widget& widget)
{
    return {widget.width(), widget.height()};
}

// The clip and its children are switched off separately, so that neither takes the pointer from
// what lies below. A widget without a clip is left as it is.
void letPointerThrough(vantorix::UIComponent& widget)
{
    if (const auto clip = widget.content()) {
        clip->setTakesInput(false);
        clip->setChildrenTakeInput(false);
    }
}

} // namespace

// A brush's place in this list is its index. The last one draws lines with the Erase blend, so
// rubbing out is a stroke like the others.
CanvasView::CanvasView()
    : m_brushes{std::make_shared<Brush>(StrokeKind::of<PenStroke>()),
                std::make_shared<Brush>(StrokeKind::of<PencilStroke>()),
                std::make_shared<Brush>(StrokeKind::of<BrushStroke>()),
                std::make_shared<Brush>(StrokeKind::of<HighlighterStroke>()),
                std::make_shared<Brush>(StrokeKind::of<LineStroke>(), nullptr, std::nullopt, 4, runtime::Blend::Erase)}
{
}

CanvasView::~CanvasView() = default;

void CanvasView::initialize(std::shared_ptr<runtime::Container> area)
{
    View::initialize(std::move(area));
    if (!uiContainer())
        throw std::logic_error("The canvas view is given the drawing area's widget, not a bare clip");
    auto& container = *uiContainer();
    m_layerManager = container.layerManager();
    m_roomNameLabel = container.optionalChild<vantorix::UILabel>("roomName_label");

    m_canvasNineSliceBitmap = container.getChildByPath("canvasNineSliceBitmap");
    if (!m_canvasNineSliceBitmap)
        m_canvasNineSliceBitmap = container.getChildByPath("blueBg_cover");
    m_nineSliceRect.reset();
    if (m_canvasNineSliceBitmap) {
        // The frame lies over the canvas, which must still take the pointer.
        letPointerThrough(*m_canvasNineSliceBitmap);
        m_nineSliceRect = m_canvasNineSliceBitmap->getRect(&container);
    }
    const Point frameSize = m_nineSliceRect ? Point{m_nineSliceRect->width, m_nineSliceRect->height} : Point{};

    m_topbarNineSliceBitmap = std::dynamic_pointer_cast<vantorix::NineSliceBitmap>(
        container.getChildByPath("topBar_rooms", vantorix::NineSliceBitmap::INTERFACE));
    if (m_topbarNineSliceBitmap && m_nineSliceRect)
        m_topbarDiff = frameSize - sizeOf(*m_topbarNineSliceBitmap);

    m_canvasPlaceHolder = container.child<vantorix::UIComponent>("canvasPlaceholder");
    const auto backgroundPlaceholder = container.child<vantorix::UIContainer>("backgroundPlaceholder");
    m_canvasPlaceHolder->setVisible(false);
    // What the frame has over the placeholder is the margin that setSize keeps: a 600 by 400 frame
    // and a 580 by 370 placeholder give 20 and 30, so at 800 by 500 the canvas becomes 780 by 470.
    if (m_nineSliceRect)
        m_canvasSizeDiff = frameSize - sizeOf(*m_canvasPlaceHolder);

    m_canvas = container.iocManager() ? container.iocManager()->instantiateObject<ICanvas>(CANVAS) : nullptr;
    if (!m_canvas)
        throw std::runtime_error("The wiring builds no \"Canvas\" for the drawing area");
    m_canvas->setSize(m_canvasPlaceHolder->width(), m_canvasPlaceHolder->height());
    m_canvas->setPosition(m_canvasPlaceHolder->position());
    m_canvas->setCurrentBrush(m_brushes[static_cast<std::size_t>(m_currentBrushId)]);
    container.content()->addChildAt(m_canvas->content(), 0);
    for (const auto type : {CanvasEvent::MOVED_BRUSH, CanvasEvent::LIFT_BRUSH, CanvasEvent::DROP_BRUSH})
        m_canvas->addListener(type, this, &CanvasView::onCanvasEvent);

    const auto ui = vantorix::services().getUIManager();
    m_background = ui && ui->factory() ? ui->factory()->createUIImageHolder() : nullptr;
    if (!m_background)
        throw std::runtime_error("The drawing area's background needs the UI factory");
    // Strokes that start over the background belong to the canvas above it.
    m_background->content()->setTakesInput(false);
    m_backgroundSize = sizeOf(*backgroundPlaceholder);
    m_background->setPosition(backgroundPlaceholder->position());
    backgroundPlaceholder->setVisible(false);
    backgroundPlaceholder->destroyComponent();
    if (m_nineSliceRect)
        m_backgroundSizeDiff = frameSize - m_backgroundSize;
    // Also put at index 0, which lifts the canvas to 1: the background ends up lowest, with the
    // canvas over it and the container's own children over both.
    container.content()->addChildAt(m_background->content(), 0);

    m_stencilTracer = std::make_shared<StencilTracer>();
    m_stencilTracer->addListener(StencilTracer::STENCIL_TRACED, this, &CanvasView::onStencilTraced);

    m_cursorShape = container.iocManager()
                        ? container.iocManager()->instantiateObject<vantorix::UIShape>(vantorix::UIShape::INTERFACE)
                        : nullptr;
    if (m_cursorShape) {
        m_cursorShape->setColor(static_cast<int>(CURSOR_COLOR));
        m_cursorShape->setStrokeSize(1);
        m_cursorShape->setVisible(false);
        letPointerThrough(*m_cursorShape);
        drawCursor();
    }
    if (m_layerManager) {
        m_layerManager->addComponent(vantorix::UILayers::LAYER_CURSOR, m_cursorShape.get());
        m_layerManager->display().addListener(PointerEvent::MOVE, this, &CanvasView::onPointerMove);
    }
}

void CanvasView::destroy()
{
    // The pointer listener sits on the layer manager's display, which this view did not create, so
    // it has to come off here or moves would still be sent to a destroyed view.
    if (m_layerManager)
        m_layerManager->display().removeListener(PointerEvent::MOVE, this, &CanvasView::onPointerMove);
    if (m_stencilTracer) {
        m_stencilTracer->cancel();
        m_stencilTracer->removeFromParent();
        m_stencilTracer->destroyComponent();
        m_stencilTracer = nullptr;
    }
    if (m_cursorShape) {
        m_cursorShape->removeFromParent();
        m_cursorShape->destroyComponent();
    }
    if (m_background) {
        m_background->removeFromParent();
        m_background->destroyComponent();
    }
    if (m_canvas) {
        m_canvas->removeFromParent();
        m_canvas->destroyComponent();
    }
    m_background = nullptr;
    m_canvas = nullptr;
    m_cursorShape = nullptr;
    m_layerManager = nullptr;
    View::destroy();
}

void CanvasView::setRoomLabel(std::string_view text)
{
    if (m_roomNameLabel)
        m_roomNameLabel->setText(text);
}

// The snapshot is a surface of its own: opaque white, then the background at its shown scale, then
// the strokes. Later drawing leaves it unchanged, and without a background picture the strokes lie
// on white.
std::shared_ptr<runtime::Surface> CanvasView::bitmapData() const
{
    const auto& drawing = *m_canvas->bitmapData();
    auto snapshot = std::make_shared<runtime::Surface>(drawing.width(), drawing.height(), 0xFFFFFFFF);
    if (const auto background = m_background->bitmapData())
        snapshot->draw(*background, runtime::Matrix().scaled(m_background->scaleX(), m_background->scaleY()));
    snapshot->draw(drawing);
    return snapshot;
}

const std::shared_ptr<Brush>& CanvasView::currentBrush() const
{
    return m_brushes[static_cast<std::size_t>(m_currentBrushId)];
}

// The eraser goes out as -1, and setCurrentBrushId turns a negative id back into it, so a caller
// can hand back what it read.
int CanvasView::currentBrushId() const
{
    return m_currentBrushId == ERASER_INDEX ? -1 : m_currentBrushId;
}

void CanvasView::setCurrentBrushId(int id)
{
    // Any negative id means the eraser. ERASER_INDEX itself and anything above it are refused
    // below, so the eraser is reached by negative ids alone.
    const int index = id < 0 ? ERASER_INDEX : id;
    // The replay selects a brush for every line it draws.
    if (id >= ERASER_INDEX || index == m_currentBrushId)
        return;
    const bool fromEraser = m_currentBrushId == ERASER_INDEX;
    // This reference names an element of the table, not the current index, so it still means the
    // old brush after the next line.
    const auto& previous = currentBrush();
    m_currentBrushId = index;
    const auto& next = currentBrush();
    // Size and colour go from brush to brush and into the eraser, never out of it.
    if (!fromEraser) {
        // From a pen of size 10 the eraser takes 10; if it is then set to 30, the pencil chosen
        // next keeps the size it had.
        next->setSize(previous->size());
        next->colorTransform().setColor(previous->colorTransform().color());
    }
    drawCursor();
    if (m_canvas)
        m_canvas->setCurrentBrush(next);
}

void CanvasView::setCurrentBrushSize(int size)
{
    currentBrush()->setSize(size);
    drawCursor();
}

CanvasView::BrushTable CanvasView::brushTable() const
{
    BrushTable table{.currentBrushId = currentBrushId()};
    for (std::size_t index = 0; index < m_brushes.size(); ++index) {
        table.sizes.at(index) = m_brushes[index]->size();
        table.colors.at(index) = m_brushes[index]->colorTransform().color();
    }
    return table;
}

void CanvasView::setBrushTable(const BrushTable& table)
{
    // The switch comes before the loop because it can copy size and colour from the old brush into
    // the new one; done afterwards, it would overwrite values just restored.
    setCurrentBrushId(table.currentBrushId);
    for (std::size_t index = 0; index < m_brushes.size(); ++index) {
        m_brushes[index]->setSize(table.sizes.at(index));
        m_brushes[index]->colorTransform().setColor(table.colors.at(index));
    }
    // The replay puts the table back every frame; the ring is drawn again only when its size has changed.
    if (m_cursorShape && m_cursorShape->shapeWidth() != static_cast<int>(currentBrush()->size()))
        drawCursor();
}

bool CanvasView::drawing() const
{
    return m_canvas->drawing();
}

bool CanvasView::enabled() const
{
    return m_canvas->enabled();
}

void CanvasView::setEnabled(bool enabled)
{
    // A placement armed in one turn must not be stamped and sent in the next.
    if (!enabled && m_stencilTracer)
        m_stencilTracer->cancel();
    m_canvas->setEnabled(enabled);
    if (m_cursorShape)
        m_cursorShape->setVisible(enabled);
    // Shown where the pointer is, not where the ring was made, until the pointer moves.
    if (enabled && m_cursorShape && m_layerManager)
        placeCursor({m_layerManager->mouseX(), m_layerManager->mouseY()});
}

void CanvasView::clear()
{
    if (m_cursorShape)
        m_cursorShape->setVisible(false);
    m_canvas->clear();
}

void CanvasView::wipe()
{
    m_canvas->clear();
}

bool CanvasView::commit()
{
    return m_canvas->commit();
}

void CanvasView::moveTo(double x, double y)
{
    m_canvas->moveTo(x, y);
}

void CanvasView::lineTo(double x, double y)
{
    m_canvas->lineTo(x, y);
}

void CanvasView::setStrokeColor(runtime::Rgb color)
{
    // The ring is not drawn again: its own colour is set in initialize and does not follow the
    // brush.
    currentBrush()->colorTransform().setColor(color);
}

void CanvasView::setCurrentBackground(const vantorix::UIImageHolder& background)
{
    // The stretch left by the last picture is undone first, then the new one is fitted to
    // m_backgroundSize. When no picture came with the copy there is nothing to fit, and the scale
    // stays at 1.
    m_background->setScale(1, 1);
    m_background->copyImage(background);
    if (m_background->bitmapData())
        m_background->setSize(m_backgroundSize.x, m_backgroundSize.y);
}

void CanvasView::setTopbarImage(int frame)
{
    if (const auto topBar = uiContainer()->getChildByPath("topBar_rooms", vantorix::UIMovie::INTERFACE)) {
        dynamic_cast<vantorix::UIMovie&>(*topBar).gotoAndStop(frame);
        if (m_topbarNineSliceBitmap)
            m_topbarNineSliceBitmap->redraw();
    }
}

void CanvasView::drawStencil(const runtime::Clip& stencil, int stencilID)
{
    // The canvas is closed directly rather than through setEnabled, which would cancel the tracer
    // and hide the ring. onStencilTraced opens it again.
    m_canvas->setEnabled(false);
    if (m_layerManager)
        m_layerManager->addComponent(vantorix::UILayers::LAYER_OVERLAY, m_stencilTracer.get());
    m_stencilTracer->traceStencil(stencil, stencilID);
}

// Stamps at once with the matrix as given, without the tracer and without the DrawStencilEvent
// that onStencilTraced sends for a traced placement.
void CanvasView::drawStencilFromCache(const runtime::Clip& stencil, const runtime::Matrix& matrix)
{
    m_canvas->draw(*StencilTracer::toPicture(stencil), matrix);
}

runtime::Point CanvasView::getCanvasPosition() const
{
    return m_canvas->position();
}

void CanvasView::setPosition(int x, int y)
{
    View::setPosition({static_cast<double>(x), static_cast<double>(y)});
}

void CanvasView::setSize(int width, int height)
{
    if (!m_nineSliceRect)
        return;
    m_canvas->setSize(width - m_canvasSizeDiff.x, height - m_canvasSizeDiff.y);
    // Stored even while there is no picture, so that setCurrentBackground fits the next one to the
    // new size.
    m_backgroundSize = {width - m_backgroundSizeDiff.x, height - m_backgroundSizeDiff.y};
    if (m_background->bitmapData())
        m_background->setSize(m_backgroundSize.x, m_backgroundSize.y);
    m_canvasNineSliceBitmap->setSize(width, height);
    if (m_topbarNineSliceBitmap)
        m_topbarNineSliceBitmap->setWidth(width - m_topbarDiff.x);
}

void CanvasView::onCanvasEvent(const runtime::Event& event)
{
    // The cast holds because initialize registers this handler for CanvasEvent types alone. A
    // clone is sent on, not the canvas's own event.
    dispatch(static_cast<const CanvasEvent&>(event).clone());
}

void CanvasView::onStencilTraced()
{
    const auto picture = m_stencilTracer->stencilBitmap();
    const auto toCanvas = m_canvas->content()->globalMatrix().inverted();
    // Opened before the early return, so that a trace without a picture, or a canvas matrix
    // without an inverse, does not leave the canvas closed.
    m_canvas->setEnabled(true);
    if (!picture || !toCanvas)
        return;
    // The picture was placed on the stage, so its own transform is in stage pixels.
    const runtime::Matrix placement = picture->matrix().then(*toCanvas);
    if (const auto& surface = picture->surface())
        m_canvas->draw(*surface, placement);
    const Point size = m_stencilTracer->originalSize();
    // The event carries the picture's size in canvas units rather than its scale: a stencil 100
    // wide placed at 1.5 is sent as 150. The skew terms go out as 0.
    dispatch(DrawStencilEvent(DrawStencilEvent::DRAW_STENCIL_EVENT, m_stencilTracer->stencilID(),
                              {placement.a * size.x, 0, 0, placement.d * size.y, placement.tx, placement.ty}));
}

void CanvasView::onPointerMove(const runtime::Event& event)
{
    if (!m_canvas || !m_canvas->enabled() || !m_cursorShape)
        return;
    placeCursor(m_layerManager->globalToLocal(static_cast<const PointerEvent&>(event).position));
}

void CanvasView::placeCursor(Point pointer)
{
    // drawCursor gives the ring one size both ways, and stepping back by half of it puts the
    // middle on the pointer: a ring 10 across with the pointer at (100, 50) goes to (95, 45).
    m_cursorShape->setPosition({pointer.x - m_cursorShape->height() / 2, pointer.y - m_cursorShape->width() / 2});
}

void CanvasView::drawCursor()
{
    if (!m_cursorShape)
        return;
    // A fractional size is cut to a whole number, 4.7 to 4. setBrushTable cuts it the same way
    // before comparing, so an unchanged size does not count as a new one.
    const int size = static_cast<int>(currentBrush()->size());
    m_cursorShape->setShapeWidth(size);
    m_cursorShape->setShapeHeight(size);
    m_cursorShape->strokeEllipse();
}

} // namespace game
