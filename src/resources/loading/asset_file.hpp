#pragma once

#include "display/texture.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Inside the folder of the assets.
inline constexpr std::string_view GRAPHICS_FOLDER = "android/";
inline constexpr std::string_view SOUNDS_FOLDER = "sounds/";
inline constexpr std::string_view SOUNDS_EXT = "mp3";

/// One thing to load: a file, or an image together with its description.
struct AssetFile {
    enum class Kind {
        /// A JPEG.
        Scenery,
        /// A PNG by itself.
        Picture,
        Atlas,
        Font,
        Effect,
        Music,
    };

    Kind kind = Kind::Picture;
    /// Of the file without its extension, and of what it holds once it is loaded.
    std::string name;
    TexturePage::Options options;
    /// Read at full size and halved as it loads: for a picture that comes in one size only, drawn at medium
    /// definition like all the others.
    bool halved = false;
    /// Read at first as a preview alone; its own pixels are read while it is wanted (`PictureStream`).
    bool streamed = false;
    /// An atlas that is read and checked with its group, but kept as its file until a picture on it is first
    /// asked for (`TextureStore::unpack`): for a sheet that a screen shows only at its end, if at all.
    bool packed = false;
    /// Of an atlas: the beginnings of the names of the regions that are cut out onto a smaller sheet as it
    /// loads, for a screen that shows only those. The others wait as the file, and are read from it the
    /// first time one of them is asked for. Empty, or naming none, keeps the sheet whole.
    std::vector<std::string> kept = {};

    [[nodiscard]] bool isSound() const { return kind == Kind::Effect || kind == Kind::Music; }
    /// Both within the folder of the assets. Only an atlas and a font have a description.
    [[nodiscard]] std::string path() const;
    [[nodiscard]] std::optional<std::string> descriptionPath() const;
};

} // namespace lumora
