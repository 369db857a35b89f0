/*
 * Applies the tool choices to the CanvasView that is this controller's view. initialize sets brush
 * 0, the first size and background 0; selectedTool then changes one of these or draws a stencil.
 * The view's brush id is the state that the choices share: -1 means erasing, and a size choice
 * depends on it.
 */
#include "game/menus/challenge/CanvasController.h"

#include "game/AssetManager.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/paint/Surface.h"

namespace game::challenge {

namespace {

// A missing bundle and a BundleError both come back as null, so the caller has one test to make.
std::shared_ptr<runtime::Clip> instantiate(const std::string& symbol)
{
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::IN_GAME_ASSETS) : nullptr;
    try {
        return bundle ? bundle->instantiateClip(symbol) : nullptr;
    } catch (const runtime::BundleError&) {
        return nullptr;
    }
}

} // namespace

// Null without a view or with one of another type. destroy allows for that; the other methods need
// the view in place.
CanvasView* CanvasController::canvasView() const
{
    return dynamic_cast<CanvasView*>(view().get());
}

void CanvasController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    auto* canvas = canvasView();
    canvas->setCurrentBrushId(0);
    canvas->setCurrentBrushSize(BRUSH_SIZES[0]);
    canvas->setEnabled(true);
    setBackground(0);
}

void CanvasController::setGuessedWord(const std::string& word)
{
    canvasView()->setRoomLabel(word);
}

void CanvasController::setStrokeColor(runtime::Rgb color)
{
    canvasView()->setStrokeColor(color);
}

void CanvasController::selectedTool(int toolType, int toolItem, const runtime::Value& /*data*/)
{
    auto* canvas = canvasView();
    const auto& sizes = BRUSH_SIZES;
    switch (toolType) {
    case ToolType::PEN_TOOL:
        canvas->setCurrentBrushId(toolItem);
        break;
    case ToolType::ERASER_TOOL:
        canvas->setCurrentBrushId(-1);
        canvas->setCurrentBrushSize(sizes[game::CanvasController::ERASER_SIZE_INDEX]);
        break;
    case ToolType::STROKE_TOOL:
        // The eraser keeps its own size, so a stroke choice made while erasing is dropped, as is
        // an index outside the table.
        if (canvas->currentBrushId() != -1 && toolItem >= 0 && toolItem < static_cast<int>(sizes.size()))
            canvas->setCurrentBrushSize(sizes[static_cast<std::size_t>(toolItem)]);
        break;
    case ToolType::BACKGROUND_TOOL:
        setBackground(toolItem);
        break;
    case ToolType::STENCIL_TOOL:
        if (const auto stencil = instantiate("stencils");
            stencil && toolItem >= 0 && toolItem < stencil->totalFrames()) {
            // Frames count from 1 and items from 0: with 5 frames, items 0 to 4 show frames 1 to
            // 5.
            stencil->gotoAndStop(toolItem + 1);
            canvas->drawStencil(*stencil, toolItem);
        }
        break;
    default:
        break;
    }
}

void CanvasController::clear()
{
    canvasView()->clear();
}

std::shared_ptr<runtime::Surface> CanvasController::bitmapData() const
{
    return canvasView()->bitmapData();
}

void CanvasController::setBackground(int number)
{
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::IN_GAME_ASSETS) : nullptr;
    // The match's controller draws the background, so a number means the same one on both
    // canvases.
    game::CanvasController::showBackground(*canvasView(), bundle.get(), number);
}

void CanvasController::destroy()
{
    if (auto* canvas = canvasView())
        canvas->clear();
    RoomBaseController::destroy();
}

} // namespace game::challenge
