#pragma once

namespace lumora {

/// Main levels count up from 1; the bonus levels of the cave count down from -1.
using LevelId = int;

} // namespace lumora
