#pragma once

#include "display/node.hpp"

namespace lumora {

/// One listener for several events that ask for the same thing.
template <Event... Events, typename Listener>
void onAny(Node& root, const Listener& listener) {
    (root.on<Events>(listener), ...);
}

/// Answers an event that has bubbled up with a broadcast to the whole tree.
template <Event Heard, Event Broadcast>
void relay(Node& root) {
    root.on<Heard>([&root] { root.broadcast(Broadcast{}); });
}

} // namespace lumora
