#pragma once

#include <stdexcept>

namespace lumora {

/// Why the game cannot start, in one line for the player: a bad option, no display, a second copy.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lumora
