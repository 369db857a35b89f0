/*
 * Runs a one-shot clip from the frame loop, with the movie's frame number as its only clock.
 * `create` sets the first text, starts the movie and registers the object; `onFrame` then swaps
 * the text, runs the callback and finally calls `stop`.
 */
#include "game/gameplay/timer/AddTimeAnim.h"

#include "runtime/core/Callback.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

std::shared_ptr<AddTimeAnim> AddTimeAnim::create(std::shared_ptr<vantorix::UIMovie> movie,
                                                 std::shared_ptr<vantorix::UILabel> label, const std::string& startText,
                                                 std::string endText, vantorix::DoneCallback callback)
{
    auto anim = std::make_shared<AddTimeAnim>(Token{}, std::move(movie), std::move(label), std::move(endText),
                                              std::move(callback));
    anim->m_label->setText(startText);
    anim->m_movie->setVisible(true);
    anim->m_movie->gotoAndPlay(1);
    // The object owns itself while it plays, so a caller may drop the returned pointer.
    anim->m_self = anim;
    vantorix::ProcessManager::i().addAnimatedObject(anim.get());
    return anim;
}

AddTimeAnim::AddTimeAnim(Token, std::shared_ptr<vantorix::UIMovie> movie, std::shared_ptr<vantorix::UILabel> label,
                         std::string endText, vantorix::DoneCallback callback)
    : m_movie(std::move(movie)),
      m_label(std::move(label)),
      m_endText(std::move(endText)),
      m_callback(std::move(callback))
{
}

void AddTimeAnim::stop()
{
    // Cleared first, so an animation stopped early never runs its callback.
    m_callback = nullptr;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    if (m_movie) {
        m_movie->stop();
        m_movie->setVisible(false);
    }
    // May release the last owner and delete this object, so nothing may touch a member afterwards.
    m_self = nullptr;
}

void AddTimeAnim::onFrame(double)
{
    const int frame = m_movie->currentFrame();
    const int total = m_movie->totalFrames();
    // With 40 frames the text changes at 25, the callback runs at 30 and the clip stops at 40.
    if (frame == total - 15)
        m_label->setText(m_endText);
    if (frame == total - 10)
        runtime::callOnce(m_callback);
    if (frame >= total)
        stop();
}

} // namespace game
