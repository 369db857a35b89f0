/*
 * Draws a button from two rounded rectangles and a label, and redraws it as the pointer moves over
 * it, presses and lets go. Each pointer listener calls draw with the state to show, so no hover or
 * press flag is stored. A click goes to the callback given at construction.
 */
#include "providers/dialogs/DialogButton.h"

#include "providers/dialogs/DialogLook.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace providers::dialogs {

namespace {

constexpr double SHADOW = 4;
constexpr double RADIUS = 14;

runtime::Rgb lighter(runtime::Rgb rgb)
{
    // Moves each channel a quarter of the way to 255, rounding the step down: 0x4E is 78, and 78 +
    // 177 / 4 = 122, or 0x7A. The result cannot exceed 255, so no channel spills into the next.
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) + (0xFF - ((rgb >> shift) & 0xFF)) / 4; };
    return static_cast<runtime::Rgb>(channel(16) << 16 | channel(8) << 8 | channel(0));
}

} // namespace

DialogButton::DialogButton(std::string name, std::string text, runtime::Rgb tone, double width, double height,
                           std::function<void()> onClick)
    : m_tone(tone),
      m_width(width),
      m_height(height),
      m_onClick(std::move(onClick)),
      m_face(std::make_shared<runtime::Shape>()),
      m_label(std::make_shared<runtime::TextField>())
{
    setName(std::move(name));
    setHandCursor(true);
    m_label->setName("label");
    m_label->setTakesInput(false);
    m_label->setDefaultTextFormat(
        {.font = {"Dosis", 22, 800}, .color = DialogLook::INK, .align = runtime::Lettering::Align::Center});
    m_label->setWidth(width - 16);
    m_label->setHeight(height - SHADOW);
    m_label->setText(text);
    addChild(m_face);
    addChild(m_label);
    draw(false, false);
    addListener(runtime::PointerEvent::ROLL_OVER, this, [this] { draw(true, false); });
    // Leaving also ends the pressed look, even if the button is still held.
    addListener(runtime::PointerEvent::ROLL_OUT, this, [this] { draw(false, false); });
    addListener(runtime::PointerEvent::PRESS, this, [this] { draw(true, true); });
    addListener(runtime::PointerEvent::RELEASE, this, [this] { draw(true, false); });
    addListener(runtime::PointerEvent::CLICK, this, &DialogButton::onClick);
}

void DialogButton::draw(bool over, bool down)
{
    const double sink = down ? SHADOW : 0;
    // The height includes the shadow. A button 60 high has a face of 56, at 0 when up and at 4
    // when down, where it covers the shadow exactly.
    const runtime::Rect face{0, sink, m_width, m_height - SHADOW};
    auto& art = m_face->graphics();
    art.clear();
    art.fill(runtime::Path::rectangle({0, SHADOW, m_width, m_height - SHADOW}, RADIUS),
             runtime::Color{DialogLook::INK});
    art.fill(runtime::Path::rectangle(face, RADIUS), runtime::Color{over ? lighter(m_tone) : m_tone});
    art.stroke(runtime::Path::rectangle(face, RADIUS), {.width = DialogLook::OUTLINE, .color = {DialogLook::INK}});
    // The label sinks with the face. Its 8 on the left matches the 16 taken off its width, which
    // keeps it centred.
    m_label->setPosition({8, sink});
}

void DialogButton::onClick()
{
    if (m_onClick)
        m_onClick();
}

} // namespace providers::dialogs
