/*
 * Drives a real tool bar view and controller with pointer presses on a stage and canned replies
 * through a loopback room. What comes out is read in three places: the messages the room
 * collected, the choices that Delegate recorded, and the state of the view and its lists. The
 * fixture puts services, wiring and the bottom strip in place before it initializes the
 * controller, and clears the process-wide parts afterwards. A list asks for its rows when it
 * opens, so a test presses the tool first and delivers the reply second. The last test parses
 * colour sets and needs no fixture.
 */
#include "game/AssetManager.h"
#include "game/GameWiring.h"
#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/tools/drawing/DrawingToolsController.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorController.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorView.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSet.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/shell/ShellFixture.h"
#include "runtime/bundle/Bundle.h"
#include "support/LoopbackRoom.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/assets/BundleContentAsset.h"
#include "vantorix/pay/PayManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIToggleButton.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/util/XmlElement.h"

namespace game {
namespace {

using support::ValuesMessage;

/// A store that holds each purchase until the test completes it.
struct HeldStore : vantorix::PayManager {
    std::shared_ptr<vantorix::Item> createItem(const std::string& type, runtime::Record data) override
    {
        return std::make_shared<vantorix::Item>(type, std::move(data));
    }
    void buy(const std::shared_ptr<vantorix::Item>&, vantorix::DoneCallback onOk, vantorix::DoneCallback) override
    {
        // Only the success callback is kept. The failure callback is dropped, so a held purchase
        // can be completed or left open, but not refused.
        pending.push_back(std::move(onOk));
    }
    std::vector<vantorix::DoneCallback> pending;
};

// The services that code under test finds through the resolver. Sound and URL services are null
// here, so a path that needs one of them cannot be tested with this fixture as it stands. The
// store is a HeldStore, which lets a test reach the pending purchases directly.
struct Services : vantorix::ServiceResolver {
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return ui; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return nullptr; }
    std::shared_ptr<vantorix::PayManager> getPayManager() const override { return store; }
    std::shared_ptr<vantorix::URLResolver> getURLResolver() const override { return nullptr; }
    runtime::Value applicationData() const override
    {
        return runtime::Record{{"contentRoot", "content_mobile_android"}, {"site", "mobile"}};
    }
    std::shared_ptr<vantorix::UIManager> ui = std::make_shared<vantorix::UIManager>();
    std::shared_ptr<HeldStore> store = std::make_shared<HeldStore>();
};

// Records what the controller reports, in order, so that a test can compare whole lists and notice
// a report too many as well as one missing. The callbacks that are not recorded answer with
// neutral values, except that the player is the one drawing and has the id 1.
struct Delegate : runtime::Object, GameplayControllerDelegate {
    struct Tool {
        int type;
        int item;
        std::string data;
        // Memberwise equality lets EXPECT_EQ compare complete vectors of choices.
        bool operator==(const Tool&) const = default;
    };
    void selectedTool(Controller&, int toolType, int toolItem, const runtime::Value& data) override
    {
        // The data is stored as text, so a choice that carries none is expected as "" in the
        // tests.
        tools.push_back({toolType, toolItem, data.toText()});
    }
    void changedStrokeColor(Controller&, std::int32_t color) override { colors.push_back(color); }
    // Counts skippedDrawing calls. TheBarSendsItsOwnMessages expects exactly one from its presses
    // on hint, reset and give up together.
    void skippedDrawing(Controller&) override { ++cleared; }
    void sendDrawing(Controller&) override {}
    // The rest of the match is not the tool bar's business.
    std::string getPlayerNameById(Controller&, int) override { return {}; }
    std::string getPlayerImageURL(Controller&, int) override { return {}; }
    std::string resolvePlayerImageURL(Controller&, const std::string&, int) override { return {}; }
    Word getSelectedWord(Controller&) override { return {}; }
    bool isPlayerDrawing(Controller&) override { return true; }
    void leftToMainMenu(Controller&) override {}
    void wordSelected(Controller&) override {}
    int getMyId(Controller&) override { return 1; }
    void inviteFriends(Controller&) override {}
    void sendReport(Controller&) override {}
    std::string getRoomId(Controller&) override { return {}; }
    void resetScores(Controller&) override {}
    std::vector<std::shared_ptr<Player>> getPlayers() override { return {}; }
    int getCurrentGold() override { return 0; }
    int getCurrentTickets() override { return 0; }
    void buyGold() override {}
    void buyTickets() override {}
    std::vector<Tool> tools;
    std::vector<std::int32_t> colors;
    int cleared = 0;
};

/// A products reply: `count` rows of the type, the first `owned` of them owned.
ValuesMessage products(const std::string& type, int count, int owned = 1, const std::string& price = "300")
{
    // The rows lie flat, one after another, eight values each: key, type, name, owned, a false
    // flag, price, id and data. With type "BRSH" and count 4 that makes 32 values, and the last
    // row starts with "BRSH3" and ends with 3 and "data3". The default `owned` of 1 marks row 0
    // alone, while 0 leaves every row to be bought.
    vantorix::MessageValues values;
    for (int row = 0; row < count; ++row)
        for (auto value : vantorix::MessageValues{type + std::to_string(row), type, "Item " + std::to_string(row),
                                                  row < owned, false, price, row, "data" + std::to_string(row)})
            values.push_back(std::move(value));
    return ValuesMessage("getProducts", std::move(values));
}

struct ToolBarTest : testing::ShellFixture {
    ToolBarTest()
    {
        GameWiring::addClasses(ioc->classes());
        ioc->initWithXML(vantorix::XmlElement::parse(GameWiring::configuration(), "the game's wiring"));
        auto factory = std::make_shared<vantorix::DisplayUIFactory>();
        factory->setIocManager(ioc.get());
        // The UI manager gets its factory and layers before the resolver is published, so whoever
        // fetches it from there finds it ready to build and place widgets.
        services->ui->setFactory(factory);
        services->ui->setLayerManager(layers);
        vantorix::ServiceResolver::initialize(services, stage.get(), true);
        AssetManager::init({bundle, bundle, bundle});

        // The match's bottom strip, which holds the bar as its part "drawingBar".
        auto bar = bundle->instantiateClip("drawingBar");
        bar->setName("drawingBar");
        bar->setPosition({20, 16});
        auto strip = clip("bottonBar", {}, {bar});
        // The offsets add up: with the bar at 20, 16 inside the strip, it stands at 294, 668 in
        // the strip's parent. The position matters because presses go to points on the stage and
        // popups are placed on it.
        strip->setPosition({274, 652});
        auto stripWidget = ioc->instantiateObject<vantorix::UIContainer>("UIContainer", strip.get());
        stripWidget->setIocManager(ioc.get());
        stripWidget->initComponent();
        layers->addComponent("foreground", stripWidget.get());
        // The view needs the finished strip, and the controller gets its view and delegate before
        // initialize connects it to the room and the bundle.
        view->initialize(stripWidget);
        controller->setView(view);
        controller->setDelegate(&delegate);
        controller->initialize(room, bundle);
    }
    ~ToolBarTest() override
    {
        // The controller goes first, while the assets and services it may still use are in place.
        // The asset manager and the resolver are shared by the whole process, so they are emptied
        // here and the next fixture starts from nothing.
        controller->destroy();
        AssetManager::reset();
        vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
    }

    // Presses and releases at the middle of the widget, in stage coordinates: a box at x 100 with
    // width 40 is pressed at 120. The event names a point and not the widget, so the widget has to
    // be laid out where a player would hit it.
    void press(const vantorix::UIComponent& widget)
    {
        const auto box = widget.globalRectangle();
        const runtime::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        stage->pointerPress(centre);
        stage->pointerRelease(centre);
    }
    void pressTool(int tool) { press(*view->getToolButton(tool)); }
    /// What went out since the last call, by type.
    std::vector<std::string> sent()
    {
        std::vector<std::string> types;
        // The exchange empties the room's list, so a bare sent() discards earlier traffic. The
        // first value follows the type if there is one: "getProducts BRSH", but plain "getColors".
        for (const auto& message : std::exchange(room->sent, {}))
            types.push_back(message.type() + (message.length() ? " " + message.getString(0) : ""));
        return types;
    }
    // Items count from 0 and icon frames from 1, so row 3 of a list gives 4.
    int icon(int tool) { return view->toolItem(tool) + 1; }

    // The same asset fills all three places of AssetManager::init and also serves the controller
    // and the shop.
    std::shared_ptr<vantorix::ContentAsset> bundle = std::make_shared<vantorix::BundleContentAsset>(
        std::make_shared<const runtime::Bundle>(runtime::Bundle::embedded()),
        [](const std::string& symbol) { return runtime::Bundle::embedded().instantiate(symbol); });
    std::shared_ptr<Services> services = std::make_shared<Services>();
    // Built from the container and layers of ShellFixture, which as the base is constructed before
    // this member and destroyed after it.
    PopupLayoutManager popups{*ioc, *layers};
    std::shared_ptr<support::LoopbackRoom> room = std::make_shared<support::LoopbackRoom>();
    std::shared_ptr<DrawingToolsView> view = std::make_shared<DrawingToolsView>();
    std::shared_ptr<DrawingToolsController> controller = std::make_shared<DrawingToolsController>();
    // The controller is given this object's address. As the last member it is destroyed first,
    // which is one more reason to call controller->destroy() in the destructor's body, while it
    // still exists.
    Delegate delegate;
};

TEST_F(ToolBarTest, TheEraserKeepsSizeAndColourOffUntilThePenComesBack)
{
    pressTool(ToolType::ERASER_TOOL);
    EXPECT_EQ(delegate.tools, (std::vector<Delegate::Tool>{{ToolType::ERASER_TOOL, 0, ""}}));
    EXPECT_FALSE(view->strokeEnabled());
    EXPECT_FALSE(view->colorEnabled());

    // Stencils and backgrounds leave the eraser as the brush, so its size and colour stay out of reach.
    pressTool(ToolType::STENCIL_TOOL);
    pressTool(ToolType::BACKGROUND_TOOL);
    EXPECT_FALSE(view->strokeEnabled());
    EXPECT_FALSE(view->colorEnabled());
    EXPECT_FALSE(controller->listSelector(ToolType::STENCIL_TOOL)->visible()) << "one list at a time";
    EXPECT_TRUE(controller->listSelector(ToolType::BACKGROUND_TOOL)->visible());

    // Both records are emptied so that the checks below see the pen press alone.
    delegate.tools.clear();
    sent();
    pressTool(ToolType::PEN_TOOL);
    EXPECT_TRUE(view->strokeEnabled());
    EXPECT_TRUE(view->colorEnabled());
    EXPECT_FALSE(controller->listSelector(ToolType::BACKGROUND_TOOL)->visible());
    // One press on the pen does two things: it asks for the brushes to fill its list, and it puts
    // the last brush back in use. No brush was picked before, so that is item 0.
    EXPECT_EQ(sent(), (std::vector<std::string>{"getProducts BRSH"}));
    EXPECT_EQ(delegate.tools, (std::vector<Delegate::Tool>{{ToolType::PEN_TOOL, 0, ""}})) << "the last brush again";

    pressTool(ToolType::ERASER_TOOL);
    // A reset leaves the eraser without any press on the pen, and has to free size and colour as
    // well.
    controller->reset();
    EXPECT_EQ(view->selectedClipTool(), ToolType::PEN_TOOL);
    EXPECT_TRUE(view->strokeEnabled());
    EXPECT_TRUE(view->colorEnabled());
}

TEST_F(ToolBarTest, APickFromAListShowsOnTheIconAndGoesToTheDelegate)
{
    pressTool(ToolType::STENCIL_TOOL);
    EXPECT_TRUE(delegate.tools.empty()) << "opening the stencils picks none";
    // All twelve rows are owned, so a press on a slot picks it and has nothing to buy.
    room->receive(products("STENCIL", 12, 12));
    const auto& list = controller->listSelector(ToolType::STENCIL_TOOL);
    ASSERT_TRUE(list->visible());
    // Slots count from 1 and rows from 0: slot_4 on the first page is row 3, which carries
    // "data3".
    press(*list->popup()->uiContainer()->child<vantorix::UIComponent>("slot_4"));
    EXPECT_EQ(delegate.tools, (std::vector<Delegate::Tool>{{ToolType::STENCIL_TOOL, 3, "data3"}}));
    EXPECT_EQ(icon(ToolType::STENCIL_TOOL), 4);
    EXPECT_FALSE(list->visible());

    // The size toggle opens its list and puts the size in use again; a second press only closes it.
    delegate.tools.clear();
    pressTool(ToolType::STROKE_TOOL);
    EXPECT_TRUE(controller->listSelector(ToolType::STROKE_TOOL)->visible());
    pressTool(ToolType::STROKE_TOOL);
    EXPECT_FALSE(controller->listSelector(ToolType::STROKE_TOOL)->visible());
    EXPECT_EQ(delegate.tools, (std::vector<Delegate::Tool>{{ToolType::STROKE_TOOL, 0, ""}}));
}

TEST_F(ToolBarTest, EachListTakesOneReplyPerRequestAndOnlyOfItsOwnType)
{
    const auto& brushes = controller->listSelector(ToolType::PEN_TOOL);
    // Three presses make three showings, each with its own request: brushes, backgrounds, brushes
    // again. A reply names its product type but not the showing it answers, so the first brush
    // reply belongs to the list that has closed and must not fill the new one.
    pressTool(ToolType::PEN_TOOL);
    pressTool(ToolType::BACKGROUND_TOOL);
    pressTool(ToolType::PEN_TOOL);
    // The first showing's answer is late, a background list goes astray, then the answer of this showing.
    room->receive(products("BRSH", 4));
    EXPECT_EQ(brushes->numberOfRows(*brushes->popup()), 0) << "the answer to a list that has gone";
    room->receive(products("BG", 8));
    room->receive(products("BRSH", 4));
    room->receive(products("BRSH", 4));
    // The last reply answers no open request. Had it been added to the rows, there would be 8
    // here.
    EXPECT_EQ(brushes->numberOfRows(*brushes->popup()), 4);
    EXPECT_EQ(brushes->getDataAtIndex(3).key(), "BRSH3");
    EXPECT_EQ(brushes->getDataAtIndex(3).id(), 3);
}

TEST_F(ToolBarTest, AListPagesThroughItsRowsAndShowsTheirPrices)
{
    const auto& stencils = controller->listSelector(ToolType::STENCIL_TOOL);
    pressTool(ToolType::STENCIL_TOOL);
    room->receive(products("STENCIL", 12, 0, "1500"));
    const auto popup = stencils->popup()->uiContainer();
    const auto previous = popup->child<vantorix::UIComponent>("prevBtn");
    const auto next = popup->child<vantorix::UIComponent>("nextBtn");
    // Pages count from 0. Six slots fit on one, so twelve rows make two pages, and the button for
    // the missing neighbour is hidden at either end.
    EXPECT_EQ(stencils->popup()->currentPage(), 0);
    EXPECT_FALSE(previous->visible());
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(popup->child<vantorix::UILabel>("slot_1.buyBtn.itemPrice_label")->text(), "1,500");

    press(*next);
    EXPECT_EQ(stencils->popup()->currentPage(), 1);
    EXPECT_TRUE(previous->visible());
    EXPECT_FALSE(next->visible());
    // Slot 6 of page 1 shows row 1 * 6 + 5 = 11, and its icon is on frame 12 because frames count
    // from 1.
    EXPECT_EQ(popup->child<vantorix::UIMovie>("slot_6.img_holder")->currentFrame(), 12) << "the icon of row 11";

    // A second showing starts empty: one page, no row, no page button.
    pressTool(ToolType::STENCIL_TOOL);
    // The first press closes the list that is still open, and this one opens it again with a new
    // request.
    pressTool(ToolType::STENCIL_TOOL);
    room->receive(products("STENCIL", 0));
    const auto empty = stencils->popup()->uiContainer();
    EXPECT_FALSE(empty->child<vantorix::UIComponent>("nextBtn")->visible());
    EXPECT_FALSE(empty->child<vantorix::UIComponent>("slot_1")->visible());
}

TEST_F(ToolBarTest, TheBuyAllPanelWaitsForItsPriceAndABuyAllChoosesNothing)
{
    const auto& sizes = controller->listSelector(ToolType::STROKE_TOOL);
    pressTool(ToolType::STROKE_TOOL);
    room->receive(products("ISTK", 5, 1));
    const auto panel = sizes->popup()->uiContainer()->child<vantorix::UIContainer>("prices");
    EXPECT_FALSE(panel->visible()) << "a challenge never says what every size costs";

    // The cost is set while the list is open, then the list is closed and opened again, so the
    // check is on a showing that began with the cost known.
    controller->setAllStrokesCost(1200);
    pressTool(ToolType::STROKE_TOOL);
    pressTool(ToolType::STROKE_TOOL);
    room->receive(products("ISTK", 5, 1));
    const auto shown = sizes->popup()->uiContainer()->child<vantorix::UIContainer>("prices");
    EXPECT_TRUE(shown->visible());
    // The panel writes its price without a thousands separator, unlike the "1,500" on a row.
    EXPECT_EQ(shown->child<vantorix::UILabel>("buyBtn.itemPrice_label")->text(), "1200");

    delegate.tools.clear();
    sent();
    press(*shown->child<vantorix::UIComponent>("buyBtn"));
    EXPECT_EQ(sent(), (std::vector<std::string>{"buy AllStrokes"}));
    // The reply names the four sizes not owned before, separated by commas. With ISTK0 owned from
    // the start, all five are now available, so the panel has nothing left to offer.
    room->receive("transactionCompleted", "ISTK1,ISTK2,ISTK3,ISTK4", 500);
    EXPECT_EQ(sent(), (std::vector<std::string>{"getUserData"}));
    EXPECT_TRUE(delegate.tools.empty());
    EXPECT_TRUE(sizes->visible()) << "the list stays open";
    EXPECT_TRUE(sizes->getDataAtIndex(4).available());
    EXPECT_FALSE(shown->visible()) << "nothing left to buy at once";

    // A single brush bought is chosen at once.
    pressTool(ToolType::PEN_TOOL);
    // Only row 0 is owned, so slot_3, which is row 2, has a buy button to press.
    room->receive(products("BRSH", 4, 1));
    press(*controller->listSelector(ToolType::PEN_TOOL)
               ->popup()
               ->uiContainer()
               ->child<vantorix::UIComponent>("slot_3.buyBtn"));
    room->receive("transactionCompleted", "BRSH2", 100);
    // Pressing the pen already reported the current brush, so only the last entry tells of the
    // purchase.
    EXPECT_EQ(delegate.tools.back(), (Delegate::Tool{ToolType::PEN_TOOL, 2, "data2"}));
    EXPECT_EQ(icon(ToolType::PEN_TOOL), 3);
}

TEST_F(ToolBarTest, EveryColourReplyRefillsThePalettesOnce)
{
    pressTool(ToolType::COLOR_TOOL);
    // Opening the colours is reported at once with item -1, since no colour is chosen yet. The
    // selector itself appears only when the reply to getColors arrives.
    EXPECT_EQ(delegate.tools, (std::vector<Delegate::Tool>{{ToolType::COLOR_TOOL, -1, ""}}));
    EXPECT_EQ(sent(), (std::vector<std::string>{"getColors"}));
    const auto& colors = controller->colorSelector();
    room->receive("getColors", "255;0;0;0");
    ASSERT_TRUE(colors->visible());
    EXPECT_EQ(colors->colorSelectorView()->paletteCount(), 1);
    // More colours open in the colours' place, which they leave; the list is taller, and its top where theirs is
    // would put its buy buttons below the screen.
    press(*colors->colorSelectorView()->uiContainer()->child<vantorix::UIComponent>("colorSelect_comp.addColor_btn"));
    const auto& list = colors->colorSetList()->popup();
    const auto& place = colors->colorSelectorView();
    // The checks below dereference the popup, so the test stops here if the list did not open.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->position().x, place->position().x);
    // The bottom edges meet, so a taller list starts higher up. If the colours stood at y 400 with
    // height 200, a list 300 high would start at 300, and both would end at 600.
    EXPECT_EQ(list->position().y + list->height(), place->position().y + place->height());
    EXPECT_FALSE(place->visible());

    // A set bought in the shop meanwhile comes with the next reply; the set shown already is not shown twice.
    pressTool(ToolType::COLOR_TOOL);
    pressTool(ToolType::COLOR_TOOL);
    // Bars separate the sets and semicolons the colours within one. Three sets come, the first of
    // them already shown, so the count goes from 1 to 3 and not to 4.
    room->receive("getColors", "255;0;0;0|1;2;3;4|5;6;7;8");
    EXPECT_EQ(colors->colorSelectorView()->paletteCount(), 3);
    // The purchase is reported after its set came with the reply, so it must not add a second
    // palette for the same colours.
    colors->boughtItem(*colors->colorSetList(), ToolType::COLOR_TOOL, 1, "1;2;3;4");
    EXPECT_EQ(colors->colorSelectorView()->paletteCount(), 3);

    // Palettes and squares both count from 1: p2 is the set 1;2;3;4, and its third square holds
    // the colour 3. The pick also closes the selector and releases the toggle.
    press(*colors->colorSelectorView()->uiContainer()->child<vantorix::UIComponent>(
        "colorSelect_comp.palettes.p2.colorSquare_3"));
    EXPECT_EQ(delegate.colors, (std::vector<std::int32_t>{3}));
    EXPECT_FALSE(colors->visible());
    EXPECT_FALSE(
        std::dynamic_pointer_cast<vantorix::UIToggleButton>(view->getToolButton(ToolType::COLOR_TOOL))->selected());

    // The drawer turns to the sizes before the colours come: they fill the palettes and open nothing.
    pressTool(ToolType::COLOR_TOOL);
    pressTool(ToolType::STROKE_TOOL);
    room->receive("getColors", "255;0;0;0|1;2;3;4|5;6;7;8|9;9;9;9");
    EXPECT_FALSE(colors->visible());
    EXPECT_EQ(colors->colorSelectorView()->paletteCount(), 4);
    EXPECT_TRUE(controller->listSelector(ToolType::STROKE_TOOL)->visible());
}

TEST_F(ToolBarTest, AStorePurchaseAfterTheShopClosedStillCountsOnItsRoom)
{
    // This list is set up by hand and stands apart from the tool bar's controller, so the test can
    // destroy it on its own.
    auto shop = std::make_shared<ListSelectorController>();
    shop->setSelectorLinkage("bgMenu");
    shop->setProductType("BG");
    shop->setIsRent(false);
    shop->initialize(room, bundle);
    shop->show("popup.layer.6", false);
    room->receive(products("BG", 8, 1));
    sent();
    shop->selectedBuyButtonInCell(*shop->popup(), 2);
    // The test stops here if nothing is pending, because front() on an empty vector is undefined.
    ASSERT_EQ(services->store->pending.size(), 1u);
    // The shop is destroyed before the store answers, though `shop` still keeps the object itself
    // in memory. The purchase is already paid for, so its completion must still reach the room
    // with both messages.
    shop->destroy();
    services->store->pending.front()();
    EXPECT_EQ(sent(), (std::vector<std::string>{"checkStoreAchievements", "getUserData"}));
}

TEST_F(ToolBarTest, TheBarSendsItsOwnMessages)
{
    press(*view->uiContainer()->child<vantorix::UIComponent>("hintBtn"));
    press(*view->uiContainer()->child<vantorix::UIComponent>("resetBtn"));
    press(*view->uiContainer()->child<vantorix::UIComponent>("giveupBtn"));
    // The messages come in the order of the presses. The hint names what it buys, while the other
    // two carry no values.
    EXPECT_EQ(sent(), (std::vector<std::string>{"hint HintPhraseAll", "clear", "skipRound"}));
    EXPECT_EQ(delegate.cleared, 1);
    const auto hint = view->uiContainer()->child<vantorix::UIComponent>("hintBtn");
    // The press has switched the hint button off until its purchase is settled. A refusal for
    // another item leaves it off, and only the one for HintPhraseAll gives it back.
    room->receive("noMoney", "Pencil", "");
    EXPECT_FALSE(hint->enabled());
    room->receive("noMoney", "HintPhraseAll", "");
    EXPECT_TRUE(hint->enabled());
}

TEST(ColorSetTest, ReadsSetsOfDecimalAndHexadecimalColours)
{
    // Empty text gives no set at all, not one set without colours.
    EXPECT_TRUE(ColorSet::parseColorSets("").empty());
    const auto sets = ColorSet::parseColorSets("255;0;0;0|1;2;3;4|0xFF8800;red;12.7");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].colors(), (std::vector<std::int32_t>{0xFF, 0, 0, 0}));
    EXPECT_EQ(sets[1].colors(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // A set may hold fewer than four colours. The 0x prefix is read as hexadecimal, a word such as
    // "red" becomes 0, and 12.7 loses its fraction and becomes 12.
    EXPECT_EQ(sets[2].colors(), (std::vector<std::int32_t>{0xFF8800, 0, 12}));
}

} // namespace
} // namespace game
