#pragma once

#include "level/rules/events.hpp"

namespace lumora {

namespace event = rules::event;

/// Hands an event of the rules to each listener that has a `hear` for it, in the order given. So every part
/// of the screen names the moments that it cares about, and nothing else knows of them.
template <typename... Listeners>
void tell(const rules::Event& happening, Listeners&... listeners) {
    std::visit(
        [&](const auto& specific) {
            const auto tellOne = [&specific](auto& listener) {
                if constexpr (requires { listener.hear(specific); }) {
                    listener.hear(specific);
                }
            };
            (tellOne(listeners), ...);
        },
        happening);
}

} // namespace lumora
