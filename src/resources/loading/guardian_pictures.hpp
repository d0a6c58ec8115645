#pragma once

#include "levels/level_layout.hpp"

#include <string>
#include <vector>

namespace lumora {

/// Where the guardians' sheet names the pictures of the guardians that stand on a level's board, in any of
/// its rows: the beginnings of the names of their colouring's parts and of their kind's faces. Nothing for a
/// level without one, or for a kind that has no pictures.
[[nodiscard]] std::vector<std::string> guardianPictures(const LevelLayout& layout);

} // namespace lumora
