/*
 * Builds a dialog's picture: the constructor draws the paper and, if there is a title, a tilted
 * ribbon over its top edge. Callers then add texts and buttons in the panel's own coordinates, and
 * later children lie above earlier ones. The panel does not place itself; its width and height are
 * what ConfirmDialog uses to set the button row and DialogHost to scale and centre it.
 */
#include "providers/dialogs/DialogPanel.h"

#include "providers/dialogs/DialogButton.h"
#include "providers/dialogs/DialogLook.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace providers::dialogs {

namespace {

constexpr double RADIUS = 20;
constexpr double SHADOW = 6;
constexpr double RIBBON_HEIGHT = 48;
constexpr double RIBBON_TILT = -1.5;

runtime::TextFormat formatOf(DialogPanel::Style style)
{
    switch (style) {
    case DialogPanel::Style::Heading:
        return {.font = {"Dosis", 28, 800}, .color = DialogLook::INK, .align = runtime::Lettering::Align::Center};
    case DialogPanel::Style::Small:
        return {.font = {"Quicksand", 15, 700}, .color = DialogLook::MUTED, .align = runtime::Lettering::Align::Center};
    // Body leaves the switch for the return below, so the function returns a format for a value
    // outside the enum too.
    case DialogPanel::Style::Body:
        break;
    }
    return {.font = {"Quicksand", 19, 700}, .color = DialogLook::INK, .align = runtime::Lettering::Align::Center};
}

} // namespace

DialogPanel::DialogPanel(std::string name, const std::string& title, double width, double height)
    : m_width(width), m_height(height)
{
    setName(std::move(name));
    auto paper = std::make_shared<runtime::Shape>();
    const runtime::Rect body{0, 0, width, height};
    // The shadow reaches 6 below the given height, and panelHeight does not count it.
    paper->graphics()
        .fill(runtime::Path::rectangle({0, SHADOW, width, height}, RADIUS), runtime::Color{DialogLook::INK, 0.25})
        .fill(runtime::Path::rectangle(body, RADIUS), runtime::Color{DialogLook::PAPER})
        .stroke(runtime::Path::rectangle(body, RADIUS), {.width = DialogLook::OUTLINE, .color = {DialogLook::INK}});
    addChild(paper);
    // Without a title there is no ribbon, and nothing rises above the panel's top edge.
    if (title.empty())
        return;
    auto ribbon = std::make_shared<runtime::Container>();
    // Estimates the width from the length in bytes, not from measured text: 10 bytes give 120 +
    // 140 = 260. On a panel 460 wide the cap of 420 takes over from 22 bytes. Letters that take
    // several bytes widen the ribbon more.
    const double ribbonWidth = std::min(width - 40, 120 + 14.0 * static_cast<double>(title.size()));
    auto band = std::make_shared<runtime::Shape>();
    const runtime::Rect face{0, 0, ribbonWidth, RIBBON_HEIGHT};
    band->graphics()
        .fill(runtime::Path::rectangle({0, 4, ribbonWidth, RIBBON_HEIGHT}, 12), runtime::Color{DialogLook::INK})
        .fill(runtime::Path::rectangle(face, 12), runtime::Color{DialogLook::GOLD})
        .stroke(runtime::Path::rectangle(face, 12), {.width = DialogLook::OUTLINE, .color = {DialogLook::INK}});
    ribbon->addChild(band);
    auto label = std::make_shared<runtime::TextField>();
    label->setName("titleLabel");
    label->setTakesInput(false);
    label->setDefaultTextFormat(formatOf(Style::Heading));
    label->setWidth(ribbonWidth - 20);
    label->setHeight(RIBBON_HEIGHT);
    label->setPosition({10, 0});
    label->setText(title);
    ribbon->addChild(label);
    // Band and label share one container, so they tilt together.
    ribbon->setRotation(RIBBON_TILT);
    // Half the ribbon, 24, stands above the panel's top edge.
    ribbon->setPosition({(width - ribbonWidth) / 2, -RIBBON_HEIGHT / 2});
    addChild(ribbon);
}

std::shared_ptr<runtime::TextField> DialogPanel::addText(std::string name, const std::string& text, runtime::Rect box,
                                                         Style style, bool wrapped)
{
    auto field = std::make_shared<runtime::TextField>();
    field->setName(std::move(name));
    field->setTakesInput(false);
    field->setDefaultTextFormat(formatOf(style));
    if (wrapped)
        field->setFlow(runtime::TextFlow::Wrapped);
    field->setWidth(box.width);
    field->setHeight(box.height);
    field->setPosition({box.x, box.y});
    field->setText(text);
    addChild(field);
    // Returned so that the caller can change the text while the panel is open; the panel holds it
    // as a child.
    return field;
}

std::shared_ptr<DialogButton> DialogPanel::addButton(std::string name, const std::string& text, runtime::Rgb tone,
                                                     runtime::Rect box, std::function<void()> onClick)
{
    auto button =
        std::make_shared<DialogButton>(std::move(name), text, tone, box.width, box.height, std::move(onClick));
    button->setPosition({box.x, box.y});
    addChild(button);
    return button;
}

void DialogPanel::addSandboxNote(const std::string& text)
{
    // Sits under the button row. On a panel 260 high the note spans 226 to 250, while
    // ConfirmDialog's buttons end at 216.
    addText("sandboxLabel", text, {24, m_height - 34, m_width - 48, 24}, Style::Small);
}

} // namespace providers::dialogs
