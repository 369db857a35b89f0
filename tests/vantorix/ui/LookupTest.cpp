/*
 * Tests how a container finds its parts: which widget a part's name leads to, how dotted paths
 * walk the clips, and what happens when a part is missing or of the wrong kind. Most tests build a
 * small tree with screen() and query it by path. getChildByPath() and optionalChild() return null
 * for a missing part, while child() throws. Wrappers are cached, so repeated lookups give the same
 * object.
 */
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace vantorix::testing {
namespace {

using ::testing::HasSubstr;

struct LookupTest : ToolkitFixture {};

TEST_F(LookupTest, TheNameTableDecidesByOrderAndFirstLetter)
{
    const auto still = clip("art", {});
    // Two frames without labels, against the single frame of still; this alone turns "toolIcon"
    // into a UIMovie.
    const auto animated = clip("art", {"", ""});
    // Several names fit more than one kind: "listLabel" must be a list and "saveToggleBtn" a plain
    // button. The first letter may be of either case, as in "scroller" and "ScrollBar", but
    // "CLOSEBTN" does not match. The node pointers are borrowed from the two clips above.
    const std::vector<std::tuple<std::string, const runtime::Node*, std::string_view>> cases{
        {"closeBtn", still.get(), "UIButton"},
        {"colorTool_toggle", still.get(), "UIToggleButton"},
        {"saveToggleBtn", still.get(), "UIButton"},
        {"listLabel", still.get(), "UIList"},
        {"playersListSize", still.get(), "UIList"},
        {"scroller", still.get(), "UIScroll"},
        {"ScrollBar", still.get(), "UIScroll"},
        {"xpProgressBar", still.get(), "UIProgressBar"},
        {"userName_label", still.get(), "UILabel"},
        {"chatTextInput", still.get(), "UITextInput"},
        {"avatarImageHolder", still.get(), "UIImageHolder"},
        {"ImgHolder", still.get(), "UIContainer"},
        {"bgNineSliceBitmap", still.get(), "NineSliceBitmap"},
        {"CLOSEBTN", still.get(), "UIContainer"},
        {"toolIcon", animated.get(), "UIMovie"},
        {"toolIcon", still.get(), "UIContainer"},
    };
    for (const auto& [name, node, kind] : cases)
        EXPECT_EQ(DisplayUIContainer::interfaceFor(name, *node), kind) << name;
}

TEST_F(LookupTest, PathsWalkInstanceNamesAndMissOnAnyGap)
{
    auto view = screen({clip("shop", {}, {button("buyBtn", {field("100")}), clip("icon", {"a", "b"})})});

    // The requested type decides here, not the name: a part called "buyBtn" is wrapped as a label.
    const auto price = view->child<UILabel>("shop.buyBtn");
    EXPECT_EQ(price->content()->name(), "buyBtn");
    EXPECT_NE(std::dynamic_pointer_cast<UIMovie>(view->getChildByPath("shop.icon")), nullptr);
    // A gap in the middle, an empty path, a trailing dot and an unknown name each give null.
    for (const auto* path : {"shop.nothing.buyBtn", "", "shop.", "nothing"})
        EXPECT_EQ(view->getChildByPath(path), nullptr) << path;
    EXPECT_EQ(view->optionalChild<UIButton>("shop.closeBtn"), nullptr);
}

TEST_F(LookupTest, WrappersAreCachedByInterfaceAndPath)
{
    auto view = screen({button("closeBtn")});

    const auto first = view->getChildByPath("closeBtn");
    EXPECT_EQ(view->getChildByPath("closeBtn"), first);
    EXPECT_NE(std::dynamic_pointer_cast<UIButton>(first), nullptr);
    // Another interface for the same path makes a second wrapper around the same clip.
    const auto other = view->getChildByPath("closeBtn", "UIContainer");
    EXPECT_NE(other, first);
    EXPECT_EQ(other->content(), first->content());
}

TEST_F(LookupTest, AMissingOrWrongPartNamesTheSymbolAndThePath)
{
    auto view = screen({clip("panel", {}, {field()})});

    try {
        view->child<UIButton>("panel.okBtn");
        // Reached when nothing was thrown. The try block is used because the message is checked as
        // well as the type.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // "screen" is the symbol that clip() sets from the root's name.
        EXPECT_THAT(error.what(), HasSubstr(R"("screen")"));
        EXPECT_THAT(error.what(), HasSubstr("panel.okBtn"));
    }
    // This part exists, but it is a text field and cannot serve as a button.
    EXPECT_THROW(view->child<UIButton>("panel.text"), std::runtime_error);
    // The path is right here and the interface name is unknown, which throws instead of giving
    // null.
    EXPECT_THROW(view->getChildByPath("panel", "NoSuchWidget"), std::runtime_error);
}

TEST_F(LookupTest, ChildrenAreAddedAndRemovedByPath)
{
    auto view = screen({clip("holder", {}, {square(5, "a")})});
    auto extra = view->child<UIComponent>("holder");
    auto added = ioc->instantiateObject<UIComponent>("UIComponent", clip("added", {}).get());

    view->addChildAtByPath(*added, 0, "holder");
    const auto& holder = *extra->content();
    // Index 0 puts the new child before "a".
    EXPECT_EQ(holder.children().front()->name(), "added");
    // Indexes outside the children, 5 of 2 and -1, remove nothing and do not throw.
    view->removeChildAtByPath(5, "holder");
    view->removeChildAtByPath(-1, "holder");
    EXPECT_EQ(holder.childCount(), 2);
    view->removeChildByPath(*added, "holder");
    EXPECT_EQ(holder.childCount(), 1);
    // The path becomes the name under which the part is found again, although its clip was built
    // as "added".
    view->addChildWithPath(*added, "later");
    EXPECT_EQ(view->getChildByPath("later", "UIComponent")->content(), added->content());
}

} // namespace
} // namespace vantorix::testing
