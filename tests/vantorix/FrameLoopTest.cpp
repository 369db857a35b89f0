#include "runtime/display/Node.h"
#include "vantorix/util/ProcessManager.h"

#include <gmock/gmock.h>

namespace vantorix {
namespace {

using ::testing::ElementsAre;

struct Counter : runtime::Object, IAnimatedObject, ITickedObject {
    void onFrame(double dt) override
    {
        frames.push_back(dt);
        if (onEachFrame)
            onEachFrame();
    }
    void onTick(double) override { ++ticks; }

    std::vector<double> frames;
    int ticks = 0;
    std::function<void()> onEachFrame;
};

struct FrameLoopTest : ::testing::Test {
    FrameLoopTest()
    {
        runtime::Scheduler::instance().reset();
        ProcessManager::reset();
        loop().start();
        frame(0);
    }
    ~FrameLoopTest() override { ProcessManager::reset(); }

    static ProcessManager& loop() { return ProcessManager::i(); }
    static void frame(runtime::Milliseconds after)
    {
        runtime::Scheduler::instance().advance(after);
        runtime::Node::broadcast(runtime::Event::ENTER_FRAME);
    }

    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

TEST_F(FrameLoopTest, TicksCarryTheirRemainderAndAStallDropsTheBacklog)
{
    loop().addTickedObject(counter.get());
    loop().addAnimatedObject(counter.get());
    // Frames of 40 ms carry 6.67 ms each into the next: 1040 ms make 31 ticks, each 33 ms of virtual time.
    for (int count = 0; count < 26; ++count)
        frame(40);
    EXPECT_EQ(counter->ticks, 31);
    EXPECT_DOUBLE_EQ(loop().virtualTime(), 31 * 33);

    counter->ticks = 0;
    frame(2000);
    EXPECT_EQ(counter->ticks, ProcessManager::MAX_TICKS_PER_FRAME);
    EXPECT_DOUBLE_EQ(counter->frames.back(), 2.0);
    frame(10);
    EXPECT_EQ(counter->ticks, ProcessManager::MAX_TICKS_PER_FRAME);
}

TEST_F(FrameLoopTest, TheFirstFrameAfterStartOnlyReadsTheClock)
{
    loop().stop();
    loop().addAnimatedObject(counter.get());
    bool fired = false;
    loop().addTimedCallback(0, [&fired] { fired = true; });
    loop().start();
    frame(50);
    EXPECT_FALSE(fired);
    EXPECT_THAT(counter->frames, ::testing::IsEmpty());
    loop().setTimeScale(0.5);
    frame(40);
    EXPECT_TRUE(fired);
    EXPECT_THAT(counter->frames, ElementsAre(0.02));
}

TEST_F(FrameLoopTest, AddsFromInsideAFrameAreIgnoredButNotFromATimedCallback)
{
    const auto chained = std::make_shared<Counter>();
    counter->onEachFrame = [&] { loop().addAnimatedObject(chained.get()); };
    loop().addAnimatedObject(counter.get());
    frame(20);
    frame(20);
    EXPECT_THAT(chained->frames, ::testing::IsEmpty());

    std::vector<int> order;
    loop().addTimedCallback(0.01, [&] {
        order.push_back(1);
        loop().addAnimatedObject(chained.get());
    });
    loop().addTimedCallback(0.01, [&] { order.push_back(2); });
    frame(20);
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(chained->frames.size(), 1u);
}

TEST_F(FrameLoopTest, ARemovedObjectIsNotCalledAgainInThatPass)
{
    const auto later = std::make_shared<Counter>();
    counter->onEachFrame = [&] { loop().removeAnimatedObject(later.get()); };
    loop().addAnimatedObject(counter.get());
    loop().addAnimatedObject(later.get());
    frame(20);
    EXPECT_THAT(later->frames, ::testing::IsEmpty());

    // An object that ends leaves the loop without being removed.
    auto ended = std::make_shared<Counter>();
    loop().addAnimatedObject(ended.get());
    ended.reset();
    frame(20);
    EXPECT_EQ(counter->frames.size(), 2u);
}

} // namespace
} // namespace vantorix
