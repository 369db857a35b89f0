/*
 * Tests how tasks cross between event loops that each run on a thread of their own. Loops builds
 * the contexts, wraps each in a queue that posts to it, and starts one thread per context that
 * marks itself with its loop number before it runs. The tests then check the order and thread of
 * handed-over tasks, the way an answer or exception returns to the asking loop, and the case where
 * asker and worker are the same loop. Results are plain vectors without locks, so a test reads
 * them only after a latch has shown that the writing is over.
 */
#include "server/host/Handover.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gmock/gmock.h>

#include <array>
#include <latch>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;

/// Loops of their own threads, each marked as the server's loops mark theirs, and the hand-over between them.
struct Loops {
    explicit Loops(unsigned count) : contexts(count)
    {
        std::vector<Handover::Queue> queues;
        for (auto& context : contexts)
            queues.emplace_back([&context](Handover::Task task) { asio::post(context, std::move(task)); });
        handover.emplace(std::move(queues));
        for (unsigned loop = 0; loop < count; ++loop)
            threads.emplace_back([this, loop] {
                Handover::enter(loop);
                contexts[loop].run();
            });
    }

    ~Loops()
    {
        // The guards go first, as run() does not return while one is held, and clearing the
        // jthreads joins them. In the other order the join would wait for ever.
        guards.clear();
        threads.clear();
    }

    Loops(const Loops&) = delete;
    Loops& operator=(const Loops&) = delete;

    /// Runs the call on the loop and waits for it.
    void on(unsigned loop, const std::function<void()>& call)
    {
        std::latch done(1);
        handover->post(loop, [&] {
            call();
            done.count_down();
        });
        done.wait();
    }

    // Sized once and never resized: the queues and threads refer to its elements, and an
    // io_context cannot be moved.
    std::vector<asio::io_context> contexts;
    // Made before the constructor's body starts the threads, so that run() does not return at once
    // for want of work. It must stay declared after contexts, which its initializer reads.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards = [this] {
        std::vector<asio::executor_work_guard<asio::io_context::executor_type>> held;
        for (auto& context : contexts)
            held.push_back(asio::make_work_guard(context));
        return held;
    }();
    std::optional<Handover> handover;
    std::vector<std::jthread> threads;
};

TEST(HandoverTest, RunsEachLoopsTasksOnItsOwnThreadInTheOrderHandedOver)
{
    Loops loops(3);
    constexpr int TASKS = 2000;
    std::vector<std::pair<int, unsigned>> ran;
    std::latch posted(2);
    std::array<std::jthread, 2> posters;
    for (int poster = 0; poster < 2; ++poster)
        posters.at(poster) = std::jthread([&, poster] {
            for (int task = 0; task < TASKS; ++task)
                loops.handover->post(
                    2, [&, number = poster * TASKS + task] { ran.emplace_back(number, Handover::current()); });
            posted.count_down();
        });
    posted.wait();
    // Both posters have finished, so this empty task is queued behind all of theirs, and once it
    // has run the vector is complete.
    loops.on(2, [] {});

    ASSERT_EQ(ran.size(), 2U * TASKS);
    // Each entry starts one below its poster's first number: poster 0 sends 0 to 1999 and poster 1
    // sends 2000 to 3999. Dividing by TASKS finds the poster, as 2005 / 2000 gives 1.
    std::array<int, 2> last{-1, TASKS - 1};
    for (const auto& [number, loop] : ran) {
        EXPECT_EQ(loop, 2U);
        auto& previous = last.at(number / TASKS);
        EXPECT_GT(number, previous) << "a poster's tasks ran out of order";
        previous = number;
    }
}

TEST(HandoverTest, AnswersOnTheAskingLoopWithWhatTheWorkReturnedOrThrew)
{
    Loops loops(2);
    std::vector<std::string> heard;
    std::latch answered(2);
    loops.on(1, [&] {
        loops.handover->ask(
            0, [] { return Handover::current() == 0 ? std::string("written on 0") : std::string("elsewhere"); },
            [&](const std::shared_future<std::string>& result) {
                heard.push_back(result.get() + ", answered on " + std::to_string(Handover::current()));
                answered.count_down();
            });
        loops.handover->ask(
            0, []() -> int { throw std::runtime_error("disk I/O error"); },
            [&](const std::shared_future<int>& result) {
                try {
                    result.get();
                    heard.emplace_back("reported as done");
                } catch (const std::runtime_error& error) {
                    heard.push_back(error.what() + std::string(", answered on ") + std::to_string(Handover::current()));
                }
                answered.count_down();
            });
    });
    answered.wait();

    EXPECT_THAT(heard, testing::ElementsAre("written on 0, answered on 1", "disk I/O error, answered on 1"));
}

TEST(HandoverTest, AskingTheOwnLoopRunsBothAtOnce)
{
    Loops loops(1);
    std::vector<std::string> steps;
    loops.on(0, [&] {
        loops.handover->ask(
            0, [&] { steps.emplace_back("work"); },
            [&](const std::shared_future<void>&) { steps.emplace_back("answer"); });
        steps.emplace_back("after the ask");
    });

    EXPECT_THAT(steps, testing::ElementsAre("work", "answer", "after the ask"));
}

} // namespace
} // namespace server
