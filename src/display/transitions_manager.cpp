/*
 * Looks up easing curves in a map filled at construction, to which more can be added by name.
 */
#include "display/transitions_manager.hpp"

namespace lumora {

TransitionsManager::TransitionsManager()
    : curves_{{"linear", ease::linear},
              {"in", ease::in},
              {"out", ease::out},
              {"inOut", ease::inOut},
              {"inBack", ease::inBack},
              {"outBack", ease::outBack},
              {"inOutBack", ease::inOutBack},
              {"inBounce", ease::inBounce},
              {"outBounce", ease::outBounce},
              {"inElastic", ease::inElastic},
              {"outElastic", ease::outElastic}} {
    add(COS_IN_OUT, ease::cosInOut);
}

void TransitionsManager::add(std::string_view name, Easing curve) {
    // A name already there gets the new curve, built-in ones included.
    curves_.insert_or_assign(std::string(name), curve);
}

Easing TransitionsManager::find(std::string_view name) const {
    // The map's transparent `std::less<>` lets it compare a `string_view` without building a
    // string.
    const auto found = curves_.find(name);
    return found != curves_.end() ? found->second : nullptr;
}

} // namespace lumora
