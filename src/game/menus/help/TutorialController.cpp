/*
 * Shows the tutorial screens that the player has not dealt with yet and holds back the caller's
 * continuation until then. Each screen owns one bit of m_tutorialStep. The handle methods test the
 * bit first, and complete() sets it and sends the mask once the player has reacted. Play and
 * guessing share showHelp() and endHelp(), while the drawing arrow waits for the brush to move on
 * the canvas. The fan page invitation has no continuation and depends on a random draw.
 */
#include "game/menus/help/TutorialController.h"

#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/CanvasEvent.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/help/HelpView.h"
#include "game/menus/help/TutorialViews.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIMovie.h"

#include <random>

namespace game {

namespace {

vantorix::UIFactory& factory()
{
    return *vantorix::services().getUIManager()->factory();
}

} // namespace

TutorialController::TutorialController()
    : m_random([] {
          // Static, so all controllers draw from one generator, seeded at the first draw.
          static std::mt19937 generator{std::random_device{}()};
          return std::uniform_real_distribution<double>(0, 1)(generator);
      })
{
}

void TutorialController::initialize(std::shared_ptr<vantorix::Room> room,
                                    std::shared_ptr<vantorix::ContentAsset> uiBundle,
                                    std::shared_ptr<vantorix::ContentAsset> inGameBundle)
{
    initRoom(std::move(room));
    m_uiContentAsset = std::move(uiBundle);
    m_ingameContentAsset = std::move(inGameBundle);
}

void TutorialController::handlePlay(Continuation onEnd, runtime::Value data)
{
    showHelp("Help_4", PLAY_HELP, m_playCallback, std::move(onEnd), std::move(data));
}

void TutorialController::handleGuessing(Continuation onEnd, runtime::Value data)
{
    // An arrow left from a drawing turn without a stroke would tell a guesser to draw; it comes back on the next
    // drawing turn, as its bit is still clear.
    closeDrawTutorial();
    showHelp("Help_2", GUESSING_HELP, m_guessingCallback, std::move(onEnd), std::move(data));
}

// Shows the page for `bit` and keeps `onEnd` in `slot`. If the bit is set, or there is no popup
// manager or asset to show the page with, `onEnd` runs at once; in the latter case the bit stays
// clear, so the page can still come up later.
void TutorialController::showHelp(std::string_view symbol, int bit, Continuation& slot, Continuation onEnd,
                                  runtime::Value data)
{
    auto* popups = PopupLayoutManager::instance();
    if ((m_tutorialStep & bit) || !popups || !m_uiContentAsset) {
        if (onEnd)
            onEnd(data);
        return;
    }
    slot = std::move(onEnd);
    m_data = std::move(data);
    closeHelp();
    auto page =
        factory().create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, m_uiContentAsset.get(), std::string(symbol));
    // A page of the help pages, shown alone: its place among them means nothing here.
    if (const auto number = page->getChildByPath("pageNumber"))
        number->setVisible(false);
    m_currentHelp = popups->createPopup<HelpView>(nullptr, page, PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    // `slot` is captured by reference, so it has to be a member of this controller, as with both
    // callers. The two buttons share the handler: closing the page counts as dealing with it just
    // as continuing does.
    auto handler = runtime::bound(this, [this, bit, &slot](const runtime::Event&) { endHelp(bit, slot); });
    m_currentHelp->setCallbacks(handler, handler);
}

void TutorialController::endHelp(int bit, Continuation& slot)
{
    complete(bit);
    closeHelp();
    // The slot and the data are emptied before the call, so that a continuation which starts
    // another tutorial can fill them again without having its values wiped.
    auto continuation = std::exchange(slot, nullptr);
    auto data = std::exchange(m_data, {});
    if (continuation)
        continuation(data);
}

void TutorialController::handleDrawing(Continuation onEnd, runtime::Value data)
{
    auto* match = GameplayManager::current();
    auto* popups = PopupLayoutManager::instance();
    const auto canvas = match ? match->canvasView() : nullptr;
    // The arrow needs a current match with a canvas to lie over. Without one the turn simply goes
    // on, and the bit stays clear for a later turn.
    if ((m_tutorialStep & DRAWING_TUTORIAL) || !popups || !canvas || !m_ingameContentAsset) {
        if (onEnd)
            onEnd(data);
        return;
    }
    m_drawingCallback = std::move(onEnd);
    m_data = std::move(data);
    // Takes down an earlier arrow and its brush listener before m_drawTutorialView and
    // m_canvasView, which are needed to find them, are overwritten.
    closeDrawTutorial();
    m_drawTutorialView = popups->createPopup<DrawTutorialView>(
        canvas.get(), factory().createUIContainer(m_ingameContentAsset.get(), "Tutorial_1"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, false, true);
    canvas->addListener(CanvasEvent::MOVED_BRUSH, this, &TutorialController::onMovedBrush);
    m_canvasView = canvas.get();
}

void TutorialController::onMovedBrush()
{
    // Removes the listener first, so that further brush moves do not complete the tutorial again.
    closeDrawTutorial();
    complete(DRAWING_TUTORIAL);
    auto continuation = std::exchange(m_drawingCallback, nullptr);
    auto data = std::exchange(m_data, {});
    if (continuation)
        continuation(data);
}

void TutorialController::handleLikeUs()
{
    auto* popups = PopupLayoutManager::instance();
    // An invitation that the end of a match swept off the screen is no longer up, and may come again.
    if ((m_tutorialStep & LIKE_US) || (m_likeUsView && m_likeUsView->isOnLayer()) || !popups || !m_uiContentAsset)
        return;
    // Draws above 0.98 pass, about 2 in 100. The mask is compared as a number: 7, the play,
    // drawing and guessing bits together (1 + 2 + 4), passes, while 6 does not.
    if (!(m_random() > 0.98) || !(m_tutorialStep > 6))
        return;
    PopupLayoutManager::close(m_likeUsView, this);
    // Over the match's canvas while a match runs; the store's tour that offers it runs in the lobby, over the screen.
    auto* match = GameplayManager::current();
    runtime::Object* anchor = match && match->isActive() && match->canvasView() ? match->canvasView().get() : nullptr;
    m_likeUsView =
        popups->createPopup<LikeUsView>(anchor, factory().createUIContainer(m_uiContentAsset.get(), "LikeUs"),
                                        PopupLayoutManager::ALIGN_CENTER_CENTER, true);
    m_likeUsView->addListener(LikeUsView::CLOSE, this, &TutorialController::onLikeUsClose);
}

void TutorialController::onLikeUsClose()
{
    // The view is still dispatching CLOSE here; the local pointer keeps it alive until it has been
    // removed and destroyed.
    const auto view = std::exchange(m_likeUsView, nullptr);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(view);
    view->removeListener(LikeUsView::CLOSE, this, &TutorialController::onLikeUsClose);
    view->destroy();
    complete(LIKE_US);
}

void TutorialController::complete(int bit)
{
    m_tutorialStep |= bit;
    // The whole mask goes out, not the new bit: a mask of 3 completed with GUESSING_HELP is sent
    // as 7.
    send("setTutorialStep", m_tutorialStep);
}

void TutorialController::closeHelp()
{
    PopupLayoutManager::close(m_currentHelp);
}

void TutorialController::closeDrawTutorial()
{
    // The canvas is held weakly and may be gone before the arrow; then there is no listener left
    // to remove.
    if (auto* canvas = m_canvasView.get())
        canvas->removeListener(CanvasEvent::MOVED_BRUSH, this, &TutorialController::onMovedBrush);
    m_canvasView = nullptr;
    PopupLayoutManager::close(m_drawTutorialView);
}

void TutorialController::destroy()
{
    // Closing sets no bit and runs no continuation, so a screen cut off here does not count as
    // dealt with.
    closeHelp();
    closeDrawTutorial();
    RoomBaseController::destroy();
}

} // namespace game
