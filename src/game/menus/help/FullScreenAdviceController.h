#pragma once

#include "game/mvc/RoomBaseController.h"

namespace game {

/// The advice for the full-screen layout of the browser-hosted client. It is switched off: it keeps its copy of the
/// tutorial mask, and entering or leaving the full screen shows and closes nothing.
class FullScreenAdviceController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room) { initRoom(std::move(room)); }
    int tutorialStep() const { return m_tutorialStep; }
    void setTutorialStep(int mask) { m_tutorialStep = mask; }
    void changeToFullScreenHandle() {}
    void changeToNormalScreenHandle() {}

private:
    int m_tutorialStep = 0;
};

} // namespace game
