/*
 * Exercises the guesser's shop bar, where hints are bought and drawings reported. A press goes
 * from the bar through the view to the controller, which sends a hint message to the room or calls
 * the match. The room's answers come back the same way to mark, enable or disable buttons, and
 * reset() opens the bar for a new turn. The remaining tests cover the notice of a sent report and
 * the event that carries a chosen vowel.
 */
#include "game/gameplay/tools/guessing/GuessingToolsController.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "game/gameplay/tools/guessing/VowelHintEvent.h"
#include "game/gameplay/tools/guessing/WarningSentView.h"
#include "game/indications/IndicationsFixture.h"
#include "game/layout/PopupLayoutManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {
namespace {

using support::ValuesMessage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Values = vantorix::MessageValues;

struct GuessingToolsTest : testing::IndicationsFixture {
    GuessingToolsTest()
    {
        bar = services->ui->factory()->createUIContainer(asset.get(), "guessingBar");
        // The bar goes on the stage here because the tests press its buttons there by name.
        services->ui->layerManager()->addComponent(vantorix::UILayers::LAYER_FOREGROUND, bar.get());
        bar->setPosition({270, 680});
        // The view is bound to the bar before the controller receives it, and the controller has
        // its delegate before it starts listening to the room.
        view->initialize(bar);
        tools->setView(view);
        tools->setDelegate(match.get());
        tools->initialize(room);
    }
    ~GuessingToolsTest() override { tools->destroy(); }

    std::shared_ptr<vantorix::UIButton> button(const std::string& path) { return bar->child<vantorix::UIButton>(path); }
    bool markShown(const std::string& path) { return bar->child<vantorix::UIComponent>(path)->visible(); }
    // Hides the fixture's press of the same name, so tests that press a button of a popup must
    // call that one in full.
    void press(const std::string& path) { IndicationsFixture::press("guessingBar", path); }
    // Goes through the vowels in the order of VOWELS, which is why the expectations list them as
    // a, e, i, o, u.
    std::vector<std::string> enabledVowels()
    {
        std::vector<std::string> enabled;
        for (const auto* vowel : GuessingToolsView::VOWELS)
            if (button(std::string("buyVowel.vowel_") + vowel)->enabled())
                enabled.emplace_back(vowel);
        return enabled;
    }

    std::shared_ptr<vantorix::UIContainer> bar;
    std::shared_ptr<GuessingToolsView> view = std::make_shared<GuessingToolsView>();
    std::shared_ptr<GuessingToolsController> tools = std::make_shared<GuessingToolsController>();
};

TEST_F(GuessingToolsTest, EachPowerUpAsksTheServerOnceAndWaitsForItsAnswer)
{
    press("wordHint.buyBtn");
    press("wordHint.buyBtn");
    press("wordLength.buyBtn");
    press("revealLetter.buyBtn");
    press("buyVowel.vowel_a");
    press("buyVowel.vowel_a");

    // Six presses give four messages, because a button is disabled by its first press, before the
    // server has answered.
    ASSERT_EQ(room->sent.size(), 4U) << "a disabled button sends nothing";
    EXPECT_EQ(room->sent[0].values(), (Values{"HintPhrase", ""}));
    EXPECT_EQ(room->sent[1].values(), (Values{"HintNumberOfLetters"}));
    EXPECT_EQ(room->sent[2].values(), (Values{"HintLetter"}));
    // A vowel hint names its vowel; the name of the button alone would not tell the server which
    // one is meant.
    EXPECT_EQ(room->sent[3].values(), (Values{"HintVowel", "a"}));
    EXPECT_EQ(room->sent[3].type(), "hint");
    EXPECT_THAT(enabledVowels(), ElementsAre("e", "i", "o", "u"));

    // The answer brings a capital A and still finds the button of the small one. A vowel that is
    // not in the word counts as bought all the same.
    room->receive("hintVowelNotFound", "A", 40, "-1");
    EXPECT_TRUE(markShown("buyVowel.bought_a"));
}

TEST_F(GuessingToolsTest, AnAnswerMarksWhatWasBoughtWhoeverPaid)
{
    // No button was pressed in this test: the answers alone mark the goods.
    room->receive("hintPhrase", "it shines", 10, "4");
    room->receive("hintVowel", "E", "1", 10, "4");
    // There is no button for y, so this answer must change nothing.
    room->receive("hintVowel", "y", "2", 10, "4");

    EXPECT_TRUE(markShown("wordHint.checkMark"));
    // The check mark takes the place of the buy button, which is hidden and not merely disabled.
    EXPECT_FALSE(button("wordHint.buyBtn")->visible());
    EXPECT_TRUE(markShown("buyVowel.bought_e"));
    EXPECT_FALSE(markShown("wordLength.checkMark"));
    EXPECT_THAT(enabledVowels(), ElementsAre("a", "i", "o", "u"));
}

TEST_F(GuessingToolsTest, NoMoneyGivesBackOnlyTheButtonItNames)
{
    press("buyVowel.vowel_e");
    press("buyVowel.vowel_o");
    press("wordLength.buyBtn");

    // Without values the message names no button, so all three stay disabled.
    room->receive(ValuesMessage("noMoney"));
    EXPECT_THAT(enabledVowels(), ElementsAre("a", "i", "u"));
    room->receive("noMoney", "HintVowel", "e");
    // Neither the unknown vowel q nor addTime belongs to a button of this bar, and both are passed
    // over. The vowel o stays disabled, since no answer has named it.
    room->receive("noMoney", "HintVowel", "q");
    room->receive("noMoney", "addTime", "");
    EXPECT_THAT(enabledVowels(), ElementsAre("a", "e", "i", "u"));
    EXPECT_FALSE(button("wordLength.buyBtn")->enabled());
    room->receive("noMoney", "HintNumberOfLetters", "");
    EXPECT_TRUE(button("wordLength.buyBtn")->enabled());
}

TEST_F(GuessingToolsTest, ACorrectGuessClosesTheShopUntilTheNextTurn)
{
    // One hint is bought before the guess, to show that closing the shop keeps its check mark.
    room->receive("hintLetter", "l", 10, "-1");
    room->receive("correct", 10, 150, 3, 80, 40, 2, "lighthouse", false);

    for (const auto* path : {"wordHint.buyBtn", "wordLength.buyBtn", "revealLetter.buyBtn"})
        EXPECT_FALSE(button(path)->enabled()) << path;
    EXPECT_THAT(enabledVowels(), IsEmpty());
    EXPECT_TRUE(markShown("revealLetter.checkMark"));

    // A reset undoes both states: the buttons that were disabled by the guess, and the purchase
    // whose mark had replaced its button.
    tools->reset();
    for (const auto* path : {"wordHint.buyBtn", "wordLength.buyBtn", "revealLetter.buyBtn", "warnBtn"})
        EXPECT_TRUE(button(path)->enabled() && button(path)->visible()) << path;
    EXPECT_THAT(enabledVowels(), ElementsAre("a", "e", "i", "o", "u"));
    EXPECT_FALSE(markShown("revealLetter.checkMark"));
}

TEST_F(GuessingToolsTest, TheWelcomeGivesThePricesInPlainDecimals)
{
    // The prices are read from the fifth, seventh, eighth and ninth values. 12500 is shown without
    // a separator, unlike the amounts in the wallet.
    room->receive("welcome", false, false, 2.0, 0, 12500, 150, 60, 40, 80, 200, 300);
    EXPECT_EQ(bar->child<vantorix::UILabel>("wordHint.buyBtn.pwrCost_label")->text(), "12500");
    EXPECT_EQ(bar->child<vantorix::UILabel>("wordLength.buyBtn.pwrCost_label")->text(), "60");
    EXPECT_EQ(bar->child<vantorix::UILabel>("revealLetter.buyBtn.pwrCost_label")->text(), "40");
    EXPECT_EQ(bar->child<vantorix::UILabel>("buyVowel.vowelPrice_label")->text(), "80");
}

TEST_F(GuessingToolsTest, AWordThatNobodyGuessedOpensOneAdviceAndTheGlow)
{
    room->receive("nobodyGuess");
    // The second message finds the advice open and must not add another.
    room->receive("nobodyGuess");
    EXPECT_EQ(countShown("Tutorial_3"), 1);
    EXPECT_TRUE(bar->child<vantorix::UIComponent>("glow_tutorial")->visible());

    // Closing the advice also puts out the glow on the bar.
    IndicationsFixture::press("Tutorial_3", "closeBtn");
    EXPECT_FALSE(shown("Tutorial_3"));
    EXPECT_FALSE(bar->child<vantorix::UIComponent>("glow_tutorial")->visible());
}

TEST_F(GuessingToolsTest, AReportGoesToTheMatchOncePerTurn)
{
    press("warnBtn");
    // The second press has no effect; the button works again after reset().
    press("warnBtn");
    EXPECT_THAT(match->calls, ElementsAre("sendReport"));
    tools->reset();
    press("warnBtn");
    EXPECT_THAT(match->calls, ElementsAre("sendReport", "sendReport"));
}

TEST_F(GuessingToolsTest, TheReportSentNoticeGoesOnThePress)
{
    auto* popups = PopupLayoutManager::instance();
    const auto notice = popups->createPopup<WarningSentView>(
        nullptr, services->ui->factory()->createUIContainer(asset.get(), "warningSent"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, false, true);
    int continued = 0;
    // The listener holds a reference to the local counter, so the notice has to be destroyed
    // before the test ends.
    notice->addListener(WarningSentView::CONTINUEEVENT, notice.get(), [&] { ++continued; });
    IndicationsFixture::press("warningSent", "continueBtn", false);
    EXPECT_EQ(continued, 1);
    popups->removePopup(notice);
    notice->destroy();
}

TEST(VowelHintEventTest, ACopyKeepsTheVowelAndTheTextNamesEveryField)
{
    const VowelHintEvent bought(VowelHintEvent::VOWEL_SELECTED, "o", VowelHintEvent::VOWEL_O);
    const VowelHintEvent copy = bought.clone();
    // Compared as tuples, so a single check covers the type, the vowel and its id.
    EXPECT_EQ(std::make_tuple(copy.type(), copy.vowel(), copy.vowelId()),
              std::make_tuple(bought.type(), bought.vowel(), bought.vowelId()));
    // VOWEL_O prints as 3, the place of o among the five vowels counted from 0.
    EXPECT_EQ(copy.toString(), R"([VowelHintEvent type="vowelSelected" vowel="o" vowelId=3])");
}

} // namespace
} // namespace game
