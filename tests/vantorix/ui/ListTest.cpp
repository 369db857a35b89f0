/*
 * Tests the list's layout, its cell pool and its work with the scroll, on small clips of known
 * size. build() makes the list and the scroll, connects them to a Rows provider and lays the list
 * out. Tests then change the provider and call redraw(), or move the dragger, and compare the
 * visible rows, the cells made and the positions. Rows logs each request for a cell and each
 * clicked row.
 */
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/display/components/DisplayUIScroll.h"

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

// Also the side of the square in each cell, so rows of this height follow one another without
// gaps.
constexpr double ROW = 20;

/// Rows of one height in one pooled cell type, as the friends panel makes them.
struct Rows : UIListDataProvider, UIListDelegate {
    explicit Rows(IOCManager& ioc, int count) : ioc(ioc), count(count) {}

    int numberOfRows(UIList&) override { return count; }
    // With heights empty each row is ROW high. Once it is filled it needs an entry for each row,
    // since at() throws past the end; a height of 0 hides the row.
    double cellHeightAtIndex(UIList&, int row) override { return heights.empty() ? ROW : heights.at(row); }
    std::shared_ptr<UIComponent> cellAtIndex(UIList& list, int row) override
    {
        // Logged before the pool is tried, so reused cells count as well as new ones.
        asked.push_back(row);
        auto cell = list.getCellWithId("friend");
        if (!cell) {
            cell = ioc.instantiateObject<UIComponent>(
                "UIContainer", ToolkitFixture::clip("cell", {}, {ToolkitFixture::square(ROW)}).get());
            cell->initComponent();
            list.registerCell(cell, "friend");
            // Kept here for the tests to see which cells still exist.
            made.emplace_back(cell);
        }
        return cell;
    }
    void clikedCellAtIndex(UIList&, int row) override { clicked.push_back(row); }

    int alive() const
    {
        return static_cast<int>(std::ranges::count_if(made, [](const auto& cell) { return !cell.expired(); }));
    }

    IOCManager& ioc;
    // Tests change this between redraws; the list learns of it at the next redraw().
    int count;
    std::vector<double> heights;
    std::vector<int> asked;
    std::vector<int> clicked;
    // Weak pointers, so that this record does not keep a cell alive after the list has let it go.
    std::vector<std::weak_ptr<UIComponent>> made;
};

struct ListTest : ToolkitFixture {
    static std::shared_ptr<runtime::Node> bar(double width, double height)
    {
        runtime::Graphics art;
        art.fill(runtime::Path::rectangle({0, 0, width, height}), runtime::Color{0x999999});
        return std::make_shared<runtime::Shape>(std::move(art));
    }

    // Lays out a list at the origin and a scroll at x = 300, with window as the height that shows.
    // The track is 100 high and the dragger 20, so the dragger travels 80, and {305, 5} lies on it
    // at the start.
    void build(int rows, double window)
    {
        auto dragger = clip("scroller", {"normal", "down", "over", "disabled"}, {bar(10, 20)});
        auto track = clip("scrollBar", {}, {bar(10, 100)});
        auto scrollArt = clip("friendsScroll", {}, {track, dragger});
        scrollArt->setX(300);
        view = screen({clip("friendsList", {}), scrollArt});
        list = view->child<UIList>("friendsList");
        scroll = view->child<UIScroll>("friendsScroll");
        provider = std::make_unique<Rows>(*ioc, rows);
        list->setDataProvider(provider.get());
        list->setDelegate(provider.get());
        scroll->setContentToScroll(list);
        // Set before the redraw, since the height of the window decides which rows get cells.
        scroll->setMaskHeight(window);
        list->redraw();
    }

    // Treats "no layout" like "no rows"; a test that must tell them apart asks the list itself.
    std::vector<int> visible() const { return list->getVisibleCellIndices().value_or(std::vector<int>{}); }

    std::shared_ptr<UIContainer> view;
    std::shared_ptr<UIList> list;
    std::shared_ptr<UIScroll> scroll;
    std::unique_ptr<Rows> provider;
};

TEST_F(ListTest, TenThousandRowsScrollWithOnlyTheVisibleCellsAlive)
{
    build(10'000, 5 * ROW);
    EXPECT_THAT(visible(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(provider->made.size(), 5u);

    // The dragger is dragged by the pointer to the end of the track and let go.
    stage->pointerMove({305, 5});
    stage->pointerPress({305, 5});
    // Below the end of the track at 100, so the dragger goes as far as it can.
    stage->pointerMove({305, 200}, {});
    stage->pointerRelease({305, 200});
    for (int frame = 0; frame < 200; ++frame)
        stage->runFrame();

    auto& scroller = dynamic_cast<DisplayUIScroll&>(*scroll);
    EXPECT_FALSE(scroller.easing());
    // The rows are 200,000 high and the window 100, which leaves 199,900 to scroll.
    EXPECT_DOUBLE_EQ(scroll->scrollV(), 10'000 * ROW - 5 * ROW);
    EXPECT_THAT(visible(), ElementsAre(9995, 9996, 9997, 9998, 9999));
    EXPECT_LE(provider->made.size(), 6u);
    // A spare cell in the pool is not among the children, so there are five even if six were made.
    EXPECT_EQ(list->content()->childCount(), 5);
}

TEST_F(ListTest, ScrollingByOneRowAsksOnlyForTheRowThatComesIntoView)
{
    build(100, 5 * ROW);
    const auto first = list->getCellAtIndex(0);
    const auto second = list->getCellAtIndex(1);
    // Drops the requests made by build(), so that just those caused by the scrolling remain.
    provider->asked.clear();

    // Moves the content by hand and announces it, without the dragger: the list must lay itself
    // out from the event alone. Row 0 leaves the window and its cell returns as row 5, while row 1
    // keeps its cell.
    list->content()->setY(-ROW);
    scroll->dispatch(UIScroll::SCROLL);
    EXPECT_THAT(provider->asked, ElementsAre(5));
    EXPECT_EQ(list->getCellAtIndex(5), first);
    EXPECT_EQ(list->getCellAtIndex(1), second);
    EXPECT_EQ(list->getCellAtIndex(0), nullptr);
}

TEST_F(ListTest, HiddenRowsTakeNoSpaceAndClicksReportTheirRow)
{
    build(10, 10 * ROW);
    provider->heights = {ROW, 0, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW};
    list->redraw();
    EXPECT_THAT(visible(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9));
    // Row 1 has no height, so row 2 follows row 0 directly at y = 20.
    EXPECT_DOUBLE_EQ(list->getCellAtIndex(2)->y(), ROW);
    EXPECT_FALSE(scroll->content()->childNamed("scroller")->visible());

    // y = 125 falls in the seventh visible place, which is row 7 because row 1 is hidden.
    click({5, 6 * ROW + 5});
    EXPECT_THAT(provider->clicked, ElementsAre(7));
}

TEST_F(ListTest, AnEmptyListPlacesNothingAndDestroyingItEndsEveryCell)
{
    build(0, 5 * ROW);
    // Expects a value that is empty, not a missing one: the list has been laid out and has no
    // rows.
    EXPECT_THAT(list->getVisibleCellIndices(), ::testing::Optional(::testing::IsEmpty()));
    provider->count = 8;
    list->redraw();
    list->destroyComponent();
    EXPECT_EQ(list->content(), nullptr);
    // Released after the list is destroyed, since the list was given a bare pointer to it.
    provider.reset();
}

TEST_F(ListTest, ADragEndsWhenScrollingIsNoLongerNeeded)
{
    build(10, 5 * ROW);
    auto& scroller = dynamic_cast<DisplayUIScroll&>(*scroll);
    stage->pointerMove({305, 5});
    stage->pointerPress({305, 5});
    EXPECT_TRUE(scroller.dragging());

    // Two rows are 40 high in a window of 100, so the redraw ends the drag while the pointer is
    // still down, and the move that follows has no effect.
    provider->count = 2;
    list->redraw();
    EXPECT_FALSE(scroller.dragging());
    stage->pointerMove({305, 60});
    EXPECT_DOUBLE_EQ(scroll->content()->childNamed("scroller")->y(), 0);
    stage->pointerRelease({305, 60});

    scroller.setFriction(8);
    // Friction is capped: 8 becomes 5.
    EXPECT_DOUBLE_EQ(scroller.friction(), 5);
    scroll->setSize(-1, 200);
    EXPECT_DOUBLE_EQ(scroll->content()->childNamed("scrollBar")->height(), 200);
}

TEST_F(ListTest, TheContentEasesToWhereTheDraggerOrTheTrackPutsIt)
{
    build(10, 5 * ROW);
    int scrolls = 0;
    scroll->addListener(UIScroll::SCROLL, stage.get(), [&scrolls] { ++scrolls; });
    const auto settle = [this] {
        for (int frame = 0; frame < 100; ++frame)
            stage->runFrame();
    };

    // Half-way down the dragger's travel of 80, which the easing divides by 79.
    stage->pointerMove({305, 5});
    stage->pointerPress({305, 5});
    stage->pointerMove({305, 45});
    stage->pointerRelease({305, 45});
    settle();
    // The content can move 100, the 200 of its rows less the window. The dragger moved 40, which
    // gives about -50.6.
    EXPECT_NEAR(list->content()->y(), -100.0 * 40 / 79, 0.1);
    // Easing reports its steps one by one, so a single drag brings several SCROLL events.
    EXPECT_GT(scrolls, 2);

    // Past the last reachable place on the track: the dragger stops half its height short of the end.
    stage->pointerMove({305, 98});
    stage->pointerPress({305, 98});
    stage->pointerRelease({305, 98});
    settle();
    // 90 is the track's 100 less half the dragger's 20, beyond the 80 that a drag reaches; the
    // content still stops at its end, -100.
    EXPECT_DOUBLE_EQ(scroll->content()->childNamed("scroller")->y(), 90);
    EXPECT_DOUBLE_EQ(list->content()->y(), -100);

    EXPECT_TRUE(scroll->content()->childNamed("scrollBar")->visible());

    // Shrunk below the window, the content goes back to the top and says so, and neither dragger nor track shows.
    scrolls = 0;
    provider->count = 3;
    list->redraw();
    EXPECT_DOUBLE_EQ(list->content()->y(), 0);
    EXPECT_GE(scrolls, 1);
    EXPECT_FALSE(scroll->content()->childNamed("scroller")->visible());
    EXPECT_FALSE(scroll->content()->childNamed("scrollBar")->visible());
}

TEST_F(ListTest, RowsThatFillTheWindowExactlyNeedNoScrolling)
{
    // The boundary case: 100 of rows in a window of 100.
    build(5, 5 * ROW);
    int scrolls = 0;
    scroll->addListener(UIScroll::SCROLL, stage.get(), [&scrolls] { ++scrolls; });
    list->redraw();
    EXPECT_FALSE(scroll->content()->childNamed("scroller")->visible());
    EXPECT_EQ(scrolls, 0);
    EXPECT_DOUBLE_EQ(scroll->scrollV(), 0);
}

TEST_F(ListTest, ThePoolGrowsWhenALayoutNeedsMoreCellsAndDiesWithTheList)
{
    build(3, 5 * ROW);
    for (const auto& cell : provider->made)
        EXPECT_FALSE(cell.expired());
    EXPECT_EQ(provider->made.size(), 3u);
    provider->count = 5;
    list->redraw();
    EXPECT_EQ(provider->made.size(), 5u);
    // The same layout again takes its cells from the pool and makes none.
    list->redraw();
    EXPECT_EQ(provider->made.size(), 5u);

    // Holds the cell through the destruction, to show that the list also took its content away.
    const auto cell = provider->made.front().lock();
    list->destroyComponent();
    EXPECT_EQ(cell->content(), nullptr);
    EXPECT_EQ(list->getCellAtIndex(0), nullptr);
}

TEST_F(ListTest, ALabelScrollsByLines)
{
    auto log = field();
    // Wrapped text in a box 40 high, so that the twelve lines below overflow it.
    log->setFlow(runtime::TextFlow::Wrapped);
    log->setWidth(200);
    log->setHeight(40);
    auto art = clip("chatLabel", {}, {log});
    auto chat = ioc->instantiateObject<UILabel>("UILabel", art.get());
    chat->initComponent();
    // Needed for the scroll; its empty list is then replaced by the label.
    build(0, 5 * ROW);
    scroll->setContentToScroll(chat);
    for (int line = 0; line < 12; ++line)
        chat->appendText("a line of the chat\n");
    chat->setScrollV(chat->maxScrollV());
    scroll->redraw();
    EXPECT_GT(chat->maxScrollV(), 1);
    EXPECT_TRUE(scroll->content()->childNamed("scroller")->visible());
    // The label was scrolled to its end directly, and redraw() brings the dragger there: 100 less
    // its own 20.
    EXPECT_DOUBLE_EQ(scroll->content()->childNamed("scroller")->y(), 80);
    EXPECT_EQ(scroll->contentToScroll(), chat);
}

} // namespace
} // namespace vantorix::testing
