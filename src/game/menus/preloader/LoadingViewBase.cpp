/*
 * Holds the one shared loading view and runs its time-out panel. A subclass supplies the picture,
 * `init` finds the panel in it and puts buttons over two of its clips, and both buttons close the
 * panel, reload after running the stored handler.
 */
#include "game/menus/preloader/LoadingViewBase.h"

#include "runtime/display/Clip.h"
#include "vantorix/ui/display/components/DisplayUIButton.h"

namespace game {

namespace {

std::shared_ptr<vantorix::UIButton> buttonOver(const std::shared_ptr<runtime::Node>& clip)
{
    auto button = std::make_shared<vantorix::DisplayUIButton>();
    button->setContent(clip);
    button->initComponent();
    // A clip with a timeline would otherwise play through its frames; it is held on the first.
    if (auto* timeline = dynamic_cast<runtime::Clip*>(clip.get()))
        timeline->gotoAndStop(1);
    button->setButtonMode(true);
    button->setUseHandCursor(true);
    return button;
}

} // namespace

std::shared_ptr<LoadingViewBase> LoadingViewBase::m_instance;

LoadingViewBase::~LoadingViewBase() = default;

LoadingViewBase* LoadingViewBase::i()
{
    return m_instance.get();
}

void LoadingViewBase::init(std::shared_ptr<LoadingViewBase> view, std::shared_ptr<runtime::Container> parent)
{
    m_instance = std::move(view);
    auto& self = *m_instance;
    self.m_parent = std::move(parent);
    // The picture must exist by now, so a subclass makes it in its constructor. Without a panel
    // there are no buttons, and the show and hide calls do nothing visible.
    const auto timeOut = self.panel();
    if (!timeOut)
        return;
    timeOut->setVisible(false);
    self.m_reloadButton = buttonOver(timeOut->childNamed("reloadBtn"));
    self.m_waitButton = buttonOver(timeOut->childNamed("waitBtn"));
    self.m_reloadButton->onClick(&self, &LoadingViewBase::onReload);
    self.m_waitButton->onClick(&self, &LoadingViewBase::onWait);
}

void LoadingViewBase::reset()
{
    m_instance.reset();
}

std::shared_ptr<runtime::Container> LoadingViewBase::panel() const
{
    if (!m_loadingMC)
        return nullptr;
    const auto panel = m_loadingMC->childNamed("connectionTimeOut");
    // The static cast is valid only because `asContainer` has confirmed the type.
    return panel && panel->asContainer() ? std::static_pointer_cast<runtime::Container>(panel) : nullptr;
}

void LoadingViewBase::showConnectionTimeOut(vantorix::DoneCallback reloadHandler)
{
    // Stored even when the picture has no panel, replacing any handler not yet run.
    m_reloadHandler = std::move(reloadHandler);
    if (const auto timeOut = panel())
        timeOut->setVisible(true);
}

void LoadingViewBase::hideConnectionTimeOut()
{
    if (const auto timeOut = panel())
        timeOut->setVisible(false);
}

bool LoadingViewBase::connectionTimeOutShown() const
{
    const auto timeOut = panel();
    return timeOut && timeOut->visible();
}

void LoadingViewBase::onReload()
{
    runtime::callOnce(m_reloadHandler);
    hideConnectionTimeOut();
}

void LoadingViewBase::onWait()
{
    hideConnectionTimeOut();
}

} // namespace game
