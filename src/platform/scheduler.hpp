#pragma once

#include "platform/clock.hpp"
#include "platform/fault_barrier.hpp"
#include "platform/lifetime.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// Runs callbacks later, on the main thread, whether or not frames are being drawn. Each runs at most once
/// per turn of the loop, and one that is added during a turn waits for the next.
class Scheduler {
public:
    using Callback = std::function<void()>;

    Scheduler(const Clock& clock, FaultBarrier& faults) : clock_(clock), faults_(faults) {}

    [[nodiscard]] const Clock& clock() const { return clock_; }

    /// For what is never cancelled but by its owner's end; otherwise use a `Timer`.
    void after(const Lifetime& owner, double delayMs, Callback callback);
    void every(const Lifetime& owner, double periodMs, Callback callback);
    /// At the next turn: how a service answers later.
    void post(const Lifetime& owner, Callback callback) { after(owner, 0, std::move(callback)); }

    /// One turn of the loop: runs what is due, earliest first.
    void runDue();
    /// The clock reading at which there is next something to run.
    [[nodiscard]] std::optional<Millis> nextDue() const;

private:
    struct Entry {
        Lifetime::Watch owner;
        double due;
        std::optional<double> period;
        Callback callback;
    };

    void add(const Lifetime& owner, double delayMs, std::optional<double> period, Callback callback);

    const Clock& clock_;
    FaultBarrier& faults_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace lumora
