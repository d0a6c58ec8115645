#pragma once

#include <string>

namespace lumora {
class Game;
} // namespace lumora

namespace lumora::drive {

/// One line of JSON: the screen, the open dialogs, the lives and the coins, and in a level its board.
[[nodiscard]] std::string describeGame(Game& game);

} // namespace lumora::drive
