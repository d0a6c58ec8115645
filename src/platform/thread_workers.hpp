#pragma once

#include "platform/timer.hpp"
#include "platform/workers.hpp"

#include <atomic>
#include <deque>
#include <future>
#include <vector>

namespace lumora {

/// Does jobs on other threads, two at a time, in the order in which they came. A finished job's answer runs
/// at the next `collect`, which a timer calls every few milliseconds while jobs are out, and the loop calls
/// whenever it wakes; a job whose owner has gone is not started. Destroying this waits for the jobs that are
/// running.
class ThreadWorkers final : public Workers {
public:
    /// `wake` is called on the worker's thread as each job ends, so that a sleeping loop can collect the
    /// answer at once instead of at its next turn.
    enum class Start {
        AtOnce,
        /// Jobs wait until `release`: at the start, so that they take no time from the first frame.
        OnRelease,
    };

    ThreadWorkers(Scheduler& scheduler, FaultBarrier& faults, std::function<void()> wake = {},
                  Start start = Start::AtOnce)
        : faults_(faults), wake_(std::move(wake)), pollTimer_(scheduler), held_(start == Start::OnRelease) {}

    /// Answers the jobs that have ended and starts those that wait, on the calling thread.
    void collect();
    void release();

private:
    struct Job {
        Lifetime::Watch owner;
        std::function<void()> work;
        std::function<void()> finish;
        std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
        std::future<void> done;
    };

    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> finish) override;
    void startWaiting();

    FaultBarrier& faults_;
    std::function<void()> wake_;
    std::deque<Job> waiting_;
    std::vector<Job> running_;
    Timer pollTimer_;
    bool held_;
};

} // namespace lumora
