#pragma once

#include "platform/lifetime.hpp"
#include "platform/scheduler.hpp"

namespace lumora {

/// One pending callback, held as a member by the object that it calls. Starting it again replaces what was
/// pending. Its callback may cancel, restart or destroy it.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) { pending_.end(); }
    /// For the member of a node, which leaves the tree some time before it is destroyed.
    Timer(Scheduler& scheduler, const Lifetime& owner) : Timer(scheduler) { owner_ = &owner; }

    void after(double delayMs, Scheduler::Callback callback);
    void every(double periodMs, Scheduler::Callback callback);
    void cancel() { pending_.end(); }
    [[nodiscard]] bool running() const { return pending_.alive(); }

private:
    [[nodiscard]] bool ownerAlive() const { return owner_ == nullptr || owner_->alive(); }

    Scheduler& scheduler_;
    const Lifetime* owner_ = nullptr;
    Lifetime pending_;
};

} // namespace lumora
