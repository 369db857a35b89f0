/*
 * Shows the home screen's buttons and the challenge list, and reports clicks as events. The view
 * is the list's data provider: `redraw` makes the list ask it for the row count, heights and
 * cells, which come from the rows last set. A click in a row first records that row's challenge id
 * and then dispatches, so the owner can read the id while handling the event. The button
 * highlights run separately, driven by the process manager through `onFrame`.
 */
#include "game/menus/mode/ModeSelectorView.h"

#include "game/AssetManager.h"
#include "game/menus/challenge/list/ChallengeViewCellImpl.h"
#include "runtime/services/Links.h"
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

namespace {

constexpr std::string_view ROW_SYMBOL = "challengeCell";

/// A new row of the list, from the mode selector's bundle.
std::shared_ptr<ChallengeViewCellImpl> newRow()
{
    // Null when the UI manager or the bundle is not there; both callers test for it.
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::MODE_SELECTOR) : nullptr;
    if (!ui || !bundle)
        return nullptr;
    return ui->factory()->create<ChallengeViewCellImpl>(ChallengeViewCell::INTERFACE, bundle.get(),
                                                        std::string(ROW_SYMBOL));
}

} // namespace

void ModeSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& screen = *uiContainer();
    screen.onClick("playOnline_btn", this, [this] { dispatch(ONLINE_SELECTED); });
    screen.onClick("playChallenges_btn", this, [this] { dispatch(CHALLENGE_SELECTED); });
    screen.onClick("getChallenge_btn", this, [this] { dispatch(GET_CHALLENGE_SELECTED); });
    // The price of a public challenge is the same for everyone.
    screen.child<vantorix::UILabel>("getChallenge_btn.challengePrize_label")->setText("25");
    if (const auto feedback = screen.optionalChild<vantorix::UIComponent>("feedback_btn"))
        feedback->onClick(this, [] {
            // Read at the click, not at set-up; without an address the click does nothing.
            const auto address = vantorix::services().applicationData()["feedbackSurveyUrl"].toText();
            if (!address.empty())
                runtime::openLink(address);
        });
    // The highlights stay hidden until `startButtonsAnim`; their order here is the order they play
    // in.
    for (const auto name : {"btnAnim_1", "btnAnim_2", "btnAnim_3"}) {
        auto clip = screen.child<vantorix::UIMovie>(name);
        clip->setVisible(false);
        m_clips.push_back(std::move(clip));
    }
    const auto list = screen.child<vantorix::UIList>("mssgMenu.challengesList");
    const auto scroll = screen.child<vantorix::UIScroll>("mssgMenu.scroll");
    list->setDataProvider(this);
    scroll->setContentToScroll(list);
    // The visible height comes from a placeholder in the layout, not from the list, which grows
    // with its rows.
    scroll->setMaskHeight(screen.child<vantorix::UIComponent>("mssgMenu.challengesListSize")->height());
    list->setUiScroll(scroll.get());
    // Every row is as high as the row's symbol.
    if (const auto sample = newRow()) {
        // One row is built just to be measured and is then destroyed. If none can be made, the
        // default height of 60 stays.
        m_cellHeight = sample->height();
        sample->destroyComponent();
    }
}

void ModeSelectorView::redraw()
{
    if (!uiContainer())
        return;
    // This label is optional in the layout and shows just while there are no rows.
    if (const auto empty = uiContainer()->optionalChild<vantorix::UIComponent>("mssgMenu.noChallenges_label"))
        empty->setVisible(m_challengesData.empty());
    uiContainer()->child<vantorix::UIList>("mssgMenu.challengesList")->redraw();
}

void ModeSelectorView::startButtonsAnim()
{
    // Refills the queue from the full set, so a call during a run starts again from the first clip
    // in line.
    m_animations.assign(m_clips.begin(), m_clips.end());
    for (const auto& clip : m_clips)
        clip->setVisible(true);
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void ModeSelectorView::onFrame(double /*seconds*/)
{
    // Reached on the frame after the last clip left the queue: the view stops asking for frames
    // and hides all the highlights together.
    if (m_animations.empty()) {
        vantorix::ProcessManager::i().removeAnimatedObject(this);
        for (const auto& clip : m_clips)
            clip->setVisible(false);
        return;
    }
    const auto& clip = m_animations.front();
    // With 10 frames in total, a clip at 8 moves on to 9, and at 9 it leaves the queue because 9 +
    // 1 reaches 10. The return must follow at once, since `clip` refers to the element that
    // `pop_front` destroys.
    if (clip->currentFrame() + 1 >= clip->totalFrames()) {
        m_animations.pop_front();
        return;
    }
    clip->gotoAndStop(clip->currentFrame() + 1);
}

int ModeSelectorView::numberOfRows(vantorix::UIList& /*list*/)
{
    return static_cast<int>(m_challengesData.size());
}

std::shared_ptr<vantorix::UIComponent> ModeSelectorView::cellAtIndex(vantorix::UIList& /*list*/, int row)
{
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (row < 0 || static_cast<std::size_t>(row) >= m_challengesData.size())
        return nullptr;
    const auto cell = newRow();
    if (!cell)
        return nullptr;
    cell->setData(m_challengesData[static_cast<std::size_t>(row)]);
    // The cell is captured as a raw pointer: a shared one, held by the cell's own listener, would
    // keep the cell alive for good.
    cell->addListener(ChallengeViewCellImpl::COLLECT, this, [this, row = cell.get()] {
        m_challengeID = row->challengeID();
        dispatch(COLLECT_REWARD_CHALLENGE);
    });
    cell->addListener(ChallengeViewCellImpl::GUESS, this, [this, row = cell.get()] {
        m_challengeID = row->challengeID();
        dispatch(GUESS_CHALLENGE);
    });
    cell->addListener(ChallengeViewCellImpl::SCORE, this, [this, row = cell.get()] {
        m_challengeID = row->challengeID();
        dispatch(GET_SCORES_CHALLENGE);
    });
    return cell;
}

double ModeSelectorView::cellHeightAtIndex(vantorix::UIList& /*list*/, int /*row*/)
{
    return m_cellHeight;
}

void ModeSelectorView::destroy()
{
    // Leaves the process manager before the clips go, so that no further frame reaches a view
    // being torn down.
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    m_animations.clear();
    m_clips.clear();
    Popup::destroy();
}

} // namespace game
