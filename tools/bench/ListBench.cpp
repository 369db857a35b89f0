/*
 * Builds a scroll panel around a list of 10,000 rows without a window and times it in two phases:
 * full redraws first, then a drag of the scroll's grip. The list asks a provider for its cells,
 * and the provider builds one only when the list has none to hand back. The second phase relies on
 * the content, mask height and layout set up before it, because the grip's position is read from
 * the stage. The scheduler is a shared instance, so it is reset before and after the run.
 */
#include "bench/ListBench.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/display/DisplayToolkit.h"

#include <chrono>

namespace tools {

namespace {

constexpr int ROWS = 10'000;
constexpr double ROW_HEIGHT = 52;
constexpr int LAYOUTS = 20;
constexpr int FRAMES = 120;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, int runs)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / runs;
}

/// Pooled cells of one type, as the friends panel keeps them.
class Rows : public vantorix::UIListDataProvider {
public:
    explicit Rows(vantorix::IOCManager& ioc) : m_ioc(ioc) {}

    int numberOfRows(vantorix::UIList&) override { return ROWS; }
    double cellHeightAtIndex(vantorix::UIList&, int) override { return ROW_HEIGHT; }
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(vantorix::UIList& list, int) override
    {
        // A cell the list can hand back is reused as it is. Only when there is none is a new one
        // built and registered under the same id, so `made` counts constructions and not requests.
        if (auto cell = list.getCellWithId("friend"))
            return cell;
        auto clip = std::make_shared<runtime::Clip>();
        clip->addChild(std::make_shared<runtime::Shape>(
            runtime::Graphics().fill(runtime::Path::rectangle({0, 0, 240, ROW_HEIGHT - 4}), runtime::Color{0xFFFFFF})));
        auto cell = m_ioc.instantiateObject<vantorix::UIComponent>("UIContainer", clip.get());
        cell->initComponent();
        list.registerCell(cell, "friend");
        ++made;
        return cell;
    }

    int made = 0;

private:
    vantorix::IOCManager& m_ioc;
};

} // namespace

void benchList(const Report& report)
{
    runtime::Scheduler::instance().reset();
    const auto ioc = std::make_shared<vantorix::IOCManager>();
    vantorix::wireToolkit(*ioc);
    const auto stage = std::make_shared<runtime::Stage>();
    stage->resize(1024, 768);

    auto panel = runtime::Bundle::embedded().instantiate("kitScroll");
    auto listClip = std::make_shared<runtime::Clip>();
    listClip->setName("friendsList");
    listClip->setPosition({16, 16});
    panel->addChild(listClip);
    stage->addChild(panel);
    auto view = ioc->instantiateObject<vantorix::UIContainer>("UIContainer", panel.get());
    view->setIocManager(ioc.get());
    view->initComponent();

    const auto list = view->child<vantorix::UIList>("friendsList");
    const auto scroll = view->child<vantorix::UIScroll>("listScroll");
    Rows rows(*ioc);
    // The list gets the address of a local, so `rows` has to stay alive for as long as the list
    // may ask for cells.
    list->setDataProvider(&rows);
    scroll->setContentToScroll(list);
    scroll->setMaskHeight(228);

    auto start = Clock::now();
    for (int run = 0; run < LAYOUTS; ++run)
        list->redraw();
    report("list_layout_ms", millisecondsSince(start, LAYOUTS));

    const auto grip = scroll->content()->childNamed("scroller")->boundsIn(*stage).center();
    stage->pointerMove(grip);
    stage->pointerPress(grip);
    start = Clock::now();
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The grip moves evenly: frame 60 puts it 100 units down and frame 119 about 198.3. The
        // release at the full 200 comes after the timing.
        stage->pointerMove(runtime::Point{grip.x, grip.y + 200.0 * frame / FRAMES});
        stage->runFrame();
    }
    report("list_scroll_frame_ms", millisecondsSince(start, FRAMES));
    stage->pointerRelease(runtime::Point{grip.x, grip.y + 200});
    report("list_cells_made", rows.made);
    list->destroyComponent();
    runtime::Scheduler::instance().reset();
}

} // namespace tools
