/*
 * Works out the lives from a list of return instants, which must stay sorted with the earliest
 * first. Taking a life appends an instant, giving one removes the last, and state drops those that
 * have passed.
 */
#include "core/record/lives.hpp"

namespace lumora {

LivesState Lives::state() {
    if (!store_.isOpen()) {
        return {};
    }
    const Instant now = clock_.now();
    std::vector<Instant>& returns = store_->heartsTime;
    if (std::erase_if(returns, [now](Instant instant) { return instant <= now; }) > 0) {
        store_.flush();
    }
    if (returns.empty()) {
        return {};
    }
    // With returns due in 10 and 40 minutes, two lives are missing, time is 10 minutes and
    // timeFull is 40.
    return {.heart = std::max(LIVES_MAX - static_cast<int>(returns.size()), 0),
            .time = returns.front() - now,
            .lastTime = returns.back(),
            .timeFull = returns.back() - now};
}

bool Lives::take() {
    // Calling state first clears past instants, so the new wait never builds on one of them.
    if (!store_.isOpen() || state().heart == 0) {
        return false;
    }
    std::vector<Instant>& returns = store_->heartsTime;
    // Each life starts its wait when the one before is back.
    returns.push_back((returns.empty() ? clock_.now() : returns.back()) + start_.lifeRefillTime);
    store_.flush();
    return true;
}

void Lives::give(int count) {
    std::vector<Instant>& returns = store_->heartsTime;
    for (; count > 0 && !returns.empty(); --count) {
        returns.pop_back();
    }
    store_.flush();
}

} // namespace lumora
