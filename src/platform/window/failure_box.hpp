#pragma once

#include <string_view>

namespace lumora {

/// Tells why the game cannot start in a box of the desktop's own, for a player who started it from a menu and
/// sees no terminal, and waits until it is closed, or until a signal ends the game, which closes it too.
/// Where there is no display it does nothing at once.
void showFailureBox(std::string_view reason);

} // namespace lumora
