/*
 * Forwards text, format, scroll and focus calls to the clip's text field, which is looked up anew
 * on each call, so without a field setters do nothing and getters return defaults. Markup is
 * flattened to plain text before it reaches the field, and the markup itself is kept so that it
 * can be handed back while the two still agree.
 */
#include "vantorix/ui/display/components/DisplayUILabel.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>

namespace vantorix {

namespace {

// Read both ways: plainText looks for the name, htmlText for the character.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> ENTITIES{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};

} // namespace

std::shared_ptr<runtime::TextField> DisplayUILabel::field() const
{
    return part<runtime::TextField>("text");
}

void DisplayUILabel::initComponent()
{
    DisplayUIComponent::initComponent();
    if (const auto text = field())
        text->setSelectable(false);
}

std::string DisplayUILabel::text() const
{
    const auto text = field();
    return text ? text->text() : std::string();
}

void DisplayUILabel::setText(std::string_view text)
{
    if (const auto target = field())
        target->setText(text);
}

std::string DisplayUILabel::plainText(std::string_view html)
{
    std::string text;
    bool inTag = false;
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char c = html[at];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        // Everything up to the next '>' is dropped; only the exact spellings "<br>" and "<br/>"
        // leave a line break.
        if (c == '<') {
            inTag = true;
            if (html.substr(at, 4) == "<br>" || html.substr(at, 5) == "<br/>")
                text += '\n';
            continue;
        }
        const auto* entity =
            std::ranges::find_if(ENTITIES, [&](const auto& pair) { return html.substr(at).starts_with(pair.first); });
        if (c == '&' && entity != ENTITIES.end()) {
            text += entity->second;
            // The loop's own ++at passes the last character: "&lt;" is 4 long, so 3 are skipped
            // here. What was decoded is not read again, so "&amp;lt;" gives "&lt;" and not "<".
            at += entity->first.size() - 1;
        } else {
            text += c;
        }
    }
    return text;
}

std::string DisplayUILabel::htmlText() const
{
    const std::string shown = text();
    // The field may have changed since setHtmlText: "<b>Hi</b>" comes back while the field reads
    // "Hi", but after appendText("!") the result is built from "Hi!" and the bold is gone.
    if (plainText(m_htmlText) == shown)
        return m_htmlText;
    std::string html;
    for (const char c : shown) {
        // Each entity stands for a single character, so comparing the first one is enough.
        const auto* entity = std::ranges::find_if(ENTITIES, [c](const auto& pair) { return pair.second[0] == c; });
        if (c == '\n')
            html += "<br>";
        else if (entity != ENTITIES.end())
            html += entity->first;
        else
            html += c;
    }
    return html;
}

void DisplayUILabel::setHtmlText(std::string_view html)
{
    m_htmlText = html;
    setText(plainText(html));
}

void DisplayUILabel::appendText(std::string_view text)
{
    if (const auto target = field())
        target->appendText(text);
}

runtime::TextFormat DisplayUILabel::defaultTextFormat() const
{
    const auto text = field();
    return text ? text->defaultTextFormat() : runtime::TextFormat{};
}

void DisplayUILabel::setDefaultTextFormat(const runtime::TextFormat& format)
{
    if (const auto text = field())
        text->setDefaultTextFormat(format);
}

void DisplayUILabel::setTextFormat(const runtime::TextFormat& format, int begin, int end)
{
    if (const auto text = field())
        text->setTextFormat(format, begin, end);
}

void DisplayUILabel::setShortenedFirst(int begin, int end)
{
    if (const auto text = field())
        text->setShortenedFirst(begin, end);
}

double DisplayUILabel::scrollV() const
{
    const auto text = field();
    return text ? text->scrollV() : 1;
}

void DisplayUILabel::setScrollV(double line)
{
    if (const auto text = field())
        text->setScrollV(static_cast<int>(line));
}

double DisplayUILabel::maxScrollV() const
{
    const auto text = field();
    return text ? text->maxScrollV() : 1;
}

void DisplayUILabel::setSize(double width, double height)
{
    if (const auto text = field()) {
        text->setHeight(height);
        text->setWidth(width);
    }
}

void DisplayUILabel::setFocus()
{
    const auto text = field();
    if (auto* stage = text ? text->stage() : nullptr)
        stage->setFocus(text.get());
}

bool DisplayUILabel::hasFocus() const
{
    const auto text = field();
    auto* stage = text ? text->stage() : nullptr;
    // A stage is found only through a field, so a missing field never matches a stage without
    // focus.
    return stage && stage->focus() == text.get();
}

} // namespace vantorix
