#pragma once

#include <exception>
#include <functional>
#include <future>
#include <type_traits>
#include <vector>

namespace server {

/// The one way between the server's event loops: each loop has a queue of tasks, which its own thread runs in the
/// order they were handed over. Nothing else passes between loops, so no game code takes a lock.
class Handover {
public:
    using Task = std::function<void()>;
    /// Puts a task on one loop's queue; called from any thread.
    using Queue = std::function<void(Task)>;

    /// One queue for each loop, loop 0 first.
    explicit Handover(std::vector<Queue> queues) : m_queues(std::move(queues)) {}

    unsigned loops() const { return static_cast<unsigned>(m_queues.size()); }
    /// The loop that the calling thread runs; 0 on a thread that was never marked.
    static unsigned current() { return s_current; }
    /// Marks the calling thread as the one that runs `loop`.
    static void enter(unsigned loop) { s_current = loop; }

    /// Runs the task on the loop, after every task handed to that loop before it.
    void post(unsigned loop, Task task) const { m_queues.at(loop)(std::move(task)); }

    /// Runs `work` on `loop`, then `answer` on the loop that asked, with a ready future of what `work` returned or
    /// threw: its get() gives the result or throws there, where the asker can handle it. Where both are one loop,
    /// both run at once, so that a single loop does exactly what it would without the hand-over.
    template <class Work, class Answer>
    void ask(unsigned loop, Work work, Answer answer) const
    {
        const auto from = current();
        if (loop == from)
            return answer(outcome(work));
        post(loop, [this, from, work = std::move(work), answer = std::move(answer)]() mutable {
            post(from, [answer = std::move(answer), result = outcome(work)]() mutable { answer(result); });
        });
    }

private:
    template <class Work>
    static auto outcome(Work& work)
    {
        using Result = std::invoke_result_t<Work&>;
        std::promise<Result> promise;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise.set_value();
            } else {
                promise.set_value(work());
            }
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        return promise.get_future().share();
    }

    static thread_local unsigned s_current;
    std::vector<Queue> m_queues;
};

} // namespace server
