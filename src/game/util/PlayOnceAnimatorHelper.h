#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"

namespace vantorix {
class UIMovie;
}

namespace game {

/// Plays a movie once from its first frame, stops it on its last, hides it if asked, and calls back.
class PlayOnceAnimatorHelper : public runtime::Object, public vantorix::IAnimatedObject {
public:
    /// The helper lives until the movie has ended or it is destroyed, held or not.
    static std::shared_ptr<PlayOnceAnimatorHelper>
    create(std::shared_ptr<vantorix::UIMovie> movie, bool hideOnComplete = true, vantorix::DoneCallback callback = {});

    /// Drops the callback and leaves the frame loop; the movie plays on.
    void destroy();
    void onFrame(double elapsed) override;
    bool finished() const { return m_finished; }

private:
    struct Token {};

public:
    PlayOnceAnimatorHelper(Token, std::shared_ptr<vantorix::UIMovie> movie, bool hideOnComplete,
                           vantorix::DoneCallback callback);

private:
    std::shared_ptr<vantorix::UIMovie> m_uiMovie;
    bool m_hideOnComplete;
    vantorix::DoneCallback m_callback;
    bool m_finished = false;
    std::shared_ptr<PlayOnceAnimatorHelper> m_self;
};

} // namespace game
