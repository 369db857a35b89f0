/*
 * Runs the check mark's short life on one clock started by setData: the display flies for 0.7 s,
 * the particles start at 0.8 s and the end callback runs at 1.2 s. So the burst comes just after
 * landing and the owner hears last. initialize must come first, since it finds the particles.
 */
#include "game/gameplay/players/OtherGuessingAdviceView.h"

#include "game/gameplay/players/GuessFlight.h"
#include "game/util/DelayedCall.h"
#include "runtime/display/Container.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void OtherGuessingAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    m_particles = uiContainer()->optionalChild<vantorix::UIMovie>("particles");
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->play();
}

void OtherGuessingAdviceView::setData(runtime::Point target, vantorix::DoneCallback onEnd)
{
    m_onEnd = std::move(onEnd);
    flyMiddleTo(*display(), target, FLIGHT_SECONDS, nullptr, nullptr);
    m_particlesCall = DelayedCall::create(PARTICLES_AT, runtime::bound(this, [this] {
                                              if (m_particles)
                                                  m_particles->gotoAndPlay(1);
                                          }));
    m_endCall = DelayedCall::create(END_AT, runtime::bound(this, [this] { runtime::callOnce(m_onEnd); }));
}

void OtherGuessingAdviceView::destroy()
{
    // Each timer leaves its field before it is destroyed, and both go before the callback and
    // particles they would use are dropped.
    for (auto* call : {&m_particlesCall, &m_endCall})
        if (const auto taken = std::exchange(*call, nullptr))
            taken->destroy();
    m_onEnd = nullptr;
    if (display())
        runtime::Tween::cancelAllOf(*display());
    m_particles = nullptr;
    Popup::destroy();
}

} // namespace game
