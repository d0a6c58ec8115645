/*
 * Finds the game's data and assets from the place of the running program, so neither the working
 * directory nor the way it was started matters. The installed layout is tried before that of the
 * build folder.
 */
#include "platform/content_paths.hpp"

#include "platform/startup_error.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

/// The build names the installed place relative to `bin`, whatever the prefix.
constexpr const char* INSTALLED_CONTENT = LUMORA_INSTALLED_CONTENT;

ContentPaths under(const fs::path& root) {
    return {.data = root / "data", .assets = root / "assets"};
}

} // namespace

ContentPaths ContentPaths::locate() {
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        throw StartupError("the game cannot find its own program file: " + error.message());
    }
    return besideProgram(program.parent_path());
}

ContentPaths ContentPaths::besideProgram(const fs::path& programFolder) {
    const auto installed = under((programFolder / INSTALLED_CONTENT).lexically_normal());
    // A program in /x/build/bin gives /x/build/data. The folder must come without a trailing
    // slash, or parent_path() would only strip that.
    const auto built = under(programFolder.parent_path());
    std::error_code error;
    for (const auto& paths : {installed, built}) {
        // With an error code, a missing folder is just a false and the search goes on. Only `data`
        // is looked for; `assets` is taken to lie beside it.
        if (fs::is_directory(paths.data, error)) {
            return paths;
        }
    }
    throw StartupError(fmt::format("the game's files are missing: there is no folder {} nor {}",
                                   installed.data.string(), built.data.string()));
}

} // namespace lumora
