/*
 * Tests the widgets on artwork from a parsed bundle instead of clips built in code. The fixture
 * instantiates "kitScreen", puts it on the stage and wraps it, and the tests reach parts by dotted
 * paths. Some tests send input at the middle of a part. Others draw a part to a Surface and
 * compare single pixels with the theme's colours. The last one joins a list of ten thousand rows
 * to a scroll, with Friends supplying the cells.
 */
#include "runtime/bundle/Bundle.h"
#include "runtime/bundle/Library.h"
#include "runtime/paint/Surface.h"
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIProgressBar.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

// A screen put together from the kit's pieces, the way the game's bundles are.
constexpr auto SCREEN = R"(<bundle>
  <symbol name="slicedPanel" grid="20 20 60 60"><rect w="100" h="100" fill="gold"/></symbol>
  <symbol name="stateIcon" frames="3"><rect w="20" h="20" fill="gold" frames="1"/><rect w="20" h="20" fill="ink" frames="2-3"/></symbol>
  <symbol name="friendCell"><rect w="240" h="40" fill="gold"/></symbol>
  <symbol name="kitScreen">
    <use name="dialog" symbol="kitDialog"/>
    <use name="tools" symbol="kitToggle" x="500"/>
    <use name="chat" symbol="kitTextInput" x="500" y="100"/>
    <use name="xp" symbol="kitProgressBar" x="500" y="200"/>
    <use name="names" symbol="kitLabel" x="500" y="260"/>
    <group name="avatarImageHolder" x="800" y="0"><rect w="100" h="100" fill="gold"/></group>
    <avatar name="playerImageHolder" x="900" y="0" size="40" r="10"/>
    <button name="signInBtn" x="0" y="700" w="400" h="52" tone="sky" icon="invite" text="Sign in to play with friends" size="20"/>
    <use name="bgNineSliceBitmap" symbol="slicedPanel" x="800" y="120"/>
    <use name="stateIcon" symbol="stateIcon" x="800" y="240"/>
    <group name="friendsList" x="0" y="400"/>
    <use name="friendsPanel" symbol="kitScroll" x="300" y="400"/>
  </symbol>
</bundle>)";

// Supplies equal rows to the list and notes the clicked ones. The list takes it as both provider
// and delegate, and ioc and bundle must be set before it asks for the first cell.
struct Friends : UIListDataProvider, UIListDelegate {
    int numberOfRows(UIList&) override { return 10'000; }
    double cellHeightAtIndex(UIList&, int) override { return 40; }
    std::shared_ptr<UIComponent> cellAtIndex(UIList& list, int) override
    {
        // Takes a pooled cell if there is one. Otherwise a new cell is made and registered under
        // the same id, so that the list can offer it again; made counts these creations, not the
        // requests.
        auto cell = list.getCellWithId("friend");
        if (!cell) {
            cell = ioc->instantiateObject<UIComponent>("UIContainer", bundle->instantiate("friendCell").get());
            cell->initComponent();
            list.registerCell(cell, "friend");
            ++made;
        }
        return cell;
    }
    void clikedCellAtIndex(UIList&, int row) override { clicked.push_back(row); }

    // Borrowed pointers, which the test fills in after construction.
    IOCManager* ioc = nullptr;
    const runtime::Bundle* bundle = nullptr;
    int made = 0;
    std::vector<int> clicked;
};

// The base class has set up stage and ioc, and the bundle member is parsed, before this
// constructor's body runs.
struct KitTest : ToolkitFixture {
    KitTest()
    {
        auto art = bundle.instantiate("kitScreen");
        stage->addChild(art);
        view = ioc->instantiateObject<UIContainer>("UIContainer", art.get());
        view->setIocManager(ioc.get());
        view->initComponent();
    }

    /// The middle of a part, on the stage.
    runtime::Point middle(const UIComponent& widget) const { return widget.content()->boundsIn(*stage).center(); }

    runtime::Bundle bundle = runtime::Bundle::parse(SCREEN, "screen.xml");
    std::shared_ptr<UIContainer> view;
};

TEST_F(KitTest, ButtonsTogglesAndInputsAnswerThePointerAndTheKeys)
{
    const auto close = view->child<UIButton>("dialog.closeBtn");
    int closed = 0;
    view->onClick("dialog.closeBtn", stage.get(), [&closed] { ++closed; });
    // Done step by step instead of with click(), so that the frame can be checked between press
    // and release.
    stage->pointerMove(middle(*close));
    stage->pointerPress(middle(*close));
    EXPECT_EQ(frameLabel(*close), "down");
    stage->pointerRelease(middle(*close));
    EXPECT_EQ(frameLabel(*close), "over");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(view->child<UIButton>("dialog.easyBtn")->text(), "lighthouse");

    const auto pen = view->child<UIToggleButton>("tools.penToggle");
    click(middle(*pen));
    EXPECT_TRUE(pen->selected());
    // The pointer still rests on the toggle after the click, hence "overOff" and not "normalOff".
    EXPECT_EQ(frameLabel(*pen), "overOff");

    const auto guess = view->child<UITextInput>("chat.guessTextInput");
    const auto& field = *guess->content()->asContainer()->childNamed("text");
    const auto& hint = *guess->content()->asContainer()->childNamed("placeholder");
    EXPECT_EQ(guess->placeholder(), "Click here to guess!");
    EXPECT_FALSE(hint.visible()) << "the field holds nothing yet";
    // While the field holds its placeholder, the muted copy shows in its place.
    guess->setText("Click here to guess!");
    EXPECT_TRUE(hint.visible());
    EXPECT_EQ(field.alpha(), 0);
    guess->setText("");
    // The click gives the input the focus before the text is committed.
    click(middle(*guess));
    EXPECT_TRUE(guess->hasFocus());
    stage->commitText("kangaroo");
    EXPECT_EQ(guess->text(), "kangaroo");
    EXPECT_FALSE(hint.visible());
    EXPECT_EQ(field.alpha(), 1);
    EXPECT_EQ(view->child<UILabel>("names.titleLabel")->text(), "Bea wins!");
}

TEST_F(KitTest, DisplayWidgetsWorkOnTheKitsArt)
{
    const auto xp = view->child<UIProgressBar>("xp.xpProgressBar");
    xp->setProgress(0.5);
    // Frames count from 1, so half the progress is frame 51, fifty steps after the first.
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*xp->content()).currentFrame(), 51);

    const auto avatar = view->child<UIImageHolder>("avatarImageHolder");
    // The holder's own 100 by 100 artwork counts as a loaded picture, without a call to
    // copyBitmapData().
    EXPECT_TRUE(avatar->loaded());
    EXPECT_EQ(avatar->bitmapData()->width(), 100);

    const auto frame = view->child<UIComponent>("bgNineSliceBitmap");
    // The grid leaves borders of 20 on each side of the 100 by 100 panel, so a height of 40 is
    // just the two borders with no middle between them.
    frame->setSize(300, 40);
    EXPECT_DOUBLE_EQ(frame->content()->bounds().width, 300);

    const auto icon = view->child<UIMovie>("stateIcon");
    EXPECT_EQ(icon->totalFrames(), 3);
    icon->gotoAndStop(2);
    EXPECT_EQ(icon->currentFrame(), 2);
}

// The tile is drawn at four times its size, as a large window on a dense screen shows it: the outline must be as
// sharp there as the vectors, the picture cut at the corners and cropped to its middle rather than squeezed.
TEST_F(KitTest, AnAvatarCutsItsPictureToItsTileAndIsDrawnAtTheSizeItIsShown)
{
    const auto avatar = view->child<UIImageHolder>("playerImageHolder");
    // A red picture with a green middle third. Scaled to cover the 40 by 40 tile it would be 120
    // by 40, and the crop to the middle keeps the green part; a squeezed picture would show red at
    // the sides.
    auto picture = std::make_shared<runtime::Surface>(300, 100, 0xFFFF0000);
    picture->draw(runtime::Graphics().fill(runtime::Path::rectangle({100, 0, 100, 100}), runtime::Color{0x00FF00}));
    avatar->copyBitmapData(picture);
    EXPECT_EQ(avatar->bitmapData(), picture) << "a copy of it shares the picture itself";

    const auto& tile = *avatar->content()->asContainer()->childNamed("tile");
    // Starts fully transparent, so an alpha of 0 at the corner means that nothing was drawn there.
    runtime::Surface shown(160, 160, 0, 1);
    shown.draw(tile, runtime::Matrix().scaled(4, 4));
    // Pixels carry alpha in their top byte, so the theme colour is made opaque before it is
    // compared.
    const auto ink = 0xFF000000 | bundle.library().theme().color("ink");
    EXPECT_EQ(shown.pixel(1, 1) >> 24, 0U) << "the corner is cut";
    EXPECT_EQ(shown.pixel(80, 80), 0xFF00FF00U) << "the middle third fills the tile";
    // At four times the size x = 12 is 3 on the tile, just inside the outline, where a squeezed
    // picture would be red.
    EXPECT_EQ(shown.pixel(12, 80), 0xFF00FF00U);
    // The outline covers rows 0 to 7 here, 2 times 4, so row 3 is ink and row 9 is already
    // picture.
    EXPECT_EQ(shown.pixel(80, 3), ink) << "the outline is 2 wide";
    EXPECT_EQ(shown.pixel(80, 9), 0xFF00FF00U) << "and ends sharp at 4 times the size";

    // A null picture empties the tile, which then shows the highlight colour.
    avatar->copyBitmapData(nullptr);
    runtime::Surface ground(40, 40);
    ground.draw(tile);
    EXPECT_EQ(ground.pixel(20, 20), 0xFF000000 | bundle.library().theme().color("highlight"));
}

// A fill that holds less than the bar's height still ends round, not square.
TEST_F(KitTest, AProgressFillEndsRound)
{
    const auto xp = view->child<UIProgressBar>("xp.xpProgressBar");
    const auto tone = 0xFF000000 | bundle.library().theme().color("violet");
    for (const double share : {0.05, 0.5}) {
        xp->setProgress(share);
        runtime::Surface shown(240, 22);
        shown.draw(*xp->content());
        // For 0.05 the fill ends at 12, less than the height of 22: pixel (6, 11) must have the
        // tone and (11, 1) must not. For 0.5 it ends at 120.
        const int end = static_cast<int>(240 * share);
        EXPECT_EQ(shown.pixel(end - 6, 11), tone) << share;
        EXPECT_NE(shown.pixel(end - 1, 1), tone) << share << ": the fill's corner is round";
    }
}

// The pictogram and the text stand as one group in the middle of the face, as wide as the text is drawn.
TEST_F(KitTest, AButtonCentresItsPictogramAndText)
{
    const auto& button = *view->child<UIButton>("signInBtn")->content();
    runtime::Surface shown(400, 52);
    shown.draw(button);
    const auto ink = bundle.library().theme().color("ink");
    // Tells whether column x holds a pixel of exactly the ink colour. Rows 10 to 37 are searched,
    // which leaves out the top and bottom edges of the face.
    const auto inked = [&](int x) {
        for (int y = 10; y < 38; ++y)
            if ((shown.pixel(x, y) & 0xFFFFFF) == ink)
                return true;
        return false;
    };
    // Both scans run inwards and start 12 pixels from the sides, clear of the face's edges. With
    // no ink at all they would end at 388 and 387, and the comparison below would fail.
    int left = 12;
    while (left < 388 && !inked(left))
        ++left;
    int right = 387;
    while (right > left && !inked(right))
        --right;
    // Compares the margins: with ink from 60 to 339 both are 60. A difference of up to 4 pixels is
    // accepted.
    EXPECT_NEAR(left, 400 - 1 - right, 4) << "drawn from " << left << " to " << right;
}

TEST_F(KitTest, AListOfTenThousandFriendsScrollsInTheKitsScroll)
{
    Friends friends;
    friends.ioc = ioc.get();
    friends.bundle = &bundle;
    const auto list = view->child<UIList>("friendsList");
    const auto scroll = view->child<UIScroll>("friendsPanel.listScroll");
    list->setDataProvider(&friends);
    list->setDelegate(&friends);
    scroll->setContentToScroll(list);
    // A window of 200 shows five rows of 40.
    scroll->setMaskHeight(200);
    list->redraw();
    EXPECT_THAT(list->getVisibleCellIndices().value(), ElementsAre(0, 1, 2, 3, 4));

    const auto dragger = scroll->content()->childNamed("scroller");
    ASSERT_TRUE(dragger->visible());
    const auto grip = dragger->boundsIn(*stage).center();
    stage->pointerMove(grip);
    stage->pointerPress(grip);
    // Far beyond the end of the track, so the dragger stops at its last place and the list at its
    // end.
    stage->pointerMove({grip.x, grip.y + 1000});
    stage->pointerRelease({grip.x, grip.y + 1000});
    // The content eases after the dragger, so it needs frames to arrive.
    for (int frame = 0; frame < 200; ++frame)
        stage->runFrame();
    EXPECT_THAT(list->getVisibleCellIndices().value(), ElementsAre(9995, 9996, 9997, 9998, 9999));
    // Scrolling through the whole list may make one cell more than the five that show.
    EXPECT_LE(friends.made, 6);

    // The list starts at y = 400, so this is 60 down in the window: the second visible row, 9995 +
    // 1.
    click({20, 400 + 20 + 40});
    EXPECT_THAT(friends.clicked, ElementsAre(9996));
}

} // namespace
} // namespace vantorix::testing
