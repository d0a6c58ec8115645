#pragma once

#include "resources/loading/asset_file.hpp"

#include <vector>

namespace lumora {

/// What is loaded together. Eviction goes through the groups in this order.
enum class AssetGroup {
    ASSETS_START = 0,
    ASSETS_MAIN = 1,
    ASSETS_MENU = 2,
    ASSETS_MAP_MAIN0 = 3,
    ASSETS_LEVEL = 4,
    ASSETS_MAP_MAIN1 = 5,
    ASSETS_MAP_BONUS = 7,
    // A level takes from these only the entries that it needs.
    ASSETS_LEVEL_BACKGROUNDS = 128,
    ASSETS_LEVEL_BOSSES = 129,
    ASSETS_LEVEL_CUTSCENES = 130,
    ASSETS_LEVEL_BLOCKERS = 131,
};

namespace assets {
using enum AssetGroup;
} // namespace assets

/// One row of the table of groups.
struct AssetEntry {
    AssetGroup group;
    AssetFile file;
    /// An estimate in kilobytes, by which the budget is kept.
    int memory = 0;
    /// It counts as a compressed texture: a quarter.
    bool compressed = false;
    /// The number by which a level asks for it.
    int index = 0;

    [[nodiscard]] int countedMemory() const;
    [[nodiscard]] bool permanent() const {
        return group == assets::ASSETS_START || group == assets::ASSETS_MAIN;
    }
};

/// Every file of the game, in the order of the groups. At medium definition most atlases are half size.
[[nodiscard]] std::vector<AssetEntry> assetTable(bool highDefinition);

} // namespace lumora
