#pragma once

#include "display/events.hpp"
#include "platform/signal.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace lumora {

/// The listeners of one node, for events of every type.
class ListenerList {
public:
    /// Tells event types apart: the address of a type's `NAME`.
    using Key = const void*;
    using Call = std::function<void(const void* event, EventFlow& flow)>;

    template <Event E>
    static constexpr Key keyOf() {
        return &E::NAME;
    }

    /// Adapts a listener that takes nothing, the event, or the event and its flow.
    template <Event E, typename Listener>
    static Call adapt(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* event,
                                                [[maybe_unused]] EventFlow& flow) mutable {
            if constexpr (std::invocable<Listener&, const E&, EventFlow&>) {
                listener(*static_cast<const E*>(event), flow);
            } else if constexpr (std::invocable<Listener&, const E&>) {
                listener(*static_cast<const E*>(event));
            } else {
                listener();
            }
        };
    }

    Connection add(Key key, const Lifetime& owner, Call call, bool once);
    /// Calls the listeners that are there now and still are when their turn comes.
    void call(Key key, const void* event, EventFlow& flow) const;
    [[nodiscard]] bool has(Key key) const;
    void clear();

private:
    struct Entry {
        Key key;
        Lifetime::Watch owner;
        Call call;
        bool once;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace lumora
