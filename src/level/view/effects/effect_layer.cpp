/*
 * Plays a clip, and at times a shake, for what happens on the board. The handlers choose the clip
 * and the place, and all of them end in play, which takes a sprite from the pool and hands it back
 * when the clip completes. Nothing is kept here between events.
 */
#include "level/view/effects/effect_layer.hpp"

#include "level/view/effects/effect_looks.hpp"
#include "level/view/effects/effect_pool.hpp"
#include "level/view/effects/screen_shake.hpp"

namespace lumora {
namespace {

/// Along its own x axis.
constexpr double BEAM_CLIP_LENGTH = 256;
constexpr double ATTACK_SHAKE_POWER = 1.5;
constexpr double ATTACK_SHAKE_TIME = 500;
constexpr std::string_view SHUFFLE_CLIP = "AnimShuffle";
constexpr std::array<std::string_view, 3> LAVA_CLIPS{"AnimLavaBornA", "AnimLavaBornB", "AnimLavaUpgrade"};

} // namespace

void EffectLayer::hear(const event::EffectStarted& started) {
    const EffectLook& look = lookOf(started.effect);
    shake_.createJitter(look.shakePower, look.shakeTime);
    if (started.target) {
        playBeam(look.beam, started.cell, *started.target);
    }
    // With a target the clip plays there, at the far end of the beam; without one it plays on the
    // effect's own cell.
    play(look.clip, cornerOf(started.target.value_or(started.cell)));
}

void EffectLayer::hear(const event::BoosterUsed& used) {
    using enum rules::Booster;
    switch (used.booster) {
    case Shuffle: playOverBoard(SHUFFLE_CLIP); break;
    case Gong: playOverBoard("AnimGong"); break;
    case Undo: playOverBoard("AnimMoveBackward"); break;
    case Diamond:
    // These boosters must come with a target, which is read without a check; the ones played over
    // the board need none.
    case Repainter: play("AnimAlmazApply", cornerOf(*used.target)); break;
    case Hammer:
        play("AnimHammer", centreOf(*used.target));
        shake_.createJitter();
        break;
    default: break;
    }
}

void EffectLayer::hear(const event::Shuffled& /*shuffled*/) {
    playOverBoard(SHUFFLE_CLIP);
}

void EffectLayer::hear(const event::GuardAttackHit& hit) {
    shake_.createJitter(ATTACK_SHAKE_POWER, ATTACK_SHAKE_TIME);
    playLava(hit.cell, hit.gem.type);
}

AnimSprite* EffectLayer::play(std::string_view clip, Point position, double scale) {
    // The pool may give nothing; the effect is then skipped, and callers that use the result must
    // test it.
    AnimSprite* sprite = kit_.pool.take(*this, clip);
    if (sprite != nullptr) {
        sprite->setPosition(position);
        sprite->setScale(scale);
        // The sprite goes back to the pool here, so a pointer to it must not be kept beyond the
        // end of the clip.
        sprite->onComplete = [this](AnimSprite& finished) { kit_.pool.release(finished); };
        sprite->gotoAndPlay(1);
    }
    return sprite;
}

void EffectLayer::playOverBoard(std::string_view clip) {
    play(clip, areaOf(kit_.play.board().enabledRect()).centre());
}

void EffectLayer::playBeam(std::string_view clip, rules::Cell from, rules::Cell to) {
    if (AnimSprite* beam = play(clip, centreOf(from))) {
        const Point way = cornerOf(to - from);
        beam->setRotation(std::atan2(way.y, way.x));
        // Stretches the length alone, so the beam keeps its thickness: a way of 512 gives a scale
        // of 2. It must follow play, which sets the scale on its own.
        beam->setScaleX(std::hypot(way.x, way.y) / BEAM_CLIP_LENGTH);
    }
}

void EffectLayer::playLava(rules::Cell cell, int type) {
    if (layout_code::isOf(type, layout_code::LAVA_A)) {
        // The clips stand in the order of the type codes: LAVA_A itself takes index 0, and the
        // next code index 1.
        play(LAVA_CLIPS[type - layout_code::LAVA_A], centreOf(cell), 1);
    }
}

} // namespace lumora
