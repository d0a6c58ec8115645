#pragma once

#include <filesystem>

namespace lumora {

/// Where the game's own read-only files lie.
struct ContentPaths {
    /// Configuration, strings, levels, clips.
    std::filesystem::path data;
    /// Built pictures, fonts and sounds.
    std::filesystem::path assets;

    /// Both lie beside the folder of the running program. Throws `StartupError` if `data` is not there.
    [[nodiscard]] static ContentPaths locate();
};

} // namespace lumora
