/*
 * Keeps one list of timed entries, which `runDue` sweeps, selects from and runs, and from which
 * `nextDue` tells how long the loop may sleep. An entry whose owner has ended counts as gone at
 * once, but is erased only by the next `runDue`.
 */
#include "platform/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {

void Scheduler::after(const Lifetime& owner, double delayMs, Callback callback) {
    add(owner, delayMs, std::nullopt, std::move(callback));
}

void Scheduler::every(const Lifetime& owner, double periodMs, Callback callback) {
    add(owner, periodMs, periodMs, std::move(callback));
}

void Scheduler::add(const Lifetime& owner, double delayMs, std::optional<double> period, Callback callback) {
    const double due = static_cast<double>(clock_.now()) + (delayMs > 0 ? delayMs : 0);
    entries_.push_back(std::make_shared<Entry>(Entry{owner.watch(), due, period, std::move(callback)}));
}

void Scheduler::runDue() {
    const auto now = static_cast<double>(clock_.now());
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.alive(); });

    // Callbacks may add entries and so move `entries_`; this separate list stays valid, and keeps
    // new entries out of the turn.
    std::vector<std::shared_ptr<Entry>> due;
    std::ranges::copy_if(entries_, std::back_inserter(due),
                         [now](const auto& entry) { return entry->due <= now; });
    std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry->due; });

    for (const auto& entry : due) {
        // An earlier callback of this turn may have ended the owner.
        if (!entry->owner.alive()) {
            continue;
        }
        if (!entry->period) {
            // An empty watch is never alive, so a one-shot is spent before its callback runs.
            entry->owner = {};
        } else {
            // Keeps the beat when on time, and does not make up for beats lost in a stall.
            const double next = entry->due + *entry->period;
            // Due at 100 with period 50: run at 120, it is next due at 150; run at 400, at 450.
            entry->due = next > now ? next : now + *entry->period;
        }
        faults_.run(entry->callback);
    }
}

std::optional<Millis> Scheduler::nextDue() const {
    constexpr double NEVER = 1e15;
    double earliest = NEVER;
    for (const auto& entry : entries_) {
        if (entry->owner.alive()) {
            earliest = std::min(earliest, entry->due);
        }
    }
    // Rounded up, since waking at 10 for an entry due at 10.2 would find nothing to run.
    return earliest < NEVER ? std::optional(static_cast<Millis>(std::ceil(earliest))) : std::nullopt;
}

} // namespace lumora
