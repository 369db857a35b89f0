/*
 * Checks how popups are layered, hidden, queued and aligned, and how changes of the screen mode
 * reach them. Tests create popups through one manager over the fixture's layers and then read back
 * the layer index, position and visibility. Modal popups share a single slot and one overlay on a
 * layer of its own, while other popups bring their own overlay. The second fixture puts a
 * LayoutManager on top and records each announcement together with whether the popup had been
 * aligned by then. Its size changes take effect at the broadcast before painting, so a test has to
 * call paint() before it looks.
 */
#include "game/layout/PopupLayoutManager.h"
#include "game/layout/LayoutManager.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

using Manager = PopupLayoutManager;

/// A notice or tip that waits while another popup stands where it would show.
struct Tip : Popup {
    bool waitsItsTurn() const override { return true; }
};

/// A step of a tour, pointing at what lies under it.
struct Guide : Popup {
    bool guidesTheScreen() const override { return true; }
};

struct PopupLayoutManagerTest : testing::ShellFixture {
    /// The layer that holds the popup's clip, or -1.
    int layerOf(const Popup& popup) const
    {
        const auto* parent = popup.uiContainer() ? popup.uiContainer()->content()->parent() : nullptr;
        return parent ? layers->indexOf(*parent) : -1;
    }

    const runtime::Container& layerAt(int index) const { return *layers->children()[index]->asContainer(); }

    runtime::Rect onLayers(const vantorix::UIComponent& widget) const { return widget.content()->boundsIn(*layers); }

    bool sharedOverlayShown() const
    {
        // Layer 6 holds the overlay shared by the modal popups. The helper reports it as not shown
        // both when it is off the layer and when it is there but invisible.
        const auto& overlayLayer = layerAt(6);
        return overlayLayer.childCount() == 1 && overlayLayer.children()[0]->visible();
    }

    std::shared_ptr<Popup> modal(bool showOverlay)
    {
        // The last argument makes the popup modal. No layer is named, and the popup lands on layer
        // 11, one above the default layer 10.
        return popups.createPopup(nullptr, part(200, 100), Manager::ALIGN_CENTER_CENTER, showOverlay, true);
    }

    Manager popups{*ioc, *layers};
};

TEST_F(PopupLayoutManagerTest, KeepsOneModalPopupAndOnlyTheOneInTheSlotEmptiesIt)
{
    const auto first = modal(true);
    EXPECT_EQ(layerOf(*first), 11);
    EXPECT_TRUE(sharedOverlayShown());

    const auto second = modal(false);
    EXPECT_FALSE(first->isOnLayer());
    EXPECT_TRUE(second->isOnLayer());
    EXPECT_FALSE(sharedOverlayShown()) << "a modal popup without an overlay hides the shared one";

    // The owner of the replaced popup closes it late: the newer popup stays tracked.
    popups.removePopup(first);
    // Removing first must compare it with the popup in the slot. If any removal emptied the slot,
    // second would be forgotten and the next modal popup would no longer replace it.
    EXPECT_TRUE(popups.isModalPopupRaised());
    EXPECT_TRUE(second->isOnLayer());

    const auto third = modal(true);
    EXPECT_FALSE(second->isOnLayer()) << "the next modal popup still replaces it";
    popups.removeAllPopups();
    EXPECT_FALSE(third->isOnLayer());
    EXPECT_FALSE(popups.isModalPopupRaised());
    EXPECT_FALSE(sharedOverlayShown());
    // The sweep has already taken third away, so this late removal must be harmless.
    popups.removePopup(third);
    EXPECT_FALSE(popups.isModalPopupRaised());
}

TEST_F(PopupLayoutManagerTest, ADialogHidesWhatItWouldOverlapUntilItLeaves)
{
    // The first-use card, and a card beside it that the dialog does not reach.
    const auto card = popups.createPopup(nullptr, part(300, 300), Manager::ALIGN_CENTER_CENTER, true);
    // On the 1024 by 768 design this tip spans x 924 to 1024 and y 0 to 100. The form below spans
    // x 412 to 612 and y 334 to 434, so the two do not meet and the tip stays visible. The card
    // spans x 362 to 662 and y 234 to 534 and surrounds the form completely.
    const auto aside = popups.createPopup<Tip>(nullptr, part(100, 100), Manager::ALIGN_TOP_RIGHT);
    // This is a plain Popup, raised modal and without an overlay, and it waits for the card as a
    // Tip would.
    const auto tip = modal(false);
    EXPECT_FALSE(tip->visible()) << "a modal tip waits under the card";
    const auto form =
        popups.createPopup(nullptr, part(200, 100), Manager::ALIGN_CENTER_CENTER, true, false, Manager::POPUP_LAYER_6);
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(card->visible()) << "no edge of the card peeks out around the form";
    EXPECT_FALSE(card->overlay()->visible()) << "nor does its overlay dim the screen twice";
    EXPECT_TRUE(aside->visible());
    EXPECT_TRUE(card->isOnLayer()) << "its owner still finds it placed";

    popups.removePopup(form);
    EXPECT_TRUE(card->visible());
    EXPECT_TRUE(card->overlay()->visible());
    // Removing the form brings back just the card, since the tip is still under the card and its
    // turn comes when the card goes too.
    EXPECT_FALSE(tip->visible());
    popups.removePopup(card);
    EXPECT_TRUE(tip->visible()) << "the tip's turn has come";

    popups.removePopup(tip);
    // The removed form can be used again, now as a modal popup: the final true puts it in the
    // modal slot, so the shared overlay dims the screen instead of one of its own.
    popups.centerPopup(nullptr, form, Manager::ALIGN_CENTER_CENTER, true, 0, 0, true);
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(sharedOverlayShown());
    // At 100 by 100 this popup lies within the form and on a higher layer, so the form is hidden
    // although it is modal.
    const auto over =
        popups.createPopup(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER, true, false, Manager::POPUP_LAYER_7);
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(sharedOverlayShown()) << "the hidden modal popup's overlay goes with it";
    popups.removeAllPopups();
    // The sweep has to lift the hiding as well. The form was invisible when it was swept, and
    // without this it would stay invisible when its owner places it again.
    EXPECT_TRUE(over->visible() && form->visible()) << "a popup placed again later shows";
}

TEST_F(PopupLayoutManagerTest, NoticesWaitTheirTurnHighestLayerFirst)
{
    // "It's your turn!", then "Turn over!" on a higher layer, then notices on the default layer.
    const auto arrow = modal(false);
    // This notice spans x 437 to 587, inside the 200 wide arrow, so the two compete for the same
    // place. It arrives later but on a higher layer, and the layer decides before the order of
    // arrival does.
    const auto turnOver = popups.createPopup<Tip>(nullptr, part(150, 80), Manager::ALIGN_CENTER_CENTER, false, false,
                                                  Manager::POPUP_LAYER_4);
    EXPECT_TRUE(turnOver->visible());
    EXPECT_FALSE(arrow->visible()) << "the higher layer's notice shows";
    const auto first = popups.createPopup<Tip>(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER);
    const auto second = popups.createPopup<Tip>(nullptr, part(120, 100), Manager::ALIGN_CENTER_CENTER);
    // The bar is a Tip and so declares that it waits, but it is as wide as the design and counts
    // as a screen. It also stays at the top, in y 0 to 40, away from the centred notices.
    const auto bar = popups.createPopup<Tip>(nullptr, part(1024, 40), Manager::ALIGN_TOP_CENTER, false, false,
                                             Manager::POPUP_LAYER_2);
    // The guide covers the centre on a high layer and with an overlay, which would make an
    // ordinary dialog hide the notices. The arrow must still show beneath it once turnOver leaves,
    // because a guide points at what lies under it.
    const auto guide = popups.createPopup<Guide>(nullptr, part(300, 300), Manager::ALIGN_CENTER_CENTER, true, false,
                                                 Manager::POPUP_LAYER_7);
    EXPECT_TRUE(bar->visible() && guide->visible()) << "screens and guides take no turns";
    EXPECT_FALSE(first->visible() || second->visible());

    popups.removePopup(turnOver);
    EXPECT_TRUE(arrow->visible()) << "the modal layer stands above the default one";
    EXPECT_FALSE(first->visible() || second->visible());
    EXPECT_TRUE(popups.isTakingTurns());
    // A second modal popup takes the slot from the arrow, which must leave the queue along with
    // the layer.
    modal(false);
    EXPECT_FALSE(arrow->isOnLayer());
    EXPECT_TRUE(arrow->visible()) << "a replaced modal popup is forgotten and shows when placed again";
    popups.removeAllPopups();
    EXPECT_FALSE(popups.isTakingTurns());

    // Layer and size are equal here, so nothing but the order of arrival can decide between the
    // two.
    const auto early = popups.createPopup<Tip>(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER);
    const auto late = popups.createPopup<Tip>(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER);
    EXPECT_TRUE(early->visible());
    EXPECT_FALSE(late->visible()) << "one queue, in the order of arrival";
    popups.removePopup(early);
    EXPECT_TRUE(late->visible());
}

TEST_F(PopupLayoutManagerTest, ANonModalPopupTakesOnlyItsOwnOverlayAway)
{
    modal(true);
    // A popup that is not modal gets its own overlay next to it on the same layer, hence the two
    // children below on layer 14, the place of POPUP_LAYER_6.
    const auto dimming =
        popups.createPopup(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER, true, false, Manager::POPUP_LAYER_6);
    ASSERT_TRUE(dimming->overlay());
    const auto& layer = layerAt(14);
    ASSERT_EQ(layer.childCount(), 2);
    EXPECT_EQ(layer.children()[0], dimming->overlay()->content()) << "the overlay lies under its popup";

    popups.removePopup(dimming);
    EXPECT_EQ(layer.childCount(), 0);
    EXPECT_TRUE(sharedOverlayShown()) << "the modal popup still dims the screen";
    // Removing the popup a second time finds no overlay of its own and must not fall back on the
    // shared one.
    popups.removePopup(dimming);
    EXPECT_TRUE(sharedOverlayShown());
}

TEST_F(PopupLayoutManagerTest, PlacesAPopupAgainAsOftenAsItIsCentred)
{
    const auto popup =
        popups.createPopup(nullptr, part(100, 50), Manager::ALIGN_CENTER_CENTER, false, false, Manager::POPUP_LAYER_7);
    EXPECT_EQ(layerOf(*popup), 15);
    // No layer is passed, so the popup moves from layer 15 to the default one. It is now listed
    // twice, once from createPopup and once from here.
    popups.centerPopup(nullptr, popup, Manager::ALIGN_TOP_CENTER);
    EXPECT_EQ(layerOf(*popup), 10) << "the default layer";

    // One removal takes the popup off its layer but strikes out just one of its two entries.
    popups.removePopup(popup);
    EXPECT_FALSE(popup->isOnLayer());
    popup->setPosition({0, 0});
    popups.handleFullScreen();
    // The remaining entry asks for the top centre: (1024 - 100) / 2 = 462, and y is 0.
    EXPECT_EQ(popup->position(), (runtime::Point{462, 0})) << "the second entry is aligned still";
    popups.removeAllPopups();
    popup->setPosition({0, 0});
    popups.handleNormalScreen();
    // The sweep has dropped the remaining entry too, so the screen change leaves the position as
    // it was set.
    EXPECT_EQ(popup->position(), (runtime::Point{0, 0}));
}

TEST_F(PopupLayoutManagerTest, AlignsOnTheAnchorWithWholeOffsets)
{
    const auto anchor = part(200, 100, "anchor");
    layers->addComponent("foreground", anchor.get());
    anchor->setPosition({300, 200});
    // A view wrapped round the same component must work as an anchor just as the component itself
    // does.
    auto anchorView = std::make_shared<View>();
    anchorView->initialize(anchor);

    struct Case {
        runtime::Object* anchor;
        const char* align;
        double offset;
        runtime::Point expected;
    };
    // Without an anchor the design is used: (1024 - 100) / 2 = 462 and (768 - 50) / 2 = 359.
    // Centred on the anchor, x is 300 + (200 - 100) / 2 = 350, plus 10 from the offset 10.7. For
    // the top right, x is 300 + 200 - 100 = 400, less 10: the offset -10.7 is cut towards zero,
    // since rounding down would give 389. An unknown alignment leaves the popup at its old 7, 7.
    const Case cases[] = {
        {nullptr, Manager::ALIGN_CENTER_CENTER, 0, {462, 359}},
        {anchor.get(), Manager::ALIGN_CENTER_CENTER, 10.7, {360, 235}},
        {anchorView.get(), Manager::ALIGN_TOP_RIGHT, -10.7, {390, 190}},
        {anchorView.get(), Manager::ALIGN_TOP_CENTER, 0, {350, 200}},
        {anchor.get(), "alignbottomleft", 0, {7, 7}},
    };
    for (const auto& [on, align, offset, expected] : cases) {
        auto container = part(100, 50);
        container->setPosition({7, 7});
        const auto popup =
            popups.createPopup(on, container, align, false, false, Manager::POPUP_LAYER_3, offset, offset);
        EXPECT_EQ(popup->position(), expected) << align << " " << offset;
    }
}

TEST_F(PopupLayoutManagerTest, OverlaysCoverTheWholeWindowOfAnyShape)
{
    struct Case {
        int stageWidth;
        int stageHeight;
        runtime::Rect expected;
    };
    // The design is scaled to fit the window and the overlay must reach past it into the bands. At
    // 2000 by 768 the scale is 1 and the spare width is 2000 - 1024 = 976, so 488 lies on each
    // side. At 1024 by 1000 the spare height is 232, so the overlay starts at -116. A window of
    // 640 by 480 has the shape of the design and leaves no bands.
    const Case cases[] = {
        {640, 480, {0, 0, 1024, 768}},
        {2000, 768, {-488, 0, 2000, 768}},
        // Scaled up by 1.875, with bands of 170.7 units beside the design, rounded outwards.
        {2560, 1440, {-171, 0, 1366, 768}},
        {1024, 1000, {0, -116, 1024, 1000}},
    };
    for (const auto& [width, height, expected] : cases) {
        stage->resize(width, height);
        const auto popup = popups.createPopup(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER, true);
        EXPECT_EQ(onLayers(*popup->overlay()), expected) << width << " by " << height;
        EXPECT_EQ(layerAt(6).children()[0]->boundsIn(*layers), expected) << "the shared overlay lies the same";
    }

    // A popup shown before the window changes shape dims the whole of the new window too.
    const auto popup = popups.createPopup(nullptr, part(100, 100), Manager::ALIGN_CENTER_CENTER, true);
    stage->resize(2000, 768);
    EXPECT_EQ(onLayers(*popup->overlay()), (runtime::Rect{-488, 0, 2000, 768}));
}

TEST_F(PopupLayoutManagerTest, APopupOnAnUnknownLayerIsListedButNotShown)
{
    // A name that matches no layer is no error: the caller still gets a popup, and removing it
    // later works as usual.
    const auto popup =
        popups.createPopup(nullptr, part(10, 10), Manager::ALIGN_CENTER_CENTER, false, false, "popup.layer.9");
    EXPECT_FALSE(popup->isOnLayer());
    popups.removePopup(popup);
    EXPECT_THROW(Manager(*ioc, *layers), std::invalid_argument) << "the layers are named once";
}

// Listens to both announcements and moves the popup to the origin. Its place at the top right
// would be x 924, so any alignment shows as a position other than 0, 0.
struct LayoutManagerTest : testing::ShellFixture {
    LayoutManagerTest()
    {
        layout.setPopupLayoutManager(&popups);
        for (const auto type : {LayoutManager::TO_FULL_SCREEN, LayoutManager::TO_NORMAL_SCREEN})
            layout.addListener(type, stage.get(), [this](runtime::Event& event) {
                // The suffix marks an announcement that came after the popups were aligned. The
                // tests expect the bare names, which proves that listeners hear of a layout first.
                seen.push_back(event.type() + (popup->position() == runtime::Point{} ? "" : " aligned"));
            });
        popup->setPosition({0, 0});
    }

    void paint() { runtime::Node::broadcast(runtime::Event::BEFORE_PAINT); }

    Manager popups{*ioc, *layers};
    LayoutManager layout;
    // Its initializer calls createPopup, so this member has to stay declared after popups.
    std::shared_ptr<Popup> popup = popups.createPopup(nullptr, part(100, 100), Manager::ALIGN_TOP_RIGHT);
};

TEST_F(LayoutManagerTest, AnnouncesEachLayoutOnceInEffectBeforeAligningThePopups)
{
    EXPECT_EQ(layout.normalScreenRatio(), 1024.0 / 768);
    // In the normal screen a fresh manager has nothing to announce. Once in full screen, the same
    // call repeats "tofullscreen" but leaves the popup at the origin.
    layout.layoutIngame();
    EXPECT_THAT(seen, ::testing::IsEmpty());

    layout.changeScreenModeHandler();
    EXPECT_THAT(seen, ::testing::IsEmpty()) << "nothing before the new size is in effect";
    paint();
    ASSERT_THAT(seen, ::testing::ElementsAre("tofullscreen"));
    EXPECT_EQ(vantorix::DisplayConfig::i()->scaleMode(), vantorix::ScaleMode::NO_SCALE);
    EXPECT_NE(popup->position(), (runtime::Point{0, 0}));

    popup->setPosition({0, 0});
    layout.layoutIngame();
    EXPECT_THAT(seen, ::testing::ElementsAre("tofullscreen", "tofullscreen")) << "without aligning";

    layout.changeScreenModeHandler();
    paint();
    EXPECT_THAT(seen, ::testing::ElementsAre("tofullscreen", "tofullscreen", "tonormalscreen"));
    EXPECT_EQ(vantorix::DisplayConfig::i()->scaleMode(), vantorix::ScaleMode::SHOW_ALL);
}

TEST_F(LayoutManagerTest, LeavingAFullScreenThatItNeverEnteredChangesNothing)
{
    stage->setFullScreen(true);
    // The stage is already in full screen when this manager is made, so it has not seen the entry
    // and must ignore the exit. The check looks just for "late", as the fixture's own layout
    // writes to the same list.
    LayoutManager late;
    late.addListener(LayoutManager::TO_NORMAL_SCREEN, stage.get(), [this] { seen.push_back("late"); });
    stage->setFullScreen(false);
    paint();
    EXPECT_THAT(seen, ::testing::Not(::testing::Contains("late")));
}

} // namespace
} // namespace game
