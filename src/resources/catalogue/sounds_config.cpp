/*
 * Builds the table of playback rules by sound name. Each row pairs one set of props with the names
 * that share it, and `byName` spreads it into an entry for each name: the row of `SOUND_WATER0`
 * and `SOUND_WATER1` gives two entries, both with 0.35 and 0.25.
 */
#include "resources/catalogue/sounds_config.hpp"

#include "resources/catalogue/sound_names.hpp"

#include <initializer_list>

namespace lumora::assets {
namespace {

struct Row {
    SoundProps props;
    // Refers to the braced list without owning it, so a `Row` must not be kept beyond the `byName`
    // call.
    std::initializer_list<std::string_view> names;
};

SoundsConfig byName(std::initializer_list<Row> rows) {
    SoundsConfig config;
    for (const Row& row : rows) {
        for (const std::string_view name : row.names) {
            // List a name in one row only: `emplace` does not overwrite an entry that is already
            // there.
            config.emplace(name, row.props);
        }
    }
    return config;
}

} // namespace

// A field left out of a row takes its default from `SoundProps`. The table is filled at start-up,
// so initialisers of globals in other files cannot count on it.
const SoundsConfig SOUNDS_CONFIG = byName({
    {{.repeat = SoundProps::ENDLESS, .canRestart = false, .minRestartTime = 0},
     {SOUND_CLOCK, SOUND_FLASH_SHORTLOOP}},
    {{.canRestart = false},
     {SOUND_TASK_COMPLETE, SOUND_BOSS_DESTRUCT, SOUND_BOSS_PUNCH1, SOUND_BOSS_PUNCH2, SOUND_BOSS_PUNCH3,
      SOUND_BOSS_WIN, SOUND_DROP1, SOUND_DROP2}},
    {{}, {SOUND_DROP3, SOUND_DROP4, SOUND_DROP5, SOUND_DROP6, SOUND_DROP7}},
    {{.canRestart = false, .minRestartTime = 0},
     {SOUND_BRANCHES_BREAK, SOUND_ICE_DESTRUCT, SOUND_BOX_DESTRUCT, SOUND_GUARD_DESTRUCT, SOUND_GUARD_PUNCH,
      SOUND_COMBO_DESTRUCT1, SOUND_COMBO_DESTRUCT2, SOUND_CAGE_LUMI, SOUND_CAGE_DESTRUCT, SOUND_GLUE_DESTRUCT,
      SOUND_NET_DESTRUCT}},
    {{.minRestartTime = 0.5},
     {SOUND_COMBO_DESTRUCT3, SOUND_COMBO_DESTRUCT4, SOUND_COMBO_DESTRUCT5, SOUND_COMBO_DESTRUCT6,
      SOUND_COMBO_DESTRUCT7, SOUND_LAVA_DESTRUCT}},
    {{.minRestartTime = 0.35, .minStartTime = 0.25}, {SOUND_WATER0, SOUND_WATER1}},
    {{.minRestartTime = 0}, {SOUND_CREATE_BOOSTER}},
    {{.repeat = 1, .maxChannels = 2, .minRestartTime = 0.2}, {SOUND_CONTINUE_ADD}},
    {{.repeat = 1, .maxChannels = 3, .minRestartTime = 0.85}, {SOUND_FIRE_BOOSTER}},
    {{.repeat = 1, .maxChannels = 3, .minRestartTime = 0.6}, {SOUND_FLASH_BOOSTER}},
    {{.repeat = 1, .minRestartTime = 0.2}, {SOUND_FLASH_SHORT1, SOUND_FLASH_SHORT2, SOUND_FLASH_SHORT3}},
    {{.repeat = 1, .maxChannels = 3, .minRestartTime = 0.2},
     {SOUND_DAILYTASK_COMPLETE, SOUND_SETUPPANEL_OPEN, SOUND_SETUPPANEL_CLOSE}},
    {{.repeat = 1, .maxChannels = 3, .minRestartTime = 0.5}, {SOUND_DYNAMITE_BOOSTER}},
});

} // namespace lumora::assets
