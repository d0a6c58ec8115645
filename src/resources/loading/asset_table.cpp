/*
 * Holds the fixed lists of fonts, pictures, atlases and sounds, and expands them into one table of
 * entries for the chosen definition. Each row gives a group, a name and an estimate of memory;
 * `scenery` and `atlas` turn rows into entries, adding the suffix and scale of the definition
 * where they apply. `AssetGroups` makes its slots from the table in the order returned, so the
 * final sort also decides what is evicted first.
 */
#include "resources/loading/asset_table.hpp"

#include "platform/arithmetic.hpp"
#include "resources/catalogue/look.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/catalogue/texture_names.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

using namespace assets;
using Kind = AssetFile::Kind;

/// Kilobytes of a texture that is 512, 1024 and 2048 pixels square.
constexpr int SMALL = 1536;
constexpr int MEDIUM = 6192;
/// Pixels to a design unit at medium definition.
constexpr double MEDIUM_SCALE = 0.5;
/// The same for a picture that is only ever drawn on the board, which is shown smaller than its design size:
/// its sheet is made at a third of its full size.
constexpr double BOARD_ONLY_SCALE = 1.0 / 3;
/// The same for the cave's parts, which are windows onto its backdrop: three quarters of their full size.
constexpr double BACKDROP_PARTS_SCALE = 0.75;
constexpr int LARGE = 24576;

// In place of a medium estimate, it marks a sheet with a single file for both definitions: no
// suffix, no change of scale, and the high estimate either way.
constexpr int ONE_SIZE = 0;

// Each flag is a bit of its own, so a row may join several: all three together make 7, and `atlas`
// tests them one by one.
enum Flag : unsigned { PLAIN = 0, MIPMAPS = 1, COMPRESSED = 2, PACKED = 4 };

// The estimates are those before compression; `countedMemory` reduces them for the rows flagged as
// compressed.
struct AtlasRow {
    AssetGroup group;
    std::string_view name;
    int highMemory;
    int mediumMemory;
    unsigned flags;
    // What a level is matched by within its group: the guardian's type, the story's number, or 0
    // and 1 for the two blockers' sheets. Groups loaded as a whole ignore it.
    int index = 0;
    double mediumScale = MEDIUM_SCALE;
};

// Names stand here without the suffix of the definition. An index must agree with the values that
// `AssetGroups` compares it with, or the sheet is not loaded for its level.
constexpr auto ATLASES = std::to_array<AtlasRow>({
    {ASSETS_MAIN, "interface_template_browser", MEDIUM, ONE_SIZE, PLAIN},
    {ASSETS_MAIN, "interface_template_a", LARGE, MEDIUM, MIPMAPS},
    {ASSETS_MAIN, "interface_template_b", LARGE, MEDIUM, MIPMAPS},
    {ASSETS_MENU, "menu_template", MEDIUM, SMALL, COMPRESSED},
    {ASSETS_LEVEL, "gems", LARGE, MEDIUM, MIPMAPS},
    // Counted as the sheet of full size at either definition, so that the budget evicts as it always has.
    {ASSETS_MAP_BONUS, "map_bonus_parts", LARGE, LARGE, COMPRESSED, 0, BACKDROP_PARTS_SCALE},
    {ASSETS_LEVEL_BOSSES, "boss", LARGE, MEDIUM, MIPMAPS, 0, BOARD_ONLY_SCALE},
    // A level brings its story whether it tells it before the board or only after a win, if at all.
    {ASSETS_LEVEL_CUTSCENES, "cutscene1", LARGE, MEDIUM, MIPMAPS | COMPRESSED | PACKED, 1},
    {ASSETS_LEVEL_CUTSCENES, "cutscene2", LARGE, MEDIUM, MIPMAPS | COMPRESSED | PACKED, 2},
    {ASSETS_LEVEL_CUTSCENES, "cutscene3", LARGE, MEDIUM, MIPMAPS | COMPRESSED | PACKED, 3},
    {ASSETS_LEVEL_BLOCKERS, "blockers_a", MEDIUM, SMALL, MIPMAPS, 0},
    {ASSETS_LEVEL_BLOCKERS, "blockers_b", MEDIUM, SMALL, MIPMAPS, 1},
});

// One row stands for a run of numbered pictures, with `first` and `last` both included. The number
// ends the file's name and is also the entry's index, so the level backgrounds 0 to 5 are found by
// the level's episode.
struct SceneryRow {
    AssetGroup group;
    std::string_view prefix;
    int first;
    int last;
    /// Only two or three of the main map's eight pictures are in sight at a time.
    bool streamed = false;
};

constexpr auto SCENERY = std::to_array<SceneryRow>({
    {ASSETS_MAP_MAIN0, MAP_BACK_PREFIX, 0, 7, true},
    {ASSETS_MAP_MAIN1, MAP_BACK_PREFIX, 8, 15, true},
    {ASSETS_MAP_BONUS, MAP_BONUSBACK_PREFIX, 0, 1},
    {ASSETS_LEVEL_BACKGROUNDS, LEVEL_BACK_PREFIX, 0, 5},
});

// The estimate is in kilobytes, like those of the textures, as `AssetGroups` adds them all into
// one sum.
struct SoundRow {
    std::string_view name;
    int memory;
};

// Music and effects all join the main group when the table is built, and count in full, since they
// are not marked as compressed.
constexpr auto MUSIC = std::to_array<SoundRow>({
    {MUSIC_MAIN, 1100},
    {MUSIC_LEVEL, 1100},
    {MUSIC_STORY, 550},
    {MUSIC_CAVE, 925},
    {MUSIC_BATTLE, 975},
});

constexpr auto EFFECTS = std::to_array<SoundRow>({
    {SOUND_LEVEL_WIN, 65},
    {SOUND_LEVEL_LOSS, 50},
    {SOUND_LEVEL_PRELOSS, 40},
    {SOUND_CLICK, 5},
    {SOUND_WINDOW_OPEN, 10},
    {SOUND_WINDOW_CLOSE, 5},
    {SOUND_SWAP_SHORT, 10},
    {SOUND_SWAP_LONG, 15},
    {SOUND_STONE_SHORT, 10},
    {SOUND_STONE_LONG, 15},
    {SOUND_PLATFORM, 25},
    {SOUND_DROP1, 5},
    {SOUND_DROP2, 5},
    {SOUND_DROP3, 5},
    {SOUND_DROP4, 5},
    {SOUND_DROP5, 5},
    {SOUND_DROP6, 5},
    {SOUND_DROP7, 5},
    {SOUND_BRANCHES_BREAK, 20},
    {SOUND_CREATE_BOOSTER, 15},
    {SOUND_DYNAMITE_BOOSTER, 10},
    {SOUND_DYNAMITE_BOOSTER2, 15},
    {SOUND_CONTINUE_ADD, 20},
    {SOUND_FIRE_BOOSTER, 40},
    {SOUND_FLASH_BOOSTER, 20},
    {SOUND_FLASH_SHORTLOOP, 25},
    {SOUND_ICE_DESTRUCT, 20},
    {SOUND_BOX_DESTRUCT, 20},
    {SOUND_COMBO_DESTRUCT1, 20},
    {SOUND_COMBO_DESTRUCT2, 15},
    {SOUND_COMBO_DESTRUCT3, 15},
    {SOUND_COMBO_DESTRUCT4, 15},
    {SOUND_COMBO_DESTRUCT5, 15},
    {SOUND_COMBO_DESTRUCT6, 15},
    {SOUND_COMBO_DESTRUCT7, 15},
    {SOUND_CAGE_LUMI, 20},
    {SOUND_CAGE_DESTRUCT, 10},
    {SOUND_GLUE_DESTRUCT, 10},
    {SOUND_NET_DESTRUCT, 10},
    {SOUND_FLASH_SHORT1, 10},
    {SOUND_FLASH_SHORT2, 10},
    {SOUND_FLASH_SHORT3, 10},
    {SOUND_DIALOG_STAR0, 15},
    {SOUND_DIALOG_STAR1, 15},
    {SOUND_DIALOG_STAR2, 15},
    {SOUND_LAVA_BORN, 15},
    {SOUND_LAVA_DESTRUCT, 10},
    {SOUND_WATER0, 15},
    {SOUND_WATER1, 10},
    {SOUND_BOSS_DESTRUCT, 35},
    {SOUND_BOSS_PUNCH1, 15},
    {SOUND_BOSS_PUNCH2, 15},
    {SOUND_BOSS_PUNCH3, 10},
    {SOUND_BOSS_WIN, 20},
    {SOUND_DIALOG_COINSADD, 25},
    {SOUND_GUARD_DESTRUCT, 20},
    {SOUND_GUARD_PUNCH, 20},
    {SOUND_DAILYTASK_ADD, 15},
    {SOUND_DAILYTASK_COMPLETE, 25},
    {SOUND_SETUPPANEL_OPEN, 15},
    {SOUND_SETUPPANEL_CLOSE, 15},
    {SOUND_TASK_COMPLETE, 15},
    {SOUND_SHUFFLE, 25},
    {SOUND_BOOSTER_DRUM, 25},
    {SOUND_BOOSTER_BACKWARD, 25},
    {SOUND_CLOCK, 20},
});

// Estimated alike at both definitions and always as compressed, which counts 1548 kilobytes.
// Streaming does not lower the figure, though at first only a preview is read.
AssetEntry scenery(AssetGroup group, std::string name, int index = 0, bool streamed = false) {
    return {
        group, {.kind = Kind::Scenery, .name = std::move(name), .streamed = streamed}, MEDIUM, true, index};
}

// At high definition "gems" becomes "gems_hd" with 24576 kilobytes at the default scale; at medium
// it becomes "gems_md" with 6192 at a scale of 0.5.
AssetEntry atlas(const AtlasRow& row, bool highDefinition) {
    AssetEntry entry{row.group,
                     {.kind = Kind::Atlas,
                      .name = std::string(row.name),
                      .options = {.mipmaps = (row.flags & MIPMAPS) != 0},
                      .packed = (row.flags & PACKED) != 0},
                     row.highMemory,
                     (row.flags & COMPRESSED) != 0,
                     row.index};
    // Must come before the suffix is added, as this sheet's file has none, and before its estimate
    // could be replaced by the marker, which is 0.
    if (row.mediumMemory == ONE_SIZE) {
        return entry;
    }
    entry.file.name += highDefinition ? "_hd" : "_md";
    if (!highDefinition) {
        // A row may set its own scale: the bonus map's parts use 0.75 but repeat the large
        // estimate, so they count the same at both definitions.
        entry.file.options.scale = row.mediumScale;
        entry.memory = row.mediumMemory;
    }
    return entry;
}

} // namespace

int AssetEntry::countedMemory() const {
    // A quarter of the estimate, rounded: 24576 counts as 6144, 6192 as 1548 and 1536 as 384.
    return compressed ? nearestInt(memory / 4.0) : memory;
}

std::vector<AssetEntry> assetTable(bool highDefinition) {
    // The font comes as one file for both definitions, so at medium it is halved as it loads and
    // its scale is set to match; the two settings must change together.
    std::vector<AssetEntry> table{
        {ASSETS_START,
         {Kind::Font,
          std::string(UI_FONT),
          {.scale = highDefinition ? 1 : MEDIUM_SCALE, .mipmaps = true},
          !highDefinition},
         MEDIUM},
        scenery(ASSETS_MENU, std::string(MENU_BACK)),
    };
    for (const SceneryRow& row : SCENERY) {
        // The upper bound is included: 0 to 7 makes eight entries.
        for (int number = row.first; number <= row.last; ++number) {
            table.push_back(
                scenery(row.group, fmt::format("{}{}", row.prefix, number), number, row.streamed));
        }
    }
    for (const AtlasRow& row : ATLASES) {
        table.push_back(atlas(row, highDefinition));
    }
    for (const auto& [name, memory] : MUSIC) {
        table.push_back({ASSETS_MAIN, {Kind::Music, std::string(name)}, memory});
    }
    for (const auto& [name, memory] : EFFECTS) {
        table.push_back({ASSETS_MAIN, {Kind::Effect, std::string(name)}, memory});
    }
    // Brings the entries of each group together. A stable sort keeps the order of the lists above
    // within a group, so the order of eviction stays predictable.
    std::ranges::stable_sort(table, {}, &AssetEntry::group);
    return table;
}

} // namespace lumora
