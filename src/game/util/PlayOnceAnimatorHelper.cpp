/*
 * Starts the movie on creation and watches it from the frame loop until its current frame is its
 * last. The helper holds a pointer to itself to stay alive, and destroy() lets go of it, both at
 * the end and when called early.
 */
#include "game/util/PlayOnceAnimatorHelper.h"

#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

std::shared_ptr<PlayOnceAnimatorHelper> PlayOnceAnimatorHelper::create(std::shared_ptr<vantorix::UIMovie> movie,
                                                                       bool hideOnComplete,
                                                                       vantorix::DoneCallback callback)
{
    auto helper =
        std::make_shared<PlayOnceAnimatorHelper>(Token{}, std::move(movie), hideOnComplete, std::move(callback));
    helper->m_self = helper;
    // The loop gets a bare pointer, so the helper must leave the loop before it is freed.
    vantorix::ProcessManager::i().addAnimatedObject(helper.get());
    return helper;
}

PlayOnceAnimatorHelper::PlayOnceAnimatorHelper(Token, std::shared_ptr<vantorix::UIMovie> movie, bool hideOnComplete,
                                               vantorix::DoneCallback callback)
    : m_uiMovie(std::move(movie)), m_hideOnComplete(hideOnComplete), m_callback(std::move(callback))
{
    m_uiMovie->setVisible(true);
    m_uiMovie->gotoAndPlay(1);
}

void PlayOnceAnimatorHelper::destroy()
{
    m_callback = nullptr;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    // This may free the helper, so it has to be the last step.
    m_self = nullptr;
}

void PlayOnceAnimatorHelper::onFrame(double)
{
    if (m_finished || m_uiMovie->currentFrame() != m_uiMovie->totalFrames())
        return;
    // Holds the helper through destroy(), which drops its own pointer.
    const auto keep = m_self;
    m_uiMovie->setVisible(!m_hideOnComplete);
    m_uiMovie->stop();
    m_finished = true;
    // Taken out first because destroy() clears it, and called last, when the helper has already
    // left the loop.
    auto callback = std::exchange(m_callback, nullptr);
    destroy();
    if (callback)
        callback();
}

} // namespace game
