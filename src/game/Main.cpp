#include "game/Main.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr runtime::Rgb PAPER = 0xFFF8EC;
constexpr double MARGIN = 12;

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
    const runtime::Bundle& bundle = runtime::Bundle::embedded();
    m_background = bundle.instantiate("Background");
    m_background->setName("background");
    m_version = bundle.instantiate("version");
    m_version->setName("version");
    m_version->setColorTransform(runtime::ColorTransform::tint(PAPER));
    m_title = std::make_shared<runtime::TextField>();
    m_title->setName("title");
    m_title->setDefaultTextFormat(
        {.font = {"Dosis", 72, 800}, .color = PAPER, .align = runtime::Lettering::Align::Center});
    m_title->setHeight(120);
    m_title->setText("Plumaroo");
    addChild(m_background);
    addChild(m_title);
    addChild(m_version);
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
    // The background covers the window at any shape, cut at its longer sides.
    const double cover = std::max(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
    m_background->setScale(cover, cover);
    m_background->setPosition({(width - DESIGN_WIDTH * cover) / 2, (height - DESIGN_HEIGHT * cover) / 2});
    m_title->setWidth(width);
    m_title->setPosition({0, (height - m_title->height()) / 2});
    m_version->setPosition({width - m_version->width() - MARGIN, height - m_version->height() - MARGIN});
}

} // namespace game
