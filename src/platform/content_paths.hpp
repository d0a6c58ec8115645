#pragma once

#include <filesystem>

namespace lumora {

/// Where the game's own read-only files lie.
///
/// An installed game keeps them under `share/lumora` beside its `bin`; the build folder keeps them beside its
/// `bin` itself. Both are found from the program's own place, so a prefix that has been moved still works.
struct ContentPaths {
    /// Configuration, strings, levels, clips.
    std::filesystem::path data;
    /// Built pictures, fonts and sounds.
    std::filesystem::path assets;

    /// Looks beside the running program. Throws `StartupError` if `data` is in neither place.
    [[nodiscard]] static ContentPaths locate();
    /// Looks beside `programFolder`, the folder that holds the program.
    [[nodiscard]] static ContentPaths besideProgram(const std::filesystem::path& programFolder);
};

} // namespace lumora
