/*
 * Pairs effects of the rules with their clip, sound, shake and beam in one constant table, and
 * finds a row by its effect.
 */
#include "level/view/effects/effect_looks.hpp"

#include "resources/catalogue/sound_names.hpp"

#include <algorithm>

namespace lumora {
namespace {

using namespace assets;
using enum rules::event::Effect;

// The columns follow the fields of EffectLook, and a row that stops early keeps the defaults:
// Light has no sound, no shake and no beam.
constexpr EffectLook LOOKS[] = {
    {VerticalLine, "AnimFlashVertical", SOUND_FLASH_BOOSTER, 1, 400},
    {HorizontalLine, "AnimFlashHorizontal", SOUND_FLASH_BOOSTER, 1, 400},
    {Cross, "AnimFire", SOUND_FIRE_BOOSTER, 1, 600},
    {Dynamite, "AnimBomb", SOUND_DYNAMITE_BOOSTER, 1.5, 500},
    {Beam, "AnimLight", SOUND_FLASH_SHORT_PREFIX, 0, 0, "AnimAlmaz", 3},
    {PairBeam, "AnimLightShort", SOUND_FLASH_SHORTLOOP, 0, 0, "AnimAlmazShort"},
    {LinePair, "AnimFlashCross", SOUND_FLASH_BOOSTER, 1, 400},
    {CrossPair, "AnimFireBig", SOUND_FLASH_BOOSTER, 2, 600},
    {DynamiteVertical, "AnimFireVertical", SOUND_FIRE_BOOSTER, 1, 600},
    {DynamiteHorizontal, "AnimFireHorizontal", SOUND_FIRE_BOOSTER, 1, 600},
    {DynamitePair, "AnimBombBig", SOUND_DYNAMITE_BOOSTER2, 2.5, 600},
    {Light, "AnimLight"},
    {BombExplosion, "AnimBombExplode", SOUND_DYNAMITE_BOOSTER2, 2.5, 450},
    {SmallBombExplosion, "AnimBombExplodeSmall"},
};

} // namespace

const EffectLook& lookOf(rules::event::Effect effect) {
    // The search result is dereferenced as it is, so an effect needs its row in LOOKS before it is
    // asked for.
    return *std::ranges::find(LOOKS, effect, &EffectLook::effect);
}

} // namespace lumora
