/*
 * Drives an editable field through its stage and checks the text, events and picture that result.
 * The fixture's click gives the field focus before a test begins, so keys reach it and "focusIn"
 * heads the events seen. Changes made by code go straight to the field instead. The last test
 * needs no keys and measures a label of its own.
 */
#include "runtime/text/TextField.h"
#include "runtime/app/Application.h"
#include "runtime/core/Errors.h"
#include "runtime/display/Stage.h"
#include "runtime/paint/Renderer.h"
#include "runtime/paint/Surface.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;

/// A field on a stage, reached by the pointer and the keyboard as the window reaches them.
struct TextFieldTest : testing::Test {
    TextFieldTest()
    {
        field->setEditable(true);
        field->setWidth(200);
        field->setHeight(30);
        stage.addChild(field);
        for (const auto type : {Event::CHANGE, Event::FOCUS_IN, Event::FOCUS_OUT})
            field->addListener(type, field.get(), [this](Event& event) { seen.push_back(event.type()); });
        // The point lies inside the 200 by 30 field, and the listeners are already in place, so
        // this click's focusIn is recorded.
        stage.pointerPress({10, 10});
        stage.pointerRelease({10, 10});
    }
    ~TextFieldTest() override { EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty()); }

    void type(std::string_view text)
    {
        // Widens byte by byte, so the text must be ASCII: a character of several bytes would
        // arrive as several keys.
        for (const char32_t character : std::u32string(text.begin(), text.end()))
            stage.keyDown(Key::Other, std::string(1, static_cast<char>(character)));
    }

    std::string picture()
    {
        // A new renderer for each picture keeps nothing from the one before, so equal bytes mean
        // that the stage looks the same.
        Renderer renderer;
        renderer.resize(200, 30);
        renderer.render(stage);
        return renderer.snapshot()->encodePng();
    }

    Application application{{.offScreen = true}};
    // Refers into `application`, which must stay declared above it.
    Stage& stage = application.stage();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    std::vector<std::string> seen;
};

TEST_F(TextFieldTest, EditsRaiseChangesButCodeDoesNot)
{
    type("ab");
    field->setText("code");
    field->appendText("!");
    stage.keyDown(Key::End);
    stage.keyDown(Key::Backspace);
    stage.setFocus(nullptr);
    EXPECT_EQ(field->text(), "code");
    // The three changes are "a", "b" and Backspace, which takes the "!" off "code!"; setText and
    // appendText add none.
    EXPECT_THAT(seen, ElementsAre("focusIn", "change", "change", "change", "focusOut"));
}

TEST_F(TextFieldTest, TakesOnlyWhatItsRestrictionAllowsAndStaysOnOneLine)
{
    // Each pattern filters the same keys, "a1-b2". A leading ^ turns the set round, an escaped
    // hyphen stands for itself, and an empty pattern lets nothing through, unlike the nullopt
    // below, which lifts the restriction.
    const std::pair<std::string, std::string> cases[] = {
        {"0-9", "12"}, {"^0-9", "a-b"}, {"a-z\\-", "a-b"}, {"^a-z", "1-2"}, {"", ""}};
    for (const auto& [pattern, typed] : cases) {
        field->setText("");
        field->setRestrict(pattern);
        type("a1-b2");
        EXPECT_EQ(field->text(), typed) << pattern;
    }
    field->setRestrict(std::nullopt);
    field->setText("one");
    stage.keyDown(Key::Enter, "\r");
    field->receiveText("\ttwo\n");
    EXPECT_EQ(field->text(), "onetwo");
}

TEST_F(TextFieldTest, CountsCharactersAndPastesWhatWasCopied)
{
    field->setText("né😀x");
    EXPECT_EQ(field->length(), 4);
    // Left puts the caret between the emoji and the x, and Shift+Left then selects the emoji as
    // one character, though UTF-8 spends four bytes on it.
    stage.keyDown(Key::Left);
    stage.keyDown(Key::Left, {}, {.shift = true});
    stage.keyDown(Key::Other, "c", {.control = true});
    stage.keyDown(Key::End);
    stage.keyDown(Key::Other, "v", {.control = true});
    EXPECT_EQ(field->text(), "né😀x😀");
    EXPECT_EQ(field->caret(), 5);
}

TEST_F(TextFieldTest, ShowsWhatAnInputMethodComposesAndTakesOnlyWhatItCommits)
{
    field->setText("ab");
    const std::string plain = picture();
    stage.composeText("ni");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_NE(picture(), plain);
    stage.composeText("");
    EXPECT_EQ(picture(), plain);
    stage.composeText("niho");
    stage.commitText("日本");
    stage.composeText("");
    EXPECT_EQ(field->text(), "ab日本");
    // Neither composing nor clearing the composition counts as a change; the commit is the single
    // one.
    EXPECT_THAT(seen, ElementsAre("focusIn", "change"));
}

TEST_F(TextFieldTest, ScrollsAtOnceAfterAChange)
{
    field->setFlow(TextFlow::Wrapped);
    for (int line = 0; line < 20; ++line)
        field->appendText("line\n");
    EXPECT_GT(field->maxScrollV(), 10);
    field->setScrollV(1000);
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    field->setText("short");
    // Lines count from 1, so a text that fits pulls the scroll back from the far end to 1.
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(TextFieldTest, ShortensANameBeforeTheSentenceAroundIt)
{
    const std::string name(40, 'W');
    const auto label = std::make_shared<TextField>();
    label->setWidth(260);
    label->setHeight(30);
    const auto inTheBox = [&] {
        const Rect text = label->textBounds();
        return text.x >= 0 && text.right() <= label->contentBounds().right() + 0.5;
    };
    struct Case {
        std::string sentence;
        bool cut;
    };
    for (const auto& [sentence, cut] : {Case{" is next to draw", false},
                                        Case{" is next to draw, and after that everyone else draws in turn", true}}) {
        SCOPED_TRACE(sentence);
        label->setText(name + sentence);
        EXPECT_TRUE(label->cut()) << "a line too long ends in an ellipsis";
        // The range covers the name alone; its size in bytes serves as a count of characters
        // because each W is one byte.
        label->setShortenedFirst(0, static_cast<int>(name.size()));
        EXPECT_EQ(label->cut(), cut) << "only the name gives way while the sentence fits";
        EXPECT_TRUE(inTheBox());
    }
    label->setText(name + " is next to draw");
    EXPECT_TRUE(label->cut()) << "a new text forgets the name of the one before";
}

} // namespace
} // namespace runtime
