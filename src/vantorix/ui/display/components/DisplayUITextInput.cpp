/*
 * Turns a label's field into an input with an optional placeholder. Each path that can change the
 * field's text or the placeholder, whether typing or a setter, ends in the same comparison, which
 * decides which of the two texts is seen. A missing field or placeholder makes the calls do
 * nothing or read as empty.
 */
#include "vantorix/ui/display/components/DisplayUITextInput.h"

#include "runtime/text/TextField.h"

namespace vantorix {

void DisplayUITextInput::initComponent()
{
    const auto text = field();
    if (!text)
        return;
    text->setText("");
    for (const auto type : {runtime::KeyEvent::KEY_DOWN, runtime::KeyEvent::KEY_UP, runtime::PointerEvent::PRESS,
                            runtime::Event::CHANGE, runtime::Event::FOCUS_IN, runtime::Event::FOCUS_OUT})
        relay(*text, type);
    // Typing does not pass through setText, so the change event has to trigger the comparison.
    text->addListener(runtime::Event::CHANGE, this, &DisplayUITextInput::showPlaceholder);
    if (const auto hint = part<runtime::TextField>("placeholder"))
        hint->setSelectable(false);
    showPlaceholder();
}

std::string DisplayUITextInput::placeholder() const
{
    const auto hint = part<runtime::TextField>("placeholder");
    return hint ? hint->text() : std::string();
}

void DisplayUITextInput::setPlaceholder(std::string_view text)
{
    if (const auto hint = part<runtime::TextField>("placeholder"))
        hint->setText(text);
    // A new placeholder may start or stop matching the text already in the field.
    showPlaceholder();
}

void DisplayUITextInput::setText(std::string_view text)
{
    DisplayUILabel::setText(text);
    showPlaceholder();
}

void DisplayUITextInput::showPlaceholder()
{
    const auto text = field();
    const auto hint = part<runtime::TextField>("placeholder");
    if (!text || !hint)
        return;
    // With the placeholder "Name", a field holding "Name" turns transparent and the placeholder
    // shows; at "Nam" or an empty text the field shows and the placeholder hides. An empty
    // placeholder is never shown.
    const bool shown = !hint->text().empty() && text->text() == hint->text();
    hint->setVisible(shown);
    text->setAlpha(shown ? 0 : 1);
}

std::optional<std::string> DisplayUITextInput::restrict() const
{
    const auto text = field();
    return text ? text->restrict() : std::nullopt;
}

void DisplayUITextInput::setRestrict(std::optional<std::string> characters)
{
    if (const auto text = field())
        text->setRestrict(std::move(characters));
}

bool DisplayUITextInput::singleLine() const
{
    const auto text = field();
    // Without a field this reads as false.
    return text && text->flow() == runtime::TextFlow::SingleLine;
}

void DisplayUITextInput::setSingleLine(bool singleLine)
{
    if (const auto text = field())
        text->setFlow(singleLine ? runtime::TextFlow::SingleLine : runtime::TextFlow::Wrapped);
}

} // namespace vantorix
