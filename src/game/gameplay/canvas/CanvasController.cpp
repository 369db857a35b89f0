/*
 * Sends the local player's brush segments and stencils to the room and draws those that arrive,
 * with positions and sizes as shares of the view so that differently sized screens agree. A
 * received line is checked, recorded and queued, and onFrame draws it once its time has come; a
 * received stencil is drawn on arrival. The record holds elements from both directions, so
 * onScreenModeChanged can wipe the canvas and draw the picture again. Drawing lines changes the
 * view's brushes, so the replaying methods save the brush table first and restore it afterwards.
 */
#include "game/gameplay/canvas/CanvasController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/DrawStencilEvent.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/CanvasEvent.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/assets/ContentAsset.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>
#include <limits>

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;
using runtime::Scheduler;
using vantorix::MultiplayerMessage;

namespace {

// Counted in message values: the tag, the time, four coordinates, the colour, the size and the
// brush.
constexpr int LINE_RECORD_LENGTH = 9;
// The tag, the stencil's id, two scales and two offsets.
constexpr int STENCIL_RECORD_LENGTH = 6;
constexpr int FIRST_RECORD = 3;
// With more lines than this waiting, each frame moves the schedule back by CATCH_UP_PER_LINE
// milliseconds for every queued line, so a long backlog shrinks faster than a short one.
constexpr std::size_t CATCH_UP_QUEUE = 20;
constexpr double CATCH_UP_PER_LINE = 3;
constexpr double ANCHOR_SLACK = 10;
constexpr int LAST_BRUSH_ID = 3;
constexpr double SIZE_STEPS = 1024;
// A picture never reaches this far past its area; farther values would only make the brush step without end.
constexpr double RELATIVE_LIMIT = 10;

// NaN and infinities fail, while the limit itself passes: with a limit of 10, both 10 and -10 are
// accepted and 10.5 is not.
bool within(double value, double limit)
{
    return std::isfinite(value) && std::abs(value) <= limit;
}

// Cuts towards zero and clamps before the cast, because casting a double outside the integer's
// range is undefined: 16.9 gives 16 and 5e9 gives 2147483647. NaN would pass through the clamp,
// which is why soundLine tests for finite times first.
std::int32_t toInt32(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), double{Limits::min()}, double{Limits::max()}));
}

} // namespace

void CanvasController::initialize(std::shared_ptr<vantorix::Room> room,
                                  std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_canvasView = std::dynamic_pointer_cast<CanvasView>(view());
    // Input stays off until onStart finds that this player is the drawer.
    m_canvasView->setEnabled(false);
    // The lobby has chosen the room before the match screen is built; a match played without a lobby has no label.
    if (const auto* menus = MenusManager::instance(); menus && menus->menusToGameTransition())
        if (const auto& lobbyRoom = menus->menusToGameTransition()->selectedRoom())
            m_canvasView->setRoomLabel(lobbyRoom->description());
    // Needs both the view and the content asset, so it comes after they are set.
    showBackground(0);
    // The tool bar of a new match shows a black pen, whatever the last match ended with.
    selectBlackPen();
    m_canvasView->addListener(CanvasEvent::MOVED_BRUSH, this, &CanvasController::onMovedBrush);
    m_canvasView->addListener(CanvasEvent::DROP_BRUSH, this, &CanvasController::onDropBrush);
    m_canvasView->addListener(DrawStencilEvent::DRAW_STENCIL_EVENT, this, &CanvasController::onDrawStencil);

    addMessageHandler(M::DRAW, this, &CanvasController::onDraw);
    addMessageHandler(M::TURN, this, &CanvasController::onTurn);
    addMessageHandler(M::START, this, &CanvasController::onStart);
    addMessageHandler(M::LINE_DRAW, this, &CanvasController::onLineDraw);
    addMessageHandler(M::STENCIL_DRAW, this, &CanvasController::onStencilDraw);
    addMessageHandler(M::RESET, this, &CanvasController::onReset);
    addMessageHandler(M::CLEAR, this, &CanvasController::onClear);
    addMessageHandler(M::TIME_OVER, this, &CanvasController::onTimeOver);
    // Running out of players ends the match in the same way as a reset.
    addMessageHandler(M::NO_PLAYERS, this, &CanvasController::onReset);
    addMessageHandler(M::SET_BACKGROUND, this, &CanvasController::onSetBackground);
    addMessageHandler(M::WELCOME, this, &CanvasController::onWelcome);
    addMessageHandler(M::IN_ROUND_JOIN, this, &CanvasController::onInRoundJoin);
}

void CanvasController::selectedTool(int toolType, int toolItem, const runtime::Value&)
{
    switch (toolType) {
    case ToolType::PEN_TOOL:
        m_canvasView->setCurrentBrushId(toolItem);
        break;
    case ToolType::ERASER_TOOL:
        // The eraser is brush -1. Its size is set after the switch so that it applies to the
        // eraser and not to the pen used before.
        m_canvasView->setCurrentBrushId(-1);
        m_canvasView->setCurrentBrushSize(BRUSH_SIZES[ERASER_SIZE_INDEX]);
        break;
    case ToolType::STENCIL_TOOL:
        // Nothing is sent here; onDrawStencil sends the message when the view raises its event.
        if (const auto stencil = stencilClip(toolItem))
            m_canvasView->drawStencil(*stencil, toolItem);
        break;
    case ToolType::STROKE_TOOL:
        // The eraser keeps its fixed size of 32, so stroke choices are ignored while it is
        // current. For a pen, item 3 gives 48, and an item outside 0 to 4 changes nothing.
        if (m_canvasView->currentBrushId() != -1 && toolItem >= 0 && toolItem < static_cast<int>(BRUSH_SIZES.size()))
            m_canvasView->setCurrentBrushSize(BRUSH_SIZES[static_cast<std::size_t>(toolItem)]);
        break;
    case ToolType::BACKGROUND_TOOL:
        // Only a background that could be shown here is announced to the room.
        if (showBackground(toolItem))
            send(M::SET_BACKGROUND, toolItem);
        break;
    default:
        break;
    }
}

void CanvasController::setStrokeColor(std::int32_t color)
{
    m_canvasView->setStrokeColor(static_cast<runtime::Rgb>(color));
}

std::shared_ptr<runtime::Surface> CanvasController::bitmapData() const
{
    return m_canvasView ? m_canvasView->bitmapData() : nullptr;
}

void CanvasController::setTopbarImage(int frame)
{
    m_canvasView->setTopbarImage(frame);
}

void CanvasController::clear()
{
    // From an anchor of zero, a line whose time is less than the wall time counts as late, so
    // onLineDraw sets a new anchor for it.
    m_lastLineEvent = 0;
    m_lastTime = 0;
    m_lineQueue.clear();
    m_canvasView->clear();
    m_drawElementCache.clear();
}

void CanvasController::destroy()
{
    // onFrame uses the view without a check, so this object must leave the frame loop before the
    // view is released.
    followFrames(false);
    followScreenMode(false);
    if (m_canvasView) {
        m_canvasView->removeListeners(this);
        m_canvasView->clear();
    }
    m_canvasView = nullptr;
    m_drawElementCache.clear();
    m_lineQueue.clear();
    m_lastLineEvent = 0;
    m_lastTime = 0;
    m_drawing = false;
    RoomBaseController::destroy();
}

// Draws the queued lines that are due. Times count from the start of a stroke, so a line with time
// 0 moves the anchor to now and the following ones wait for their distance from it: times 0, 40
// and 80 are drawn at T, T + 40 and T + 80.
void CanvasController::onFrame(double)
{
    const auto now = static_cast<double>(Scheduler::instance().wallTime());
    // Moving the anchor back makes every waiting line of the current stroke look older. With 30
    // lines queued, each frame gains 90 ms; the next line with time 0 sets the anchor to now
    // again.
    if (m_lineQueue.size() > CATCH_UP_QUEUE)
        m_lastLineEvent -= CATCH_UP_PER_LINE * static_cast<double>(m_lineQueue.size());
    std::optional<CanvasView::BrushTable> own;
    while (!m_lineQueue.empty()) {
        const LineData& line = m_lineQueue.front();
        if (line.ms == 0)
            m_lastLineEvent = now;
        const std::int32_t elapsed = toInt32(now - m_lastLineEvent);
        // The queue is in order of arrival, so one line that is not yet due also holds back those
        // behind it.
        if (line.ms != 0 && elapsed < line.ms)
            break;
        // Taken just before the first line drawn in this frame, so a frame with nothing due
        // neither saves nor restores brushes.
        if (!own)
            own = m_canvasView->brushTable();
        drawLine(line);
        // The reference `line` points into the queue, so the line must be drawn before it is
        // popped.
        m_lineQueue.pop_front();
    }
    m_canvasView->commit();
    // The player draws the next turn with the brushes that the tool bar shows, not with the last one replayed.
    if (own)
        m_canvasView->setBrushTable(*own);
}

void CanvasController::onDropBrush(const runtime::Event& event)
{
    const auto& drop = static_cast<const CanvasEvent&>(event);
    // Time 0 marks the start of a stroke for everyone who replays it.
    sendSegment(0, *drop.beginPoint(), *drop.endPoint());
    // Only a drop sets this, so moves carry the time since the stroke began and not since the
    // previous move. After a drop at 1000, moves at 1040 and 1090 send 40 and 90.
    m_lastTime = Scheduler::instance().now();
}

void CanvasController::onMovedBrush(const runtime::Event& event)
{
    const auto& move = static_cast<const CanvasEvent&>(event);
    sendSegment(Scheduler::instance().now() - m_lastTime, *move.beginPoint(), *move.endPoint());
}

void CanvasController::onDrawStencil(const runtime::Event& event)
{
    const auto& placed = static_cast<const DrawStencilEvent&>(event);
    const double width = m_canvasView->width();
    const double height = m_canvasView->height();
    const runtime::Matrix& matrix = placed.matrix();
    // Horizontal values are divided by the width and vertical ones by the height; the matrix's b
    // and c are not sent. An `a` of 200 on a view 800 wide travels as 0.25.
    const StencilData stencil{placed.stencilID(), matrix.a / width, matrix.d / height, matrix.tx / width,
                              matrix.ty / height};
    m_drawElementCache.push_back(std::make_unique<StencilData>(stencil));
    sendMessage(*createMessage(M::STENCIL_DRAW, stencil.stencilID, stencil.a, stencil.d, stencil.tx, stencil.ty));
}

// Sends one segment and records it, so that the drawer's own picture can also be redrawn after a
// screen mode change. The brush size is a share of the width, 16 on a view 800 wide being 0.02,
// and the size in pixels goes along as the last value.
void CanvasController::sendSegment(runtime::Milliseconds ms, runtime::Point begin, runtime::Point end)
{
    const auto& brush = *m_canvasView->currentBrush();
    const double width = m_canvasView->width();
    const double height = m_canvasView->height();
    const LineData line{toInt32(static_cast<double>(ms)),
                        begin.x / width,
                        begin.y / height,
                        end.x / width,
                        end.y / height,
                        brush.colorTransform().color(),
                        brush.size() / width,
                        m_canvasView->currentBrushId()};
    sendMessage(*createMessage(M::LINE_DRAW, static_cast<double>(ms), line.x1, line.y1, line.x2, line.y2, line.color,
                               line.size, line.brush, brush.size()));
    m_drawElementCache.push_back(std::make_unique<LineData>(line));
}

// Positions may lie up to ten view sizes away. A NaN size fails both comparisons, and brush ids
// have only an upper limit here, so the eraser's -1 passes.
std::optional<CanvasController::LineData> CanvasController::soundLine(double ms, double x1, double y1, double x2,
                                                                      double y2, double color, double size, int brush)
{
    const bool sound = std::isfinite(ms) && within(x1, RELATIVE_LIMIT) && within(y1, RELATIVE_LIMIT) &&
                       within(x2, RELATIVE_LIMIT) && within(y2, RELATIVE_LIMIT) && std::isfinite(color) && size >= 0 &&
                       size <= 1 && brush <= LAST_BRUSH_ID;
    if (!sound)
        return std::nullopt;
    // A finite colour outside the range is clamped, not refused: -5 becomes 0, and anything above
    // 0xFFFFFF becomes 0xFFFFFF.
    const auto rgb = static_cast<runtime::Rgb>(std::clamp(color, 0.0, double{0xFFFFFF}));
    return LineData{toInt32(ms), x1, y1, x2, y2, rgb, size, brush};
}

std::optional<CanvasController::StencilData> CanvasController::soundStencil(int stencilID, double a, double d,
                                                                            double tx, double ty)
{
    if (!within(a, RELATIVE_LIMIT) || !within(d, RELATIVE_LIMIT) || !within(tx, RELATIVE_LIMIT) ||
        !within(ty, RELATIVE_LIMIT))
        return std::nullopt;
    return StencilData{stencilID, a, d, tx, ty};
}

void CanvasController::onDraw()
{
    // Only remembered here; onStart reads it to decide between enabling input and replaying.
    m_drawing = true;
}

void CanvasController::onTurn()
{
    m_drawing = false;
}

void CanvasController::onStart()
{
    // The drawer gets input and the others join the frame loop. A drawer who watched an earlier
    // turn is still in the loop, which only onReset and destroy leave.
    m_canvasView->setEnabled(m_drawing);
    if (!m_drawing)
        followFrames(true);
    followScreenMode(true);
}

void CanvasController::onLineDraw(const MultiplayerMessage& message)
{
    const auto line =
        soundLine(M::getNumber(message, P::MS), M::getNumber(message, P::X1), M::getNumber(message, P::Y1),
                  M::getNumber(message, P::X2), M::getNumber(message, P::Y2), M::getNumber(message, P::COLOR),
                  M::getNumber(message, P::SIZE), M::getInt(message, P::BRUSH));
    if (!line)
        return;
    const auto now = static_cast<double>(Scheduler::instance().wallTime());
    // A segment that is already late sets the schedule, so that the rest of its stroke keeps the drawer's spacing.
    if (line->ms < now - m_lastLineEvent)
        m_lastLineEvent = now - line->ms - ANCHOR_SLACK;
    // Recorded on arrival, before it is drawn, so a redraw that empties the queue loses no line.
    m_drawElementCache.push_back(std::make_unique<LineData>(*line));
    m_lineQueue.push_back(*line);
}

void CanvasController::onStencilDraw(const MultiplayerMessage& message)
{
    const auto stencil =
        soundStencil(M::getInt(message, P::STENCIL_ID), M::getNumber(message, P::A), M::getNumber(message, P::D),
                     M::getNumber(message, P::TX), M::getNumber(message, P::TY));
    // An id without a clip is dropped before it reaches the record, so redraws do not meet it
    // again.
    if (!stencil || !stencilClip(stencil->stencilID))
        return;
    // A stencil carries no time, so it does not go through the line queue.
    m_drawElementCache.push_back(std::make_unique<StencilData>(*stencil));
    drawStencil(*stencil);
}

void CanvasController::onReset()
{
    selectBlackPen();
    // Acts on brush 0, which selectBlackPen has just made current.
    m_canvasView->currentBrush()->reset();
    showBackground(0);
    m_canvasView->setEnabled(false);
    followFrames(false);
    m_drawing = false;
    clear();
    followScreenMode(false);
}

void CanvasController::onClear()
{
    clear();
}

void CanvasController::onTimeOver()
{
    // Only input stops. Lines still queued go on being drawn, and the picture stays until a clear
    // or reset.
    m_canvasView->setEnabled(false);
}

void CanvasController::onSetBackground(const MultiplayerMessage& message)
{
    // The background is not sent back to the room, and an unknown number leaves the current one in
    // place.
    showBackground(M::getInt(message, P::ID));
}

void CanvasController::onWelcome(const MultiplayerMessage& message)
{
    // Without enough players nothing is set up yet; onStart does it when the match begins.
    if (!M::getBoolean(message, P::ENOUGH_PLAYERS))
        return;
    m_canvasView->setEnabled(false);
    followFrames(true);
    followScreenMode(true);
}

// Draws the picture so far for a player who joins during a round. The records start at the fourth
// value and are drawn without waiting for their times: in a message of 18 values, a line can fill
// 3 to 11 and a stencil 12 to 17.
void CanvasController::onInRoundJoin(const MultiplayerMessage& message)
{
    const double width = m_canvasView->width();
    const int length = message.length();
    const auto own = m_canvasView->brushTable();
    for (int at = FIRST_RECORD; at < length;) {
        const int tag = message.getInt(at);
        // The server sends whole records; one that the end cuts short ends the reading.
        if (tag == LINE_TYPE && at + LINE_RECORD_LENGTH <= length) {
            const auto value = [&](int offset) { return message.getNumber(at + offset); };
            // The size in these records is taken as pixels, so it is turned into a share of the
            // width, the form that LineData keeps.
            const auto line = soundLine(value(1), value(2), value(3), value(4), value(5), value(6), value(7) / width,
                                        message.getInt(at + 8));
            if (line) {
                drawLine(*line);
                m_drawElementCache.push_back(std::make_unique<LineData>(*line));
            }
            // A refused record is still stepped over in full, so the next tag is read from the
            // right place.
            at += LINE_RECORD_LENGTH;
        } else if (tag == STENCIL_TYPE && at + STENCIL_RECORD_LENGTH <= length) {
            // Finishes the lines drawn so far, so that the stencil comes after them as it does in
            // the message.
            m_canvasView->commit();
            const auto value = [&](int offset) { return message.getNumber(at + offset); };
            const auto stencil = soundStencil(message.getInt(at + 1), value(2), value(3), value(4), value(5));
            if (stencil && stencilClip(stencil->stencilID)) {
                drawStencil(*stencil);
                m_drawElementCache.push_back(std::make_unique<StencilData>(*stencil));
            }
            at += STENCIL_RECORD_LENGTH;
        } else if (tag == LINE_TYPE || tag == STENCIL_TYPE) {
            break;
        } else {
            // A value that is no known tag is skipped alone, until the next tag is found.
            ++at;
        }
    }
    m_canvasView->commit();
    m_canvasView->setBrushTable(own);
}

// Draws the whole record again at the new size, in its order and without delays. This works
// because the elements hold shares of the view and not pixels.
void CanvasController::onScreenModeChanged()
{
    if (!m_canvasView)
        return;
    const auto own = m_canvasView->brushTable();
    // Where no relayout gave a fresh surface, drawing over the old picture would darken whatever is see-through, and
    // the queued lines are part of what is drawn here.
    m_canvasView->wipe();
    m_lineQueue.clear();
    for (const auto& element : m_drawElementCache) {
        if (const auto* line = dynamic_cast<const LineData*>(element.get())) {
            drawLine(*line);
        } else if (const auto* stencil = dynamic_cast<const StencilData*>(element.get())) {
            m_canvasView->commit();
            drawStencil(*stencil);
        }
    }
    m_canvasView->commit();
    m_canvasView->setBrushTable(own);
}

// Changes the id, size and colour of the view's current brush, so each caller saves the brush
// table before and restores it after.
void CanvasController::drawLine(const LineData& line)
{
    const double width = m_canvasView->width();
    const double height = m_canvasView->height();
    // Time 0 begins a new stroke. The previous one is committed before the brush changes, so that
    // it ends with its own brush.
    if (line.ms == 0)
        m_canvasView->commit();
    m_canvasView->setCurrentBrushId(line.brush);
    auto& brush = *m_canvasView->currentBrush();
    // A share of the width rarely gives back the drawer's whole size exactly, and a hair less can choose another
    // texture or way of stamping.
    brush.setSize(std::round(line.size * width * SIZE_STEPS) / SIZE_STEPS);
    brush.colorTransform().setColor(line.color);
    if (line.ms == 0)
        m_canvasView->moveTo(line.x1 * width, line.y1 * height);
    // Any other segment continues from where the last one ended, so x1 and y1 are used only at the
    // start of a stroke.
    m_canvasView->lineTo(line.x2 * width, line.y2 * height);
}

void CanvasController::drawStencil(const StencilData& stencil)
{
    const auto clip = stencilClip(stencil.stencilID);
    if (!clip)
        return;
    const double width = m_canvasView->width();
    const double height = m_canvasView->height();
    // The share is first turned into pixels and then into a scale of the clip: an `a` of 0.25 on a
    // view 800 wide is 200 pixels, which for a clip 100 wide means a scale of 2.
    const runtime::Matrix matrix{stencil.a * width / clip->width(),
                                 0,
                                 0,
                                 stencil.d * height / clip->height(),
                                 stencil.tx * width,
                                 stencil.ty * height};
    m_canvasView->drawStencilFromCache(*clip, matrix);
}

std::shared_ptr<runtime::Clip> CanvasController::stencilClip(int stencilID) const
{
    auto clip = instantiate("stencils");
    // Ids count from 0 and frames from 1, so a clip of 12 frames accepts ids 0 to 11, and id 11
    // shows frame 12.
    if (!clip || stencilID < 0 || stencilID >= clip->totalFrames())
        return nullptr;
    clip->gotoAndStop(stencilID + 1);
    return clip;
}

std::shared_ptr<runtime::Clip> CanvasController::instantiate(const std::string& symbol) const
{
    try {
        // Only bundle errors become null; any other exception reaches the caller.
        return m_contentAsset ? m_contentAsset->instantiateClip(symbol) : nullptr;
    } catch (const runtime::BundleError&) {
        // A peer may name a stencil or background that this bundle lacks.
        return nullptr;
    }
}

bool CanvasController::showBackground(int number)
{
    return showBackground(*m_canvasView, m_contentAsset.get(), number);
}

bool CanvasController::showBackground(CanvasView& view, vantorix::ContentAsset* bundle, int number)
{
    const auto ui = vantorix::services().getUIManager();
    if (!bundle || !ui || !ui->factory())
        return false;
    std::shared_ptr<vantorix::UIImageHolder> holder;
    try {
        holder = ui->factory()->createUIImageHolder(bundle, "bg_" + std::to_string(number));
    } catch (const runtime::BundleError&) {
        // A peer may name a background that this bundle lacks.
        return false;
    }
    const bool shown = holder && holder->bitmapData();
    // The view must take the picture before the holder is destroyed below. A holder without a
    // bitmap is destroyed too, and the old background stays.
    if (shown)
        view.setCurrentBackground(*holder);
    if (holder)
        holder->destroyComponent();
    return shown;
}

void CanvasController::selectBlackPen()
{
    // The brush is chosen first because the size and the colour apply to the current brush.
    m_canvasView->setCurrentBrushId(0);
    // Through the view, so that the ring is as wide as the pen whichever brush it was switched from.
    m_canvasView->setCurrentBrushSize(BRUSH_SIZES[0]);
    m_canvasView->setStrokeColor(0);
}

void CanvasController::followFrames(bool follow)
{
    // Repeated calls with the same value do nothing, so this object is not added to the loop
    // twice. The process manager is given a plain pointer, so destroy has to call this with false.
    if (follow == m_inFrameLoop)
        return;
    m_inFrameLoop = follow;
    if (follow)
        vantorix::ProcessManager::i().addAnimatedObject(this);
    else
        vantorix::ProcessManager::i().removeAnimatedObject(this);
}

void CanvasController::followScreenMode(bool follow)
{
    // The match screen's own relayout listens from the match's start on, so it resizes the canvas first.
    auto* layout = LayoutManager::instance();
    // Without a layout manager the flag stays as it is, so a later call can still subscribe.
    if (follow == m_followsScreenMode || !layout)
        return;
    m_followsScreenMode = follow;
    for (const auto type : {LayoutManager::TO_FULL_SCREEN, LayoutManager::TO_NORMAL_SCREEN}) {
        // Removing first in both cases keeps one subscription per event type.
        layout->removeListener(type, this, &CanvasController::onScreenModeChanged);
        if (follow)
            layout->addListener(type, this, &CanvasController::onScreenModeChanged);
    }
}

} // namespace game
