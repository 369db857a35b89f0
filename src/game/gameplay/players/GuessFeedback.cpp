/*
 * Gives the popups for right guesses their movement: they start their movies in initialize, and
 * the two that have a target fly there through flyTo, which aims with positionReaching. The
 * player's own popup reports its end when the tween is done, the one for others from a separate
 * delayed call. Destroying either stops what is pending and clears the callback.
 */
#include "game/gameplay/players/GuessFeedback.h"

#include "game/gameplay/MatchSounds.h"
#include "game/util/DelayedCall.h"
#include "runtime/display/Container.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

/// The position that puts the node's middle on a point given in the stage's space: our symbols keep their origin at
/// their top left, so the middle of what flies is what lands.
runtime::Point positionReaching(const runtime::Node& node, runtime::Point target)
{
    // The bounds are in the node's own space, and their x and y are added to the half size in case
    // the content does not begin at the origin.
    const auto bounds = node.boundsIn(node);
    const auto global = node.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    // Adds the way the middle still has to go to the present position; this needs a parent with
    // the stage's scale and direction. A node at x 100 and 40 wide, in an unshifted parent, has
    // its middle at 120; for a target of 300 it gets 100 + 300 - 120 = 280, which puts the middle
    // on 300.
    return {node.x() + target.x - global.x, node.y() + target.y - global.y};
}

void flyTo(runtime::Node& node, runtime::Point target, double seconds, runtime::Weak<runtime::Tween>* flight,
           std::function<void()> then)
{
    // Worked out once, before the start: a change of the node's size during the flight does not
    // move the end point.
    const auto end = positionReaching(node, target);
    auto tween = runtime::Tween::on(node, seconds)
                     .to(&runtime::Node::x, &runtime::Node::setX, end.x)
                     .to(&runtime::Node::y, &runtime::Node::setY, end.y);
    if (then)
        tween.then(std::move(then));
    // Only a caller that wants to cancel this one tween passes a place for it.
    if (flight)
        *flight = tween;
}

} // namespace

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
    // The whole popup flies here, with no follow-up and no kept tween, as m_endCall reports the
    // end and destroy cancels by node.
    flyTo(*display(), target, FLIGHT_SECONDS, nullptr, nullptr);
    m_particlesCall = DelayedCall::create(PARTICLES_AT, runtime::bound(this, [this] {
                                              // The particles are optional in the symbol, so
                                              // without them this call does nothing.
                                              if (m_particles)
                                                  m_particles->gotoAndPlay(1);
                                          }));
    m_endCall = DelayedCall::create(END_AT, runtime::bound(this, [this] { runtime::callOnce(m_onEnd); }));
}

void OtherGuessingAdviceView::destroy()
{
    // Each member is emptied before its call is destroyed, and empty ones are skipped, so this
    // also works if setData never ran.
    for (auto* call : {&m_particlesCall, &m_endCall})
        if (const auto taken = std::exchange(*call, nullptr))
            taken->destroy();
    m_onEnd = nullptr;
    // No single flight was kept, so every tween on the popup's display object is cancelled.
    if (display())
        runtime::Tween::cancelAllOf(*display());
    m_particles = nullptr;
    Popup::destroy();
}

void CorrectGuessingAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    m_congrats = uiContainer()->child<vantorix::UIMovie>("congratsGuessedWord");
    m_plusScore = uiContainer()->child<vantorix::UIMovie>("plusScoreAnim");
    m_scoreLabel = uiContainer()->child<vantorix::UILabel>("plusScoreAnim.scoreText_label");
    m_congrats->gotoAndPlay(1);
    MatchSounds::playEffect("word_guessed");
}

void CorrectGuessingAdviceView::setScoreData(int points, runtime::Point target, bool showScore,
                                             vantorix::DoneCallback onEnd)
{
    m_onEnd = std::move(onEnd);
    // With showScore false the points fly unseen, since onEnd depends on the flight.
    m_scoreLabel->setVisible(showScore);
    m_plusScore->setVisible(showScore);
    m_scoreLabel->setText("+" + std::to_string(points));
    m_plusScore->gotoAndPlay(1);
    // Only the score's content flies; the congratulation stays in place.
    flyTo(*m_plusScore->content(), target, FLIGHT_SECONDS, &m_flight,
          runtime::bound(this, [this] { runtime::callOnce(m_onEnd); }));
}

void CorrectGuessingAdviceView::destroy()
{
    // The tween may be gone by now, so the weak reference is checked before cancelling.
    if (auto* flight = m_flight.get())
        flight->cancel();
    m_onEnd = nullptr;
    m_congrats = nullptr;
    m_plusScore = nullptr;
    m_scoreLabel = nullptr;
    Popup::destroy();
}

void AllGuessedView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    // Unlike the particles above, this movie is required: it is used without a check.
    uiContainer()->child<vantorix::UIMovie>("congratsAllGuessedWord")->gotoAndPlay(1);
}

} // namespace game
