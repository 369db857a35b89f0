/*
 * Runs one help page from setCallbacks() to destroy(). The first wires the buttons and, if the
 * page has an illustration, registers the view for frame calls, with which onFrame() steps the
 * illustration. A click goes to the stored callback, and the owner behind it decides what becomes
 * of the page.
 */
#include "game/menus/help/HelpView.h"

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

void HelpView::setCallbacks(Callback onContinue, Callback onClose)
{
    m_continue = std::move(onContinue);
    m_close = std::move(onClose);
    auto& page = *uiContainer();
    if (const auto movie = std::dynamic_pointer_cast<vantorix::UIMovie>(uiContainer()))
        movie->gotoAndStop(2);
    m_animation = page.optionalChild<vantorix::UIMovie>("Anim_help");
    if (m_animation) {
        m_animation->gotoAndStop(1);
        m_holdLeft = DISPLAY_ANIMATION_TIME;
        vantorix::ProcessManager::i().addAnimatedObject(this);
    }
    page.child<vantorix::UIButton>("close_btn")->addListener(runtime::PointerEvent::CLICK, this, &HelpView::onClose);
    if (const auto next = page.optionalChild<vantorix::UIButton>("continueBtn"))
        next->addListener(runtime::PointerEvent::CLICK, this, &HelpView::onContinue);
}

void HelpView::onFrame(double seconds)
{
    if (!m_animation)
        return;
    // One frame forward per call, however much time has passed; `seconds` counts only during the
    // pause on the last frame.
    if (m_animation->currentFrame() < m_animation->totalFrames()) {
        m_animation->gotoAndStop(m_animation->currentFrame() + 1);
        return;
    }
    m_holdLeft -= seconds;
    // The pause ends below zero, not at it: with calls of 0.5 s, 1.5 falls to 1.0, 0.5, 0.0 and
    // then -0.5, so the fourth call rewinds.
    if (m_holdLeft < 0) {
        m_holdLeft = DISPLAY_ANIMATION_TIME;
        m_animation->gotoAndStop(1);
    }
}

void HelpView::destroy()
{
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    if (const auto& page = uiContainer()) {
        if (const auto close = page->optionalChild<vantorix::UIButton>("close_btn"))
            close->removeListener(runtime::PointerEvent::CLICK, this, &HelpView::onClose);
        if (const auto next = page->optionalChild<vantorix::UIButton>("continueBtn"))
            next->removeListener(runtime::PointerEvent::CLICK, this, &HelpView::onContinue);
    }
    m_animation = nullptr;
    m_continue = m_close = nullptr;
    Popup::destroy();
}

void HelpView::onContinue(const runtime::Event& event)
{
    // The callback may destroy this page, and with it the callback itself.
    if (auto callback = m_continue)
        callback(event);
}

void HelpView::onClose(const runtime::Event& event)
{
    // Copied as in onContinue(), because destroy() empties m_close while the callback may still be
    // running.
    if (auto callback = m_close)
        callback(event);
}

} // namespace game
