/*
 * Queues jobs, runs them through std::async, and gives their answers on the thread that calls
 * collect. A job moves from the waiting queue to the running list, sets its flag when its work is
 * done, and is then answered and dropped. The timer stops once both are empty.
 */
#include "platform/thread_workers.hpp"

namespace lumora {
namespace {

constexpr std::size_t JOBS_AT_A_TIME = 2;
constexpr double POLL_PERIOD_MS = 2;

} // namespace

void ThreadWorkers::submit(const Lifetime& owner, std::function<void()> work, std::function<void()> finish) {
    waiting_.push_back({owner.watch(), std::move(work), owner.guard(std::move(finish))});
    startWaiting();
    if (!pollTimer_.running()) {
        pollTimer_.every(POLL_PERIOD_MS, [this] { collect(); });
    }
}

void ThreadWorkers::release() {
    held_ = false;
    startWaiting();
}

void ThreadWorkers::startWaiting() {
    for (; !held_ && !waiting_.empty() && running_.size() < JOBS_AT_A_TIME; waiting_.pop_front()) {
        if (Job& job = waiting_.front(); job.owner.alive()) {
            job.done =
                std::async(std::launch::async, [work = std::move(job.work), ended = job.ended, wake = wake_] {
                    work();
                    ended->store(true, std::memory_order_release);
                    if (wake) {
                        wake();
                    }
                });
            running_.push_back(std::move(job));
        }
    }
}

void ThreadWorkers::collect() {
    std::vector<std::function<void()>> answers;
    for (Job& job : running_) {
        if (job.ended->load(std::memory_order_acquire)) {
            // Taking the result leaves the future invalid, which is how the erasure below knows
            // the job.
            job.done.get();
            answers.push_back(std::move(job.finish));
        }
    }
    std::erase_if(running_, [](const Job& job) { return !job.done.valid(); });
    startWaiting();
    if (running_.empty() && waiting_.empty()) {
        // Stopped before the answers run, since an answer that submits a job must find the timer
        // off and start it again.
        pollTimer_.cancel();
    }
    // An answer may hand over more work, which starts at once.
    for (auto& answer : answers) {
        faults_.run(answer);
    }
}

} // namespace lumora
