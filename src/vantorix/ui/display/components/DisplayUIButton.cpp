/*
 * Moves a clip between its labelled frames as the pointer acts on it, and fills its caption from
 * plain text or a language key. Each pointer handler shows its frame first and then calls the
 * base, which dispatches the event, so listeners run after the frame change.
 */
#include "vantorix/ui/display/components/DisplayUIButton.h"

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/sounds/SoundManager.h"

namespace vantorix {

namespace {

void playPressSound()
{
    // Without services, a sound manager or the named sound, the press is silent.
    auto* services = ServiceResolver::current();
    const auto sounds = services ? services->getSoundManager() : nullptr;
    if (sounds && sounds->soundExists(DisplayUIButton::PRESS_SOUND))
        sounds->playSFX(DisplayUIButton::PRESS_SOUND);
}

} // namespace

void DisplayUIButton::initComponent()
{
    DisplayUIComponent::initComponent();
    if (!m_content)
        return;
    // This also turns button mode on, which stops the clip's children from taking input.
    setUseHandCursor(true);
    // A caption authored as a key of the language file shows its text.
    if (const auto field = textField()) {
        // Trimming serves only the lookup: a caption that is no key keeps its text, spaces
        // included.
        const auto key = Locale::trim(field->text());
        if (const auto* locale = Locale::i(); locale && !key.empty() && locale->isKey(key))
            field->setText(locale->getValue(key));
    }
}

void DisplayUIButton::setEnabled(bool enabled)
{
    DisplayUIComponent::setEnabled(enabled);
    showFrame(enabled ? STATE_NORMAL : STATE_DISABLED);
}

void DisplayUIButton::setTextKey(std::string key)
{
    m_textKey = std::move(key);
    setText(localized(m_textKey));
}

std::shared_ptr<runtime::TextField> DisplayUIButton::textField() const
{
    return part<runtime::TextField>("text");
}

std::string DisplayUIButton::text() const
{
    const auto field = textField();
    return field ? field->text() : std::string();
}

void DisplayUIButton::setText(std::string_view text)
{
    if (const auto field = textField())
        field->setText(text);
}

void DisplayUIButton::onMouseDown(runtime::PointerEvent& event)
{
    playPressSound();
    showFrame(STATE_DOWN);
    DisplayUIComponent::onMouseDown(event);
}

void DisplayUIButton::onMouseUp(runtime::PointerEvent& event)
{
    // The pointer is still on the button after a release, so it goes to "over", not "normal".
    showFrame(STATE_OVER);
    DisplayUIComponent::onMouseUp(event);
}

void DisplayUIButton::onMouseOver(runtime::PointerEvent& event)
{
    showFrame(STATE_OVER);
    DisplayUIComponent::onMouseOver(event);
}

void DisplayUIButton::onMouseOut(runtime::PointerEvent& event)
{
    // A button disabled while the pointer was on it must not fall back to the normal frame.
    showFrame(enabled() ? STATE_NORMAL : STATE_DISABLED);
    DisplayUIComponent::onMouseOut(event);
}

} // namespace vantorix
