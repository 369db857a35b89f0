/*
 * Checks event dispatch, timers, number conversion and JSON values. Counter serves as the receiver
 * whose calls are tallied, so a wrong delivery shows up as a wrong count. The scheduler is a
 * shared instance moved by hand with advance, so the timer test resets it first and needs no real
 * waiting.
 */
#include "runtime/core/Errors.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

struct Counter : Object {
    void count() { ++calls; }
    int calls = 0;
};

TEST(Events, AListenerRunsOnceAndEndsWithItsReceiver)
{
    EventDispatcher source;
    auto counter = std::make_shared<Counter>();
    source.addListener("ping", counter.get(), &Counter::count);
    // Same type, receiver and method as the line before: the pair counts as one listener, so one
    // dispatch gives one call.
    source.addListener("ping", counter.get(), &Counter::count);
    source.dispatch("ping");
    EXPECT_EQ(counter->calls, 1);

    counter.reset();
    source.dispatch("ping");
    EXPECT_FALSE(source.hasListener("ping"));
}

TEST(Events, ListenersMayComeAndGoDuringADispatch)
{
    EventDispatcher source;
    Counter removed;
    Counter added;
    // The first dispatch drops removed before its turn and adds added too late to run. The second
    // runs added once, though this lambda has just added it again.
    source.addListener("ping", &source, [&] {
        source.removeListener("ping", &removed, &Counter::count);
        source.addListener("ping", &added, &Counter::count);
    });
    source.addListener("ping", &removed, &Counter::count);
    source.dispatch("ping");
    source.dispatch("ping");
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(added.calls, 1);
}

TEST(Scheduler, TimersKeepTheirBeatAndOutliveAnExceptionButNotTheirOwner)
{
    auto& scheduler = Scheduler::instance();
    scheduler.reset();
    Counter counter;
    auto timer = std::make_unique<Timer>();
    // Beats fall at 100, 200 and 300 within the first 350, despite the throw at 50. Destroying the
    // timer stops the rest.
    timer->every(100, &counter, &Counter::count);
    scheduler.after(50, [] { throw std::runtime_error("boom"); });
    // The temporary owner dies at the end of this statement, before advance could run the
    // callback.
    later(std::make_unique<Counter>().get(), [] { ADD_FAILURE() << "ran after its owner's end"; });
    scheduler.advance(350);
    timer.reset();
    scheduler.advance(350);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("boom"));
}

TEST(Numbers, RealsBecomeIntegersAndTexts)
{
    // Fractions are cut towards zero, 2^31 wraps round to INT32_MIN, and NaN becomes 0 as an
    // integer but keeps its name as text.
    for (const auto& [real, integer, text] : std::vector<std::tuple<double, int, std::string>>{
             {-2.9, -2, "-2.9"}, {2147483648.0, INT32_MIN, "2147483648"}, {0.1, 0, "0.1"}, {std::nan(""), 0, "NaN"}}) {
        EXPECT_EQ(toInt32(real), integer);
        EXPECT_EQ(numberText(real), text);
    }
}

TEST(Value, JsonKeepsAbsentApartFromEmptyAndRefusesBadText)
{
    const std::string json = R"({"list":[1,2.5,true,null],"name":""})";
    const auto value = Value::fromJson(json).value();
    EXPECT_EQ(value.toJson(), json);
    EXPECT_TRUE(value["name"].isText());
    EXPECT_TRUE(value["other"]["deeper"].isNull());
    EXPECT_FALSE(Value::fromJson("{"));
    // The brackets balance, so it is the nesting depth that gets this text refused.
    EXPECT_FALSE(Value::fromJson(std::string(5000, '[') + std::string(5000, ']')));
}

} // namespace
} // namespace runtime
