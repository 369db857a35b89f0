#include "game/Main.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr runtime::Rgb INK = 0x2B2350;
constexpr runtime::Rgb PAPER = 0xFFF8EC;

} // namespace

Main::Main()
{
    addListener(runtime::Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
}

void Main::onAddedToStage()
{
    if (m_title)
        return;
    // Stands in for the screens until the start-up chain builds them.
    m_title = std::make_shared<runtime::TextField>();
    m_title->setName("title");
    m_title->setDefaultTextFormat(
        {.font = {"Dosis", 72, 800}, .color = INK, .align = runtime::Lettering::Align::Center});
    m_title->setHeight(120);
    m_title->setText("Plumaroo");
    m_background = std::make_shared<runtime::Shape>();
    addChild(m_background);
    addChild(m_title);
    stage()->addListener(runtime::Event::RESIZE, this, &Main::onResize);
    onResize();
}

void Main::onResize()
{
    const runtime::Stage* stage = this->stage();
    if (!stage)
        return;
    const double width = stage->stageWidth();
    const double height = stage->stageHeight();
    m_background->graphics().clear();
    m_background->graphics().fill(runtime::Path::rectangle({0, 0, width, height}), runtime::Color{PAPER});
    m_title->setWidth(width);
    m_title->setPosition({0, (height - m_title->height()) / 2});
}

} // namespace game
