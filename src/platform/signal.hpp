#pragma once

#include "platform/lifetime.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lumora {

/// One listener's place in a signal. Dropping it leaves the listener connected, for as long as its owner
/// lives; keep it only to disconnect sooner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Lifetime::Watch> owner) : owner_(std::move(owner)) {}

    void disconnect() {
        if (const auto owner = owner_.lock()) {
            *owner = {};
        }
    }

    [[nodiscard]] bool connected() const {
        const auto owner = owner_.lock();
        return owner && owner->alive();
    }

private:
    std::weak_ptr<Lifetime::Watch> owner_;
};

/// Calls its listeners at once, in the order in which they came. A listener may connect, disconnect, or
/// destroy the signal itself: those added meanwhile wait for the next `emit`, those gone are skipped.
template <typename... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Connection connect(const Lifetime& owner, Listener listener) {
        return add(owner, std::move(listener), false);
    }

    /// Hears the next `emit` only.
    Connection once(const Lifetime& owner, Listener listener) {
        return add(owner, std::move(listener), true);
    }

    void emit(const Arguments&... arguments) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (!slot->owner.alive()) {
                continue;
            }
            if (slot->once) {
                slot->owner = {};
            }
            slot->listener(arguments...);
        }
    }

    void clear() {
        for (const auto& slot : slots_) {
            slot->owner = {};
        }
        slots_.clear();
    }

    [[nodiscard]] bool empty() const {
        return std::ranges::none_of(slots_, [](const auto& slot) { return slot->owner.alive(); });
    }

private:
    struct Slot {
        Lifetime::Watch owner;
        Listener listener;
        bool once;
    };

    Connection add(const Lifetime& owner, Listener listener, bool once) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.alive(); });
        const auto slot = std::make_shared<Slot>(Slot{owner.watch(), std::move(listener), once});
        slots_.push_back(slot);
        return Connection(std::shared_ptr<Lifetime::Watch>(slot, &slot->owner));
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace lumora
