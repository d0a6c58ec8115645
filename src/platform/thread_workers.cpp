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
        pollTimer_.every(POLL_PERIOD_MS, [this] { collectFinished(); });
    }
}

void ThreadWorkers::startWaiting() {
    for (; !waiting_.empty() && running_.size() < JOBS_AT_A_TIME; waiting_.pop_front()) {
        if (Job& job = waiting_.front(); job.owner.alive()) {
            job.done = std::async(std::launch::async, std::move(job.work));
            running_.push_back(std::move(job));
        }
    }
}

void ThreadWorkers::collectFinished() {
    for (Job& job : running_) {
        if (job.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            job.done.get();
            scheduler_.post(lifetime_, std::move(job.finish));
        }
    }
    std::erase_if(running_, [](const Job& job) { return !job.done.valid(); });
    startWaiting();
    if (running_.empty()) {
        pollTimer_.cancel();
    }
}

} // namespace lumora
