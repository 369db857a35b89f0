#include "runtime/display/Bitmap.h"
#include "runtime/paint/Surface.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UIProgressBar.h"
#include "vantorix/ui/components/UIRectangle.h"
#include "vantorix/ui/components/UIShape.h"
#include "vantorix/ui/display/DisplayUILayerManager.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"
#include "vantorix/ui/display/components/DisplayUIImageHolder.h"
#include "vantorix/util/XmlElement.h"

namespace vantorix::testing {
namespace {

/// Keeps each load's callback for the test to complete in any order.
struct HeldLoads : ContentManager {
    // Only records the callbacks, so a load stays unfinished until the test acts. The progress
    // callback is dropped.
    void loadAsset(const std::string&, AssetCallback onComplete, ProgressCallback, ErrorCallback onError) override
    {
        // Both lists grow together, so one index names the same load in `pending` and in
        // `failures`: 0 for the first request, 1 for the second.
        pending.push_back(std::move(onComplete));
        failures.push_back(std::move(onError));
    }
    void complete(std::size_t load, std::shared_ptr<runtime::Surface> picture)
    {
        // The entry stays in the list after it is called, so the numbers of later loads do not
        // shift. `at` throws for a load that was never requested.
        pending.at(load)(std::make_shared<ContentAsset>(std::move(picture)));
    }
    std::vector<AssetCallback> pending;
    std::vector<ErrorCallback> failures;
};

/// An application widget that counts its initialisations.
struct Palette : DisplayUIContainer {
    void initComponent() override
    {
        DisplayUIContainer::initComponent();
        ++initialised;
        // Taken during initialisation, because a test that looks at `content()` afterwards could
        // not tell whether the clip was there in time.
        hadClip = content() != nullptr;
    }
    int initialised = 0;
    bool hadClip = false;
};

struct WidgetsTest : ToolkitFixture {
    // The stage belongs to the base fixture, so it exists before this runs. The destructor below
    // resets the configuration before the base fixture takes the stage down.
    WidgetsTest() { DisplayConfig::init(1024, 768, *stage); }
    ~WidgetsTest() override { DisplayConfig::reset(); }

    // The record is the owner of the new manager, and its `container` member offers the stage
    // under that name.
    std::shared_ptr<UIManager> uiManager()
    {
        auto root = std::make_shared<IOCRecord>(IOCRecord::Members{{"container", stage}});
        return ioc->instantiateObject<UIManager>("UIManager", root.get());
    }
};

TEST_F(WidgetsTest, LayersStackByNameAndFollowTheDisplayMetrics)
{
    const auto ui = uiManager();
    auto& layers = dynamic_cast<DisplayUILayerManager&>(*ui->layerManager());
    const auto popup = ui->factory()->createUIContainer();
    const auto modal = ui->factory()->createUIContainer();
    layers.addLayer("modallayer", 11);

    // The same widget is added twice on purpose: the second call also succeeds, but the layer
    // still holds one child.
    EXPECT_TRUE(layers.addComponent(UILayers::LAYER_POPUP, popup.get()));
    EXPECT_TRUE(layers.addComponent(UILayers::LAYER_POPUP, popup.get()));
    EXPECT_TRUE(layers.addComponent("modallayer", modal.get()));
    EXPECT_EQ(layers.layer("popup")->childCount(), 1);
    EXPECT_EQ(popup->layerManager(), &layers);
    EXPECT_FALSE(layers.addComponent("nowhere", modal.get()));
    // The popup sits in another layer, so removal fails here and must leave it where it is for the
    // next line to succeed.
    EXPECT_FALSE(layers.removeComponent(UILayers::LAYER_OVERLAY, popup.get()));
    EXPECT_TRUE(layers.removeComponent(UILayers::LAYER_POPUP, popup.get()));
    EXPECT_EQ(popup->layerManager(), nullptr);
    // The first case reuses a name that has a layer already. The other two use a free name with an
    // index out of range: 11 was accepted above, while 20 and -1 are refused.
    for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{{"popup", 3}, {"new", 20}, {"new", -1}})
        EXPECT_THROW(layers.addLayer(name, index), std::invalid_argument) << name << index;

    // Twice the width at the same height: the scale is the smaller of 2048 / 1024 and 768 / 768,
    // so 1, and the spare 1024 is split into 512 on each side. The positions are read after a
    // frame and the before-paint event have run.
    stage->resize(2048, 768);
    stage->runFrame();
    runtime::Node::broadcast(runtime::Event::BEFORE_PAINT);
    EXPECT_DOUBLE_EQ(layers.scaleX(), 1);
    EXPECT_DOUBLE_EQ(layers.x(), 512);
    // The popup was taken out of its layer above, so the layer's offset of 512 does not reach it.
    EXPECT_DOUBLE_EQ(popup->globalPosition().x, 0);
}

TEST_F(WidgetsTest, TheFactoryMakesWiredWidgetsOverSymbolsOrBlankClips)
{
    const auto ui = uiManager();
    const auto blank = ui->factory()->createUIContainer();
    EXPECT_EQ(blank->iocManager(), ioc.get());
    EXPECT_EQ(blank->content()->childCount(), 0);
    // Must come before the registration below, after which the same name can be made.
    EXPECT_THROW(ui->factory()->createUIComponent("ColorPalette"), std::runtime_error);

    ioc->classes()
        .add("vantorix.testing.Palette", [] { return std::make_shared<Palette>(); })
        .property("content", &DisplayUIComponent::setContent);
    // The interface name leads to the class registered above, and the `@owner` property is what
    // hands the widget its clip.
    ioc->initWithXML(XmlElement::parse(R"(<data><object interfaceName="ColorPalette"
        className="vantorix.testing.Palette"><property name="content" id="@owner"/></object></data>)"));
    // Knows the one symbol `palette` and gives null for others, which drives the fallback to a
    // blank clip for `missing` below.
    ContentAsset bundle(std::monostate{}, [](const std::string& symbol) -> std::shared_ptr<runtime::Object> {
        return symbol == "palette" ? clip("palette", {}, {square(10, "swatch")}) : nullptr;
    });
    // The test never calls `initComponent` itself, so a count of 1 means that the factory did,
    // exactly once and after the content was set.
    const auto palette = ui->factory()->create<Palette>("ColorPalette", &bundle, "palette");
    EXPECT_EQ(palette->initialised, 1);
    EXPECT_TRUE(palette->hadClip);
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*palette->content()).symbol(), "palette");
    EXPECT_EQ(palette->iocManager(), ioc.get());
    EXPECT_EQ(ui->factory()->createUIImageHolder(&bundle, "missing")->content()->childCount(), 0);
    // The name is registered, but it makes a `Palette`, which is not a `UIShape`, so the typed
    // call throws.
    EXPECT_THROW(ui->factory()->create<UIShape>("ColorPalette"), std::runtime_error);
}

TEST_F(WidgetsTest, AHolderRemembersItsUnscaledSizeAndShowsOnlyTheLatestLoad)
{
    auto art = clip("avatarImageHolder", {}, {square(100)});
    // The scale is set before the holder is made: the square shows 50 wide, yet the holder must
    // report 100. The pixel at (90, 90) would lie outside a picture taken at the shown size.
    art->setScale(0.5, 0.5);
    auto holder = ioc->instantiateObject<DisplayUIImageHolder>("UIImageHolder", art.get());
    holder->initComponent();
    EXPECT_EQ(holder->componentWidth(), 100);
    EXPECT_EQ(holder->bitmapData()->pixel(90, 90), 0xFF336699);

    HeldLoads loads;
    int called = 0;
    // The callbacks add 1 and 10 so that the sum tells which ran: 10 is the newer alone, 11 would
    // be both.
    holder->loadImageFromURL(&loads, "old.png", true, [&](UIImageHolder&) { called += 1; });
    holder->loadImageFromURL(&loads, "new.png", true, [&](UIImageHolder&) { called += 10; });
    const auto newer = std::make_shared<runtime::Surface>(64, 48);
    // The newer load finishes first and the older one after it, so the late result must neither
    // replace the picture nor call back.
    loads.complete(1, newer);
    loads.complete(0, std::make_shared<runtime::Surface>(8, 8));
    EXPECT_EQ(holder->bitmapData(), newer);
    EXPECT_EQ(called, 10);
    EXPECT_FALSE(holder->loading());
    // The new picture is 64 wide but takes the place of the old one: 100 units at the holder's
    // scale of 0.5.
    EXPECT_DOUBLE_EQ(holder->width(), 50);

    auto empty = ioc->instantiateObject<DisplayUIImageHolder>("UIImageHolder", clip("copy", {}).get());
    empty->initComponent();
    // Copying from a holder without a picture leaves the current one in place.
    holder->copyImage(*empty);
    EXPECT_EQ(holder->bitmapData(), newer);
    // The target has no art and so no size to fit, and the picture shows at its own width of 64.
    empty->copyImage(*holder);
    EXPECT_EQ(empty->bitmapData(), newer);
    EXPECT_DOUBLE_EQ(empty->width(), 64);
}

TEST_F(WidgetsTest, AFailedLoadKeepsThePictureAndCallsNothing)
{
    auto holder =
        ioc->instantiateObject<UIImageHolder>("UIImageHolder", clip("roomImageHolder", {}, {square(10)}).get());
    holder->initComponent();
    const auto placeholder = holder->bitmapData();
    HeldLoads loads;
    // The completion callback fails the test if it runs at all, since a failed load must not look
    // like a finished one.
    holder->loadImageFromURL(&loads, "room.png", false, [](UIImageHolder&) { ADD_FAILURE(); });
    EXPECT_TRUE(holder->loading());
    // Plays the content manager's part by hand, reporting the error for the first load.
    loads.failures.at(0)("Cannot read room.png");
    EXPECT_FALSE(holder->loading());
    EXPECT_EQ(holder->bitmapData(), placeholder);
}

TEST_F(WidgetsTest, ANineSliceKeepsItsCornersAtTheirSize)
{
    // A red corner of 10 by 10 over a square of 40, with the slice grid from 10 to 30, so the red
    // fills exactly the top left slice.
    runtime::Graphics corner;
    corner.fill(runtime::Path::rectangle({0, 0, 10, 10}), runtime::Color{0xFF0000});
    auto art = clip("canvasNineSliceBitmap", {}, {square(40), std::make_shared<runtime::Shape>(std::move(corner))});
    art->setSliceGrid(runtime::Rect{10, 10, 20, 20});
    auto frame = ioc->instantiateObject<UIComponent>("NineSliceBitmap", art.get());
    frame->initComponent();
    frame->setSize(200, 100);
    // Sizing twice shows that the slices are replaced and do not pile up, which the child count of
    // 1 then confirms.
    frame->setSize(200, 100);

    EXPECT_EQ(art->childCount(), 1);
    runtime::Surface shown(200, 100);
    shown.draw(*art);
    EXPECT_EQ(shown.pixel(8, 8), 0xFFFF0000);
    // Plain stretching would scale the art by 5 and 2.5 and spread the red over 50 by 25, so this
    // pixel would be red too.
    EXPECT_EQ(shown.pixel(14, 14), 0xFF336699);
    EXPECT_EQ(shown.pixel(195, 95), 0xFF336699);
}

TEST_F(WidgetsTest, ContainersHandTheirLayerManagerDown)
{
    const auto ui = uiManager();
    auto view = screen({clip("panel", {}, {button("okBtn")})});
    // Fetched before the view joins a layer, so the manager has to reach a widget that exists
    // already. The last line looks the button up again through its panel, after joining.
    const auto ok = view->child<UIComponent>("panel.okBtn");
    const auto panel = view->child<UIContainer>("panel");
    ui->layerManager()->addComponent(UILayers::LAYER_FOREGROUND, view.get());
    EXPECT_EQ(ok->layerManager(), ui->layerManager().get());
    EXPECT_EQ(panel->child<UIComponent>("okBtn")->layerManager(), ui->layerManager().get());
}

TEST_F(WidgetsTest, ProgressPicksOneOfAHundredAndOneFrames)
{
    std::vector<std::string> frames(101);
    auto bar = ioc->instantiateObject<UIProgressBar>("UIProgressBar", clip("xpProgressBar", frames).get());
    bar->initComponent();
    // The frame is the whole part of progress times 100, plus 1. In floating point 0.29 * 100
    // falls just short of 29, so it gives 28 + 1 = 29, and 0.999 gives 99 + 1 = 100; rounding
    // would give 30 and 101.
    for (const auto& [progress, frame] :
         std::vector<std::pair<double, int>>{{0, 1}, {0.5, 51}, {0.29, 29}, {0.999, 100}, {1, 101}}) {
        bar->setProgress(progress);
        EXPECT_EQ(dynamic_cast<runtime::Clip&>(*bar->content()).currentFrame(), frame) << progress;
    }
    bar->setProgress(0.5);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
}

TEST_F(WidgetsTest, ShapesAndRectanglesDrawThemselves)
{
    auto block = ioc->instantiateObject<UIRectangle>("UIRectangle");
    // Sizes are cut to whole units, not rounded: 10.7 becomes 10, where rounding would give 11.
    block->setSize(10.7, 5.2);
    block->setColor(0xFF0000);
    EXPECT_DOUBLE_EQ(block->width(), 10);
    EXPECT_DOUBLE_EQ(block->content()->bounds().height, 5);

    auto cursor = ioc->instantiateObject<UIShape>("UIShape");
    // Nothing has been drawn yet, so there is nothing to repeat and the bounds stay empty.
    cursor->redraw();
    EXPECT_TRUE(cursor->content()->bounds().isEmpty());
    cursor->setShapeWidth(16);
    cursor->setShapeHeight(16);
    cursor->setStrokeSize(2);
    cursor->strokeEllipse();
    // Half of the stroke lies outside the ellipse on each side, so a stroke of 2 adds 1 + 1 to the
    // width.
    EXPECT_DOUBLE_EQ(cursor->content()->bounds().width, 16 + 2);
    // A new width alone draws nothing here; `redraw` then repeats the last shape, the stroked
    // ellipse, at the new size: 30 + 2.
    cursor->setShapeWidth(30);
    cursor->redraw();
    EXPECT_DOUBLE_EQ(cursor->content()->bounds().width, 30 + 2);
}

} // namespace
} // namespace vantorix::testing
