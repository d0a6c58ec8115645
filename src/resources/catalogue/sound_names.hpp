/*
 * Names the music, jingles and effects as compile-time strings, with two volumes and the parts
 * from which numbered names are built. A sound is reached by its own constant or by joining a
 * family's prefix to a number, and both ways must spell the same name. `SOUNDS_CONFIG` takes its
 * keys from these constants, so a sound's rules hang on the spelling here. Being `constexpr`, the
 * names are ready before that table is filled at start-up.
 */
#pragma once

#include <string_view>

namespace lumora::assets {

inline constexpr double MUSIC_VOLUME = 0.75;
inline constexpr double SOUNDS_VOLUME = 1;

// Music, which loops.
inline constexpr std::string_view MUSIC_MAIN = "mfx_menu";
// The jingles below share the `mfx_` start, so the start of a name does not tell a looping track
// from an effect.
inline constexpr std::string_view MUSIC_LEVEL = "mfx_level_basic";
inline constexpr std::string_view MUSIC_STORY = "mfx_story";
inline constexpr std::string_view MUSIC_CAVE = "mfx_level_cave";
inline constexpr std::string_view MUSIC_BATTLE = "mfx_level_battle";

// Jingles, which play as effects.
inline constexpr std::string_view SOUND_LEVEL_WIN = "mfx_level_win";
inline constexpr std::string_view SOUND_LEVEL_LOSS = "mfx_level_loss";
inline constexpr std::string_view SOUND_LEVEL_PRELOSS = "mfx_level_preloss";

// Effects.
inline constexpr std::string_view SOUND_CLICK = "sfx_click";
// One of two effects that `SOUNDS_CONFIG` gives an endless repeat; the other is
// `SOUND_FLASH_SHORTLOOP`.
inline constexpr std::string_view SOUND_CLOCK = "sfx_clock";
inline constexpr std::string_view SOUND_WINDOW_OPEN = "sfx_window_open";
inline constexpr std::string_view SOUND_WINDOW_CLOSE = "sfx_window_close";
inline constexpr std::string_view SOUND_SWAP_SHORT = "sfx_swap_short";
inline constexpr std::string_view SOUND_SWAP_LONG = "sfx_swap_long";
inline constexpr std::string_view SOUND_STONE_SHORT = "sfx_stone_short";
inline constexpr std::string_view SOUND_STONE_LONG = "sfx_stone_long";
inline constexpr std::string_view SOUND_PLATFORM = "sfx_platform";
// Each of the seven must equal `SOUND_DROP_PREFIX` plus its number. Separate constants let
// `SOUNDS_CONFIG` split the family: 1 and 2 have `canRestart` off, while 3 to 7 keep the default
// props.
inline constexpr std::string_view SOUND_DROP1 = "sfx_drop_1";
inline constexpr std::string_view SOUND_DROP2 = "sfx_drop_2";
inline constexpr std::string_view SOUND_DROP3 = "sfx_drop_3";
inline constexpr std::string_view SOUND_DROP4 = "sfx_drop_4";
inline constexpr std::string_view SOUND_DROP5 = "sfx_drop_5";
inline constexpr std::string_view SOUND_DROP6 = "sfx_drop_6";
inline constexpr std::string_view SOUND_DROP7 = "sfx_drop_7";
inline constexpr std::string_view SOUND_BRANCHES_BREAK = "sfx_branches_break";
inline constexpr std::string_view SOUND_CREATE_BOOSTER = "sfx_create_booster";
inline constexpr std::string_view SOUND_DYNAMITE_BOOSTER = "sfx_dynamite_booster";
// No row of `SOUNDS_CONFIG` lists this one, so the rules of `SOUND_DYNAMITE_BOOSTER` do not carry
// over to it.
inline constexpr std::string_view SOUND_DYNAMITE_BOOSTER2 = "sfx_dynamite_booster2";
inline constexpr std::string_view SOUND_CONTINUE_ADD = "sfx_continue_add";
inline constexpr std::string_view SOUND_FIRE_BOOSTER = "sfx_fire_booster";
inline constexpr std::string_view SOUND_FLASH_BOOSTER = "sfx_flash_booster";
inline constexpr std::string_view SOUND_ICE_DESTRUCT = "sfx_ice_destruct";
inline constexpr std::string_view SOUND_BOX_DESTRUCT = "sfx_box_destruct";
inline constexpr std::string_view SOUND_LAVA_BORN = "sfx_lava_born";
inline constexpr std::string_view SOUND_LAVA_DESTRUCT = "sfx_lava_destruct";
// The first of this pair has no number and the second ends in `_1`, so they cannot be built by
// counting as the families are.
inline constexpr std::string_view SOUND_WATER0 = "sfx_bulbulator";
inline constexpr std::string_view SOUND_WATER1 = "sfx_bulbulator_1";
inline constexpr std::string_view SOUND_CAGE_LUMI = "sfx_cage_lumi";
inline constexpr std::string_view SOUND_CAGE_DESTRUCT = "sfx_cage_destruct";
inline constexpr std::string_view SOUND_GLUE_DESTRUCT = "sfx_glue_destruct";
inline constexpr std::string_view SOUND_NET_DESTRUCT = "sfx_net_destruct";
// Outside the `sfx_flash_short_` family, for no underscore follows `short`.
inline constexpr std::string_view SOUND_FLASH_SHORTLOOP = "sfx_flash_shortloop";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT1 = "sfx_combo_destruct_1";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT2 = "sfx_combo_destruct_2";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT3 = "sfx_combo_destruct_3";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT4 = "sfx_combo_destruct_4";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT5 = "sfx_combo_destruct_5";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT6 = "sfx_combo_destruct_6";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT7 = "sfx_combo_destruct_7";
inline constexpr std::string_view SOUND_FLASH_SHORT1 = "sfx_flash_short_1";
inline constexpr std::string_view SOUND_FLASH_SHORT2 = "sfx_flash_short_2";
inline constexpr std::string_view SOUND_FLASH_SHORT3 = "sfx_flash_short_3";
// No underscore stands before the digit, unlike in the other families: `sfx_dialog_star` and 2
// give `sfx_dialog_star2`.
inline constexpr std::string_view SOUND_DIALOG_STAR0 = "sfx_dialog_star0";
inline constexpr std::string_view SOUND_DIALOG_STAR1 = "sfx_dialog_star1";
inline constexpr std::string_view SOUND_DIALOG_STAR2 = "sfx_dialog_star2";
inline constexpr std::string_view SOUND_GUARD_DESTRUCT = "sfx_guard_destruct";
inline constexpr std::string_view SOUND_GUARD_PUNCH = "sfx_guard_punch";
inline constexpr std::string_view SOUND_DAILYTASK_ADD = "sfx_dailytask_add";
inline constexpr std::string_view SOUND_DAILYTASK_COMPLETE = "sfx_dailytask_complete";
inline constexpr std::string_view SOUND_SETUPPANEL_OPEN = "sfx_setuppanel_open";
inline constexpr std::string_view SOUND_SETUPPANEL_CLOSE = "sfx_setuppanel_close";
inline constexpr std::string_view SOUND_BOSS_DESTRUCT = "sfx_boss_destruct";
inline constexpr std::string_view SOUND_BOSS_PUNCH1 = "sfx_boss_punch_1";
inline constexpr std::string_view SOUND_BOSS_PUNCH2 = "sfx_boss_punch_2";
inline constexpr std::string_view SOUND_BOSS_PUNCH3 = "sfx_boss_punch_3";
inline constexpr std::string_view SOUND_BOSS_WIN = "sfx_boss_win";
inline constexpr std::string_view SOUND_TASK_COMPLETE = "sfx_task_complete";
inline constexpr std::string_view SOUND_SHUFFLE = "sfx_shuffle";
inline constexpr std::string_view SOUND_BOOSTER_DRUM = "sfx_booster_drum";
inline constexpr std::string_view SOUND_BOOSTER_BACKWARD = "sfx_booster_backward";
inline constexpr std::string_view SOUND_DIALOG_COINSADD = "sfx_coins_add";

// Families, completed with a number: from 1 to their maximum, but from 0 for the stars.
inline constexpr std::string_view SOUND_DROP_PREFIX = "sfx_drop_";
inline constexpr std::string_view SOUND_COMBO_DESTRUCT_PREFIX = "sfx_combo_destruct_";
inline constexpr std::string_view SOUND_BOSS_PUNCH_PREFIX = "sfx_boss_punch_";
// No maximum goes with this family or with the stars: constants exist for 1 to 3 here and for 0 to
// 2 there, and whoever builds a name has to keep to those.
inline constexpr std::string_view SOUND_FLASH_SHORT_PREFIX = "sfx_flash_short_";
inline constexpr std::string_view SOUND_DIALOG_STAR_PREFIX = "sfx_dialog_star";
// The last number that has a constant above. A count that runs on has to be held at it: 9 cut to 7
// gives `sfx_drop_7`, while 9 itself would give `sfx_drop_9`, which is not among these names.
// Raise it only together with a new constant.
inline constexpr int SOUND_DROP_MAX = 7;
inline constexpr int SOUND_COMBO_DESTRUCT_MAX = 7;
inline constexpr int SOUND_BOSS_PUNCH_MAX = 3;

} // namespace lumora::assets
