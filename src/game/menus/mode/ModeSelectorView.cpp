#include "game/menus/mode/ModeSelectorView.h"

#include "game/AssetManager.h"
#include "game/menus/challenge/list/ChallengeViewCellImpl.h"
#include "runtime/display/Container.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

void ModeSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& screen = *uiContainer();
    screen.onClick("playOnline_btn", this, [this] { dispatch(ONLINE_SELECTED); });
    screen.onClick("playChallenges_btn", this, [this] { dispatch(CHALLENGE_SELECTED); });
    screen.onClick("getChallenge_btn", this, [this] { dispatch(GET_CHALLENGE_SELECTED); });
    // The price of a public challenge is the same for everyone.
    screen.child<vantorix::UILabel>("getChallenge_btn.challengePrize_label")->setText("25");
    for (const auto name : {"btnAnim_1", "btnAnim_2", "btnAnim_3"}) {
        auto clip = screen.child<vantorix::UIMovie>(name);
        clip->setVisible(false);
        m_clips.push_back(std::move(clip));
    }
    const auto list = screen.child<vantorix::UIList>("mssgMenu.challengesList");
    const auto scroll = screen.child<vantorix::UIScroll>("mssgMenu.scroll");
    list->setDataProvider(this);
    scroll->setContentToScroll(list);
    scroll->setMaskHeight(screen.child<vantorix::UIComponent>("mssgMenu.challengesListSize")->height());
    list->setUiScroll(scroll.get());
}

void ModeSelectorView::redraw()
{
    if (!uiContainer())
        return;
    uiContainer()->child<vantorix::UIList>("mssgMenu.challengesList")->redraw();
    uiContainer()->child<vantorix::UIComponent>("mssgMenu.noChallenges_label")->setVisible(m_challenges.empty());
}

void ModeSelectorView::startButtonsAnim()
{
    m_animations.assign(m_clips.begin(), m_clips.end());
    for (const auto& clip : m_clips)
        clip->setVisible(true);
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void ModeSelectorView::onFrame(double /*seconds*/)
{
    if (m_animations.empty()) {
        vantorix::ProcessManager::i().removeAnimatedObject(this);
        for (const auto& clip : m_clips)
            clip->setVisible(false);
        return;
    }
    const auto& clip = m_animations.front();
    if (clip->currentFrame() + 1 >= clip->totalFrames()) {
        m_animations.pop_front();
        return;
    }
    clip->gotoAndStop(clip->currentFrame() + 1);
}

int ModeSelectorView::numberOfRows(vantorix::UIList& /*list*/)
{
    return static_cast<int>(m_challenges.size());
}

std::shared_ptr<vantorix::UIComponent> ModeSelectorView::cellAtIndex(vantorix::UIList& /*list*/, int row)
{
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    if (!ui || !assets || row < 0 || row >= static_cast<int>(m_challenges.size()))
        return nullptr;
    auto cell = ui->factory()->create<ChallengeViewCellImpl>(
        ChallengeViewCellImpl::INTERFACE, assets->getAsset(AssetManager::MODE_SELECTOR).get(), "challengeCell");
    cell->setData(m_challenges[static_cast<std::size_t>(row)]);
    const auto relay = [this, shown = cell.get()](std::string_view type) {
        return [this, shown, type] {
            m_challengeID = shown->challengeID();
            dispatch(type);
        };
    };
    cell->addListener(ChallengeViewCellImpl::COLLECT, this, relay(COLLECT_REWARD_CHALLENGE));
    cell->addListener(ChallengeViewCellImpl::GUESS, this, relay(GUESS_CHALLENGE));
    cell->addListener(ChallengeViewCellImpl::SCORE, this, relay(GET_SCORES_CHALLENGE));
    return cell;
}

double ModeSelectorView::cellHeightAtIndex(vantorix::UIList& /*list*/, int /*row*/)
{
    return m_cellHeight;
}

void ModeSelectorView::destroy()
{
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    m_animations.clear();
    m_clips.clear();
    Popup::destroy();
}

} // namespace game
