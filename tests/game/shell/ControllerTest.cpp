/*
 * Checks the life cycle of room controllers: how destroy passes down to children and the view, and
 * how message handlers follow the room a controller is bound to. Counting subclasses record each
 * destroy and each "turn" message, so every step can be checked by a number. Handlers belong to
 * the current room only, so they have to be added after binding and again after each new binding.
 */
#include "game/mvc/RoomBaseController.h"
#include "game/mvc/View.h"
#include "support/LoopbackRoom.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;

/// Counts what is done to it.
struct Counted : RoomBaseController {
    void bind(std::shared_ptr<vantorix::Room> room) { initRoom(std::move(room)); }
    void onTurn(const vantorix::MultiplayerMessage&) { ++turns; }
    void destroy() override
    {
        ++destroyed;
        RoomBaseController::destroy();
    }

    int turns = 0;
    int destroyed = 0;
};

struct CountedView : View {
    void destroy() override
    {
        ++destroyed;
        View::destroy();
    }
    int destroyed = 0;
};

TEST(ControllerTest, DestroysEachChildOnceAndThenItsViewAndCanBeUsedAgain)
{
    Counted parent;
    const auto child = std::make_shared<Counted>();
    const auto view = std::make_shared<CountedView>();
    parent.addChildController(child);
    // Adding the same child twice keeps one entry, so it is destroyed once.
    parent.addChildController(child);
    parent.setView(view);
    EXPECT_EQ(parent.childControllers().size(), 1u);

    parent.destroy();
    // The first destroy lets go of the child and the view, so this one does not reach them and
    // both counts stay at 1.
    parent.destroy();
    EXPECT_EQ(child->destroyed, 1);
    EXPECT_EQ(view->destroyed, 1);
    EXPECT_EQ(parent.view(), nullptr);
    EXPECT_FALSE(view->visible()) << "a view without a container";
    parent.addChildController(child);
    EXPECT_EQ(parent.childControllers().size(), 1u);
}

TEST(ControllerTest, TakesItsHandlersOffTheRoomWhenBoundAgainOrDestroyed)
{
    const auto first = std::make_shared<support::LoopbackRoom>();
    const auto second = std::make_shared<support::LoopbackRoom>();
    Counted controller;
    controller.send("early");
    // There is no room yet, so this handler is dropped. Were it kept for later, the first message
    // would count 3 turns and not 2.
    controller.addMessageHandler("turn", &controller, &Counted::onTurn);
    EXPECT_EQ(controller.createMessage("early"), nullptr) << "without a room nothing is sent or kept";

    controller.bind(first);
    controller.addMessageHandler("turn", &controller, &Counted::onTurn);
    controller.addMessageHandler("turn", &controller, &Counted::onTurn);
    first->receive("turn");
    EXPECT_EQ(controller.turns, 2);
    // Removal takes off one of the two equal registrations, so the next message adds 1 and the
    // count goes from 2 to 3.
    controller.removeMessageHandler("turn", &controller, &Counted::onTurn);
    first->receive("turn");
    EXPECT_EQ(controller.turns, 3);

    // Binding anew takes the handler that is left off the first room. Of the two messages below
    // only the second room's counts, 3 + 1 = 4.
    controller.bind(second);
    controller.addMessageHandler("turn", &controller, &Counted::onTurn);
    first->receive("turn");
    second->receive("turn");
    EXPECT_EQ(controller.turns, 4) << "the first room no longer reaches it";
    controller.send("guess", "cat");
    ASSERT_EQ(second->sent.size(), 1u);
    EXPECT_EQ(second->sent[0].type(), "guess");

    controller.destroy();
    second->receive("turn");
    EXPECT_EQ(controller.turns, 4);
    EXPECT_EQ(controller.apiRoom(), nullptr);
}

} // namespace
} // namespace game
