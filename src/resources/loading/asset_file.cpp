/*
 * Builds the paths, relative to the assets' folder, that the loader joins to it; the kind alone
 * picks subfolder and extension, so a name must carry no extension.
 */
#include "resources/loading/asset_file.hpp"

#include <fmt/core.h>

namespace lumora {

std::string AssetFile::path() const {
    if (isSound()) {
        return fmt::format("{}{}.{}", SOUNDS_FOLDER, name, SOUNDS_EXT);
    }
    return fmt::format("{}{}.{}", GRAPHICS_FOLDER, name, kind == Kind::Scenery ? "jpg" : "png");
}

std::optional<std::string> AssetFile::descriptionPath() const {
    if (kind != Kind::Atlas && kind != Kind::Font) {
        return std::nullopt;
    }
    return fmt::format("{}{}.{}", GRAPHICS_FOLDER, name, kind == Kind::Font ? "fnt" : "xml");
}

} // namespace lumora
