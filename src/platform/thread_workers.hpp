#pragma once

#include "platform/timer.hpp"
#include "platform/workers.hpp"

#include <deque>
#include <future>
#include <vector>

namespace lumora {

/// Does jobs on other threads, two at a time, in the order in which they came. A job whose owner has gone
/// is not started; destroying this waits for those that are running.
class ThreadWorkers final : public Workers {
public:
    explicit ThreadWorkers(Scheduler& scheduler) : scheduler_(scheduler), pollTimer_(scheduler) {}

private:
    struct Job {
        Lifetime::Watch owner;
        std::function<void()> work;
        std::function<void()> finish;
        std::future<void> done;
    };

    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> finish) override;
    void startWaiting();
    void collectFinished();

    Scheduler& scheduler_;
    std::deque<Job> waiting_;
    std::vector<Job> running_;
    Timer pollTimer_;
    Lifetime lifetime_;
};

} // namespace lumora
