/*
 * Checks how bundle XML becomes clips: a text is parsed, a symbol is instantiated, and the
 * resulting tree is examined by dotted paths, frame labels, positions and drawn pixels. Some tests
 * use the bundle built into the program and so check the shipped artwork, while others parse a
 * small document of their own to pin down one rule. Tests of animation move time on by calling
 * Clip::advanceAll once per frame. Faults are collected by errorOf, which turns a BundleError into
 * its text.
 */
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/paint/Surface.h"
#include "runtime/text/TextField.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace runtime {
namespace {

using testing::HasSubstr;

// Follows a dotted path one name at a time: "listScroll.scrollBar" finds listScroll under the root
// and then scrollBar inside it. A name that is not found gives null.
std::shared_ptr<Node> at(const Container& root, std::string_view path)
{
    std::shared_ptr<Node> node;
    const Container* from = &root;
    for (std::size_t begin = 0; from; begin = path.find('.', begin) + 1) {
        // At the last name find returns npos, and npos less begin is still more than what remains,
        // so substr takes the rest of the path.
        node = from->childNamed(path.substr(begin, path.find('.', begin) - begin));
        from = node ? node->asContainer() : nullptr;
        // Has to leave before the loop steps on: npos + 1 is 0, and the walk would start again at
        // the first name.
        if (path.find('.', begin) == std::string_view::npos)
            break;
    }
    return node;
}

// Null both when nothing is there and when the node is no Clip, so callers assert the result
// before using it.
std::shared_ptr<Clip> clipAt(const Container& root, std::string_view path)
{
    return std::dynamic_pointer_cast<Clip>(at(root, path));
}

// Covers both steps, since some faults are found on parsing and others only when the symbol is
// made. The fixed text for success makes a missing fault show up as a readable mismatch.
std::string errorOf(const std::string& text)
{
    try {
        Bundle::parse(text, "broken.xml").instantiate("broken");
    } catch (const BundleError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Bundle, EveryShippedSymbolComesOutAsANamedClip)
{
    const auto& bundle = Bundle::embedded();
    const auto names = bundle.symbolNames();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const auto clip = bundle.instantiate(name);
        EXPECT_EQ(clip->symbol(), name);
        const Rect bounds = clip->bounds();
        EXPECT_FALSE(bounds.isEmpty()) << name;
        // Pictures of symbols are taken from their origin, so art to the left or above it would be lost.
        EXPECT_GT(bounds.x, -0.01) << name;
        EXPECT_GT(bounds.y, -0.01) << name;
    }
}

TEST(Bundle, ButtonsHaveTheirStatesAndKeepTheirTextAcrossThem)
{
    const auto row = Bundle::embedded().instantiate("kitRow");
    const auto button = clipAt(*row, "collectBtn");
    ASSERT_TRUE(button);
    for (const auto* label : {"normal", "down", "over", "disabled"})
        EXPECT_TRUE(button->hasLabel(label)) << label;
    EXPECT_FALSE(button->playing());
    const auto text = std::dynamic_pointer_cast<TextField>(at(*button, "text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Collect");
    // Size and height of the text are noted in the normal state, before the first change, as the
    // measure for the other states.
    const Rect normal = button->bounds();
    const double up = text->y();
    button->gotoAndStop("down");
    // The same object and not just an equal one, so a text set by the program stays when the state
    // changes.
    EXPECT_EQ(at(*button, "text"), text);
    EXPECT_GT(text->y(), up) << "the face sinks onto its shadow";
    button->gotoAndStop("disabled");
    EXPECT_EQ(button->bounds(), normal) << "a state never changes the button's size";
    EXPECT_LT(text->alpha(), 1);
    button->gotoAndStop("over");
    // Coming from "disabled", the button must undo both the shift and the fading.
    EXPECT_EQ(text->y(), up);
    EXPECT_EQ(text->alpha(), 1);
}

TEST(Bundle, AButtonsPictogramStandsBeforeItsTextOrAfterIt)
{
    const auto arrows = Bundle::parse(R"(<bundle><symbol name="arrows">
        <button name="before" w="164" h="52" tone="paper" icon="next" text="Next room"/>
        <button name="after" y="60" w="164" h="52" tone="paper" icon="next" iconSide="right" text="Next room"/>
        </symbol></bundle>)",
                                      "arrows.xml")
                            .instantiate("arrows");
    const auto before = std::dynamic_pointer_cast<TextField>(at(*arrows, "before.text"));
    const auto after = std::dynamic_pointer_cast<TextField>(at(*arrows, "after.text"));
    ASSERT_TRUE(before && after);
    // Both buttons are 164 wide. The first text starts beyond 30, clear of the pictogram; the
    // second starts near the left edge and ends before 134.
    EXPECT_GT(before->x(), 30) << "the text starts after the pictogram";
    EXPECT_LT(after->x(), 15);
    EXPECT_LT(after->x() + after->width(), 164 - 30) << "the text ends before the pictogram";
}

TEST(Bundle, TogglesAddTheirSelectedStates)
{
    // The row that holds the toggle is gone after this statement. The shared pointer keeps the
    // toggle itself alive.
    const auto toggle = clipAt(*Bundle::embedded().instantiate("kitToggle"), "penToggle");
    ASSERT_TRUE(toggle);
    // The four states, once for selected and once for off.
    EXPECT_EQ(toggle->totalFrames(), 8);
    for (const auto* label : {"normal", "down", "over", "disabled", "normalOff", "downOff", "overOff", "disabledOff"})
        EXPECT_TRUE(toggle->hasLabel(label)) << label;
}

TEST(Bundle, AButtonOffWhileItsScreenShowsStandsChosenRatherThanGreyed)
{
    const auto bar = Bundle::parse(R"(<bundle><symbol name="bar">
        <button name="plain" w="46" h="50" tone="sky"/>
        <button name="home" x="60" w="46" h="50" tone="sky" chosen="#FFC83D"/>
        </symbol></bundle>)",
                                   "bar.xml")
                         .instantiate("bar");
    // Both are put in the same state, so the chosen attribute is all that can make their faces
    // differ.
    for (const auto* name : {"plain", "home"})
        clipAt(*bar, name)->gotoAndStop("disabled");
    Surface picture(110, 50);
    picture.draw(*bar);
    // Inside the outline, halfway down the face.
    EXPECT_EQ(picture.pixel(60 + 5, 23) & 0xFFFFFF, 0xFFC83Du);
    EXPECT_NE(picture.pixel(5, 23) & 0xFFFFFF, 0xFFC83Du);
    EXPECT_NE(picture.pixel(5, 23) & 0xFFFFFF, 0x5CC2FFu) << "a plain button greys when off";
}

TEST(Bundle, KitPiecesCarryThePartsThatTheToolkitLooksFor)
{
    const auto& bundle = Bundle::embedded();
    const auto scroll = bundle.instantiate("kitScroll");
    const auto track = clipAt(*scroll, "listScroll.scrollBar");
    ASSERT_TRUE(track);
    // A slice grid is what lets the track stretch without distorting its ends.
    ASSERT_TRUE(track->sliceGrid());
    EXPECT_EQ(track->childCount(), 1) << "a nine-slice symbol holds exactly its artwork";
    EXPECT_TRUE(clipAt(*scroll, "listScroll.scroller")->hasLabel("over"));
    EXPECT_EQ(clipAt(*bundle.instantiate("kitProgressBar"), "xpProgressBar")->totalFrames(), 101);
    const auto input =
        std::dynamic_pointer_cast<TextField>(at(*bundle.instantiate("kitTextInput"), "guessTextInput.text"));
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->editable());
    EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(at(*bundle.instantiate("kitPanel"), "friendsLabel.text")));
}

TEST(Bundle, FramesLabelsStopsAndKeysComeFromTheText)
{
    // The symbol has 6 frames and stops on frame 4. The rectangle exists on frames 3 to 6 and
    // moves between its keys on 3 and 5.
    const auto bundle = Bundle::parse(R"(<bundle>
      <symbol name="blink" frames="6">
        <frame n="1" label="start"/>
        <frame n="4" label="shown" stop="true"/>
        <rect name="light" w="10" h="10" fill="gold" frames="3-6">
          <key frame="3" x="0" alpha="0"/>
          <key frame="5" x="20" alpha="1" ease="in"/>
        </rect>
        <use name="inner" symbol="kitToggle" x="40"/>
      </symbol>
    </bundle>)",
                                      "blink.xml");
    const auto clip = bundle.instantiate("blink");
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_TRUE(clip->playing());
    // Frame 1 lies outside the rectangle's frames, so there is no such child yet.
    EXPECT_FALSE(at(*clip, "light"));
    EXPECT_EQ(at(*clip, "inner.penToggle"), at(*clip, "inner.penToggle")) << "a child symbol keeps its names";
    ASSERT_TRUE(at(*clip, "inner.penToggle"));
    // Three steps lead from frame 1 to frame 4, where the stop takes effect.
    for (int frame = 1; frame < 4; ++frame)
        Clip::advanceAll();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->playing());
    const auto light = at(*clip, "light");
    ASSERT_TRUE(light);
    // Frame 4 is halfway from key 3 to key 5. Easing in squares the half to 0.25, which gives x =
    // 0.25 * 20 = 5 and alpha 0.25.
    EXPECT_DOUBLE_EQ(light->x(), 5) << "eased in: a quarter of the way at half the time";
    EXPECT_DOUBLE_EQ(light->alpha(), 0.25);
    // A parsed bundle also finds the built-in symbols, which is how the use of kitToggle above
    // resolves, but it lists only its own names.
    EXPECT_TRUE(bundle.contains("kitToggle"));
    EXPECT_EQ(bundle.symbolNames(), std::vector<std::string>{"blink"});
}

TEST(Bundle, ASpringingSymbolRestsOnItsFirstFrameAndSpringsBackToIt)
{
    const auto dialog = Bundle::embedded().instantiate("kitDialog");
    const auto button = at(*dialog, "easyBtn");
    const Point rest = button->position();
    EXPECT_FALSE(dialog->playing());
    dialog->gotoAndPlay("spring");
    // The jump alone already applies the first frame of the spring, before any advance.
    EXPECT_LT(button->scaleX(), 1);
    EXPECT_NE(button->position(), rest);
    // More steps than the spring needs, so it must have stopped by itself. It ends on frame 9,
    // where the button has the same place and scale as at rest.
    for (int frame = 0; frame < 20; ++frame)
        Clip::advanceAll();
    EXPECT_FALSE(dialog->playing());
    EXPECT_EQ(dialog->currentFrame(), 9);
    EXPECT_EQ(button->position(), rest);
    EXPECT_EQ(button->scaleX(), 1);
}

TEST(Bundle, ASpringingSymbolReadsItsPicturesOnlyWhenItIsFirstMade)
{
    // The build bakes pictures from documents that read the shipped bundles, before those pictures exist.
    const std::string text = "<bundle><symbol name=\"broken\" intro=\"spring\">"
                             "<bitmap src=\"content/nowhere.png\"/></symbol></bundle>";
    const auto bundle = Bundle::parse(text, "broken.xml");
    // Parsing and looking up the name succeed though the picture does not exist; the error comes
    // only from instantiate.
    EXPECT_TRUE(bundle.contains("broken"));
    EXPECT_THAT(errorOf(text), HasSubstr("picture \"content/nowhere.png\": it cannot be read"));
}

TEST(Bundle, ScatteredGrainIsTheSameEachTimeAndStaysInsideItsEllipse)
{
    // Parses, draws and reads back all 1600 pixels, row by row from the top left, so front() is
    // the corner at 0, 0. Each call starts from a new bundle, so equal results come from the seed
    // and not from a clip being shared.
    const auto grain = [](int seed) {
        const auto bundle = Bundle::parse(fmt::format(R"(<bundle><symbol name="grain">
            <scatter w="40" h="40" count="400" size="3" seed="{}" fill="#000000"/></symbol></bundle>)",
                                                      seed),
                                          "grain.xml");
        Surface picture(40, 40);
        picture.draw(*bundle.instantiate("grain"));
        std::vector<Argb> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pixels.push_back(picture.pixel(x, y));
        return pixels;
    };
    const auto first = grain(1);
    EXPECT_EQ(grain(1), first);
    EXPECT_NE(grain(2), first);
    EXPECT_EQ(first.front(), 0u) << "the corners lie outside the ellipse";
    // The top byte is alpha: more than a quarter of the pixels must have been touched, so the
    // grain is not simply missing.
    EXPECT_GT(std::ranges::count_if(first, [](Argb pixel) { return pixel >> 24 != 0; }), 400);
}

TEST(Bundle, FaultsNameTheFileTheLineAndTheSymbol)
{
    const struct {
        const char* text;
        const char* says;
    } cases[]{
        {"<bundle>\n<symbol name=\"broken\">\n<rect w=\"1\" h=\"1\" fill=\"ink\">\n</symbol></bundle>",
         "broken.xml:4: symbol \"broken\""},
        {"<bundle>\n<symbol name=\"broken\">\n<blob/></symbol></bundle>", "broken.xml:3: symbol \"broken\": <blob>"},
        {"<bundle>\n<symbol name=\"broken\">\n<rect w=\"1\" h=\"1\" fill=\"ink\" colour=\"x\"/></symbol></bundle>",
         "broken.xml:3: symbol \"broken\": <rect> has no attribute \"colour\""},
        {"<bundle><symbol name=\"broken\">\n<rect w=\"wide\" h=\"1\" fill=\"ink\"/></symbol></bundle>",
         "broken.xml:2: symbol \"broken\": \"w\" of <rect> is \"wide\""},
        {"<bundle><symbol name=\"broken\">\n<button w=\"9\" h=\"9\" tone=\"mauve\"/></symbol></bundle>",
         "broken.xml:2: symbol \"broken\": \"tone\" of <button>: the theme has no colour \"mauve\""},
        {"<bundle><symbol name=\"broken\">\n\n<use symbol=\"nowhere\"/></symbol></bundle>",
         "broken.xml:3: symbol \"broken\": there is no symbol \"nowhere\""},
        {"<bundle><symbol name=\"broken\"><group><use symbol=\"broken\"/></group></symbol></bundle>",
         "broken.xml:1: symbol \"broken\": it shows itself"},
        {"<bundle>\n<symbol name=\"broken\"/>\n<symbol name=\"broken\"/></bundle>",
         "broken.xml:3: symbol \"broken\": the name is taken by broken.xml:2"},
        {"<bundle><symbol name=\"kitToggle\"/></bundle>", "symbol \"kitToggle\": the name is taken by"},
        {"<bundle><symbol name=\"broken\"><rect w=\"1\" h=\"1\"/></symbol></bundle>", "needs a fill or a stroke"},
        {"<bundle><symbol name=\"broken\"><rect w=\"1\" h=\"1\" fill=\"ink\" frames=\"1 3-2\"/></symbol></bundle>",
         "\"frames\" of <rect> holds \"3-2\""},
        {"<bundle><symbol name=\"broken\"><rect w=\"1\" h=\"1\" fill=\"ink\" frames=\"2-4x\"/></symbol></bundle>",
         "\"frames\" of <rect> holds \"2-4x\""},
        {"<bundle><symbol name=\"broken\"><bitmap src=\"../secret.png\"/></symbol></bundle>",
         "not a path inside the share folder"},
        {"<bundle><symbol name=\"broken\">\n<bitmap src=\"content/nowhere.png\"/></symbol></bundle>",
         "broken.xml:2: symbol \"broken\": picture \"content/nowhere.png\": it cannot be read"},
        {"<bundle><symbol name=\"broken\" frames=\"0\"/></bundle>", "is a whole number from 1"},
        {"<bundle><symbol name=\"broken\"><frame n=\"1e12\"/></symbol></bundle>", "\"n\" of <frame> is 1e12"},
        {"<bundle><symbol name=\"other\"/></bundle>", "broken.xml: symbol \"broken\": there is no such symbol"},
        {"<scene/>", "broken.xml:1: symbol \"\": the document is a <scene>"},
    };
    // The text is printed on failure, as the cases have no names.
    for (const auto& [text, says] : cases)
        EXPECT_THAT(errorOf(text), HasSubstr(says)) << text;
}

} // namespace
} // namespace runtime
