/*
 * Maps each kind of breaking event to the picture prefix, sound, tint and amount of its burst. The
 * overloads are chosen by the event's type and hold no state; within one, the first matching test
 * decides.
 */
#include "level/view/effects/breakage.hpp"

#include "resources/catalogue/sound_names.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

using namespace assets;

constexpr const char* WOOD = "fx_woodpart";
constexpr const char* METAL = "fx_cagepart";
/// The slow kind of lava is violet.
constexpr int LAVA_B_COLOR = 7;

Breakage lavaBreakage(const rules::Gem& lava) {
    // Any lava other than LAVA_A takes the violet tint, the upgraded type included.
    return {"fx_lavapart", SOUND_LAVA_DESTRUCT, lava.type == layout_code::LAVA_A ? 0 : LAVA_B_COLOR};
}

} // namespace

Breakage breakageOf(const rules::event::GemRemoved& removed) {
    const rules::Gem& gem = removed.gem;
    if (gem.isLava()) {
        return lavaBreakage(gem);
    }
    // Other gems break without a sound of their own here, as the empty name means none.
    const bool collected = removed.wanted || gem.subType == rules::SubType::Tag;
    return {"fx_gempart", collected ? SOUND_TASK_COMPLETE : "", gem.hasColor() ? gem.type : 0};
}

Breakage breakageOf(const rules::event::ObstacleHit& hit) {
    const rules::Gem& gem = hit.gem;
    if (gem.isLava()) {
        return lavaBreakage(gem);
    }
    if (gem.isChained()) {
        return {"fx_branchpart", SOUND_BRANCHES_BREAK};
    }
    // The fragments are the same for every layer of a cage; the last one differs by its sound.
    if (gem.isCaged()) {
        return {METAL, hit.lastLayer ? SOUND_CAGE_LUMI : SOUND_CAGE_DESTRUCT};
    }
    if (gem.isGuard()) {
        return hit.lastLayer ? Breakage{WOOD, SOUND_GUARD_DESTRUCT} : Breakage{METAL, SOUND_GUARD_PUNCH};
    }
    if (gem.isShield()) {
        return {hit.lastLayer ? WOOD : METAL, SOUND_CAGE_DESTRUCT};
    }
    return {WOOD, SOUND_BOX_DESTRUCT};
}

Breakage breakageOf(const rules::event::BlockerHit& hit) {
    const bool kindA = hit.blocker.isKindA();
    const std::string_view firstSkin = kindA ? SOUND_ICE_DESTRUCT : SOUND_BRANCHES_BREAK;
    const std::string_view otherSkin = kindA ? SOUND_GLUE_DESTRUCT : SOUND_NET_DESTRUCT;
    // Kind A with skin 0 gives "fx_block_a_0_", and the particles add the final 0 or 1. Skin 0 has
    // a sound of its own, while all others of that kind share one.
    return {.fragments = fmt::format("fx_block_{}_{}_", kindA ? 'a' : 'b', hit.blocker.skin),
            .sound = hit.blocker.skin == 0 ? firstSkin : otherSkin,
            .amount = 2};
}

Breakage breakageOf(const rules::event::IceBroken& /*broken*/) {
    return {"fx_icepart", SOUND_ICE_DESTRUCT};
}

} // namespace lumora
