#pragma once

#include "resources/loading/asset_table.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lumora::test {

/// A picture, clip or sound that the game's code asks for.
struct AskedName {
    enum class Kind { Picture, Clip, Sound };

    Kind kind = Kind::Picture;
    std::string name;
    /// The source file that asks, within src/.
    std::string file;
    /// What is sure to be loaded at that moment, besides the permanent groups.
    std::vector<AssetGroup> groups;
};

/// Reads them out of the sources, so that a new name is checked without anybody having to list it.
[[nodiscard]] std::vector<AskedName> askedNames();

/// As a shell does it: "a{1..3} b{,x}" gives a1, a2, a3, b and bx.
[[nodiscard]] std::vector<std::string> spellOut(std::string_view patterns);

} // namespace lumora::test
