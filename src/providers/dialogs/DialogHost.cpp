/*
 * Keeps the open dialogs in one layer on the stage, each as a scrim with its panel above it.
 * Opening adds the pair and lays everything out; a resize lays it all out again, and each frame
 * puts the layer back on top if something was added after it. Panels are told apart by address,
 * not by name.
 */
#include "providers/dialogs/DialogHost.h"

#include "providers/dialogs/DialogLook.h"
#include "providers/dialogs/DialogPanel.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace providers::dialogs {

namespace {

constexpr double MARGIN = 16;
constexpr double DIMMED = 0.45;

} // namespace

// The stage is held by reference, so it must outlive the host.
DialogHost::DialogHost(runtime::Stage& stage) : m_stage(stage), m_layer(std::make_shared<runtime::Container>())
{
    m_layer->setName("standInDialogs");
    m_stage.addListener(runtime::Event::ENTER_FRAME, this, &DialogHost::onFrame);
    m_stage.addListener(runtime::Event::RESIZE, this, &DialogHost::layout);
}

DialogHost::~DialogHost()
{
    m_layer->removeFromParent();
}

void DialogHost::open(std::shared_ptr<DialogPanel> panel, bool banner)
{
    // A panel that is already open keeps its place and its banner setting.
    if (isOpen(*panel))
        return;
    auto scrim = std::make_shared<runtime::Shape>();
    scrim->setName("scrim");
    m_layer->addChild(scrim);
    m_layer->addChild(panel);
    m_open.push_back({std::move(scrim), std::move(panel), banner});
    keepOnTop();
    layout();
}

void DialogHost::close(const DialogPanel& panel)
{
    const auto found = std::ranges::find_if(m_open, [&](const Open& open) { return open.panel.get() == &panel; });
    if (found == m_open.end())
        return;
    found->scrim->removeFromParent();
    found->panel->removeFromParent();
    m_open.erase(found);
}

bool DialogHost::isOpen(const DialogPanel& panel) const
{
    return std::ranges::any_of(m_open, [&](const Open& open) { return open.panel.get() == &panel; });
}

void DialogHost::onFrame()
{
    if (!m_open.empty())
        keepOnTop();
}

void DialogHost::keepOnTop()
{
    // Screens are added to the stage as the game goes on; the dialogs must stay above them all.
    const auto& children = m_stage.children();
    // The last child is the topmost. The check avoids adding the layer again on frames where
    // nothing has covered it.
    if (children.empty() || children.back() != m_layer)
        m_stage.addChild(m_layer);
}

void DialogHost::layout()
{
    const double width = m_stage.stageWidth();
    const double height = m_stage.stageHeight();
    for (const auto& [scrim, panel, banner] : m_open) {
        // Layout runs many times on the same scrim, so the old fill is cleared before the new size
        // is drawn.
        scrim->graphics().clear();
        if (!banner)
            scrim->graphics().fill(runtime::Path::rectangle({0, 0, width, height}),
                                   runtime::Color{DialogLook::INK, DIMMED});
        // Shrinks a panel to fit inside the margins but never enlarges it. In a 400 by 300 window,
        // a 460 by 260 panel gets min(1, 368 / 460, 268 / 260) = 0.8 and lies 16 from each side.
        const double scale =
            std::min({1.0, (width - 2 * MARGIN) / panel->panelWidth(), (height - 2 * MARGIN) / panel->panelHeight()});
        panel->setScale(scale, scale);
        // The extra 24 leaves room for the title ribbon, which rises that far above an unscaled
        // panel.
        const double top = banner ? MARGIN + 24 : (height - panel->panelHeight() * scale) / 2;
        panel->setPosition({(width - panel->panelWidth() * scale) / 2, top});
    }
}

} // namespace providers::dialogs
