/*
 * Sets up three overlays on top of Popup::initialize(), which has to run first because the rest
 * works on the display and container it is given. The drawing arrow and the advices let the
 * pointer through to what lies below, while the fan page invitation takes clicks. The advices
 * start hidden and appear through showAdvice().
 */
#include "game/menus/help/TutorialViews.h"

#include "runtime/display/Container.h"
#include "runtime/services/Links.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

#include <array>

namespace game {

namespace {

void letPointerThrough(runtime::Container& clip)
{
    // The first call covers the clip itself, the second its children; both are needed for a tap to
    // get past the overlay.
    clip.setTakesInput(false);
    clip.setChildrenTakeInput(false);
}

// Indexed by the advice constants of WordSelectorTutorialView, so the order must follow them:
// PICK_FRIENDS_WORD_ADVICE is 4 and picks "teacher_2".
constexpr std::array<std::string_view, 5> ADVICES = {"advice_1", "advice_2", "advice_3", "advice_4", "teacher_2"};

} // namespace

void DrawTutorialView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    letPointerThrough(*m_display);
    uiContainer()->child<vantorix::UIMovie>("Anim_arrow")->play();
}

void LikeUsView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, &LikeUsView::onClose);
    if (uiContainer()->getChildByPath("select_btn"))
        uiContainer()->onClick("select_btn", this, &LikeUsView::onSelect);
}

void LikeUsView::onSelect()
{
    const auto address = vantorix::services().applicationData()["fanPageUrl"].toText();
    // Without a configured address the click does nothing; in both cases the invitation stays up.
    if (!address.empty())
        runtime::openLink(address);
}

void WordSelectorTutorialView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    letPointerThrough(*m_display);
    for (const auto name : ADVICES)
        uiContainer()->child<vantorix::UIComponent>(name)->setVisible(false);
    uiContainer()->child<vantorix::UIComponent>("teacher")->setVisible(false);
    uiContainer()->child<vantorix::UIComponent>("cloud")->setVisible(false);
}

void WordSelectorTutorialView::showAdvice(int index)
{
    // An index outside 0 to 4 leaves the advice on screen as it is.
    if (index < 0 || index >= static_cast<int>(ADVICES.size()))
        return;
    for (const auto name : ADVICES)
        uiContainer()->child<vantorix::UIComponent>(name)->setVisible(false);
    uiContainer()->child<vantorix::UIComponent>(ADVICES[static_cast<std::size_t>(index)])->setVisible(true);
    // Advices 0 to 3 come with the separate "teacher" and "cloud" clips; for 4 both are hidden and
    // "teacher_2" stands alone.
    const bool teacher = index != PICK_FRIENDS_WORD_ADVICE;
    uiContainer()->child<vantorix::UIComponent>("teacher")->setVisible(teacher);
    uiContainer()->child<vantorix::UIComponent>("cloud")->setVisible(teacher);
}

} // namespace game
