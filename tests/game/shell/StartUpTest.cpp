#include "game/Plumaroo.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/shell/ShellFixture.h"
#include "vantorix/util/XmlElement.h"

namespace game {
namespace {

using StartUpTest = testing::ShellFixture;

TEST_F(StartUpTest, AStartThatCannotBuildItsServicesSaysWhyOnTheLoadingView)
{
    const auto plumaroo = std::make_shared<Plumaroo>();
    std::vector<std::string> errors;
    const auto wiring = vantorix::XmlElement::parse(R"(<wiring>
      <object interfaceName="LoadingView" className="game.LoadingViewiPad"/>
      <object interfaceName="ContentManager" className="game.BatchLoaderContentManager"/>
    </wiring>)");
    plumaroo->init(*stage, stage, wiring, true, nullptr, [&](const std::string& text) { errors.push_back(text); });

    EXPECT_THAT(errors, ::testing::ElementsAre("The wiring names no service locator"));
    const auto* view = dynamic_cast<LoadingViewiPad*>(LoadingViewBase::i());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->message(), "The wiring names no service locator");
    EXPECT_EQ(stage->children().back()->name(), "loadingView");
    LoadingViewBase::reset();
}

} // namespace
} // namespace game
