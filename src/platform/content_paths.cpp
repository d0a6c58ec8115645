#include "platform/content_paths.hpp"

#include "platform/startup_error.hpp"

namespace lumora {

ContentPaths ContentPaths::locate() {
    std::error_code error;
    const auto root = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    ContentPaths paths{.data = root / "data", .assets = root / "assets"};
    if (error || !std::filesystem::is_directory(paths.data, error)) {
        throw StartupError("the game's files are missing: there is no folder " + paths.data.string());
    }
    return paths;
}

} // namespace lumora
