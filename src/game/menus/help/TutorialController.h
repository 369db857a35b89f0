#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Value.h"
#include "vantorix/content/assets/ContentAsset.h"

#include <functional>

namespace game {

class DrawTutorialView;
class HelpView;
class LikeUsView;

/// The screens that teach the game once: before the first match, on the first drawing and guessing turns, and the
/// rare invitation to the fan page. The server keeps which of them the player has dealt with, as one mask.
class TutorialController : public RoomBaseController {
public:
    using Continuation = std::function<void(const runtime::Value&)>;
    using Random = std::function<double()>;

    static constexpr int PLAY_HELP = 1;
    static constexpr int DRAWING_TUTORIAL = 2;
    static constexpr int GUESSING_HELP = 4;
    static constexpr int FULL_SCREEN_ADVICE = 8;
    static constexpr int LIKE_US = 16;

    TutorialController();

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> uiBundle,
                    std::shared_ptr<vantorix::ContentAsset> inGameBundle);
    int tutorialStep() const { return m_tutorialStep; }
    void setTutorialStep(int mask) { m_tutorialStep = mask; }
    /// A uniform number in [0, 1) for the fan-page draw.
    void setRandom(Random random) { m_random = std::move(random); }

    /// Each runs `onEnd(data)` at once when its screen was dealt with before, else once the player has dealt with it.
    void handlePlay(Continuation onEnd, runtime::Value data);
    void handleDrawing(Continuation onEnd, runtime::Value data);
    void handleGuessing(Continuation onEnd, runtime::Value data);
    /// May show the invitation to the fan page, about once in fifty calls.
    void handleLikeUs();
    void destroy() override;

    const std::shared_ptr<HelpView>& currentHelp() const { return m_currentHelp; }
    const std::shared_ptr<DrawTutorialView>& drawTutorialView() const { return m_drawTutorialView; }
    const std::shared_ptr<LikeUsView>& likeUsView() const { return m_likeUsView; }

private:
    void showHelp(std::string_view symbol, int bit, Continuation& slot, Continuation onEnd, runtime::Value data);
    void endHelp(int bit, Continuation& slot);
    void onMovedBrush();
    void onLikeUsClose();
    void closeHelp();
    void closeDrawTutorial();
    void complete(int bit);

    int m_tutorialStep = 0;
    std::shared_ptr<vantorix::ContentAsset> m_uiContentAsset;
    std::shared_ptr<vantorix::ContentAsset> m_ingameContentAsset;
    std::shared_ptr<HelpView> m_currentHelp;
    std::shared_ptr<DrawTutorialView> m_drawTutorialView;
    std::shared_ptr<LikeUsView> m_likeUsView;
    runtime::Weak<runtime::EventDispatcher> m_canvasView;
    Continuation m_playCallback;
    Continuation m_drawingCallback;
    Continuation m_guessingCallback;
    runtime::Value m_data;
    Random m_random;
};

} // namespace game
