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
    return text && text->flow() == runtime::TextFlow::SingleLine;
}

void DisplayUITextInput::setSingleLine(bool singleLine)
{
    if (const auto text = field())
        text->setFlow(singleLine ? runtime::TextFlow::SingleLine : runtime::TextFlow::Wrapped);
}

} // namespace vantorix
