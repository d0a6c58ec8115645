/*
 * Turns the events of a play into calls on the sound manager, and starts the music when it is
 * built. Most handlers map an event straight to a sound, while landings, boss punches and effect
 * variants choose a numbered one. The drop counter lasts for one fall and the last punch is kept
 * between hits. Looping sounds have to be stopped by an event, by pause or by silence.
 */
#include "level/view/effects/play_sounds.hpp"

#include "level/view/effects/effect_looks.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {

using namespace assets;

namespace {

constexpr Millis DROP_INTERVAL = 90;
constexpr int PUNCH_DRAWS = 15;

} // namespace

PlaySounds::PlaySounds(const PlayViewKit& kit, LevelId level) : kit_(kit), sounds_(kit.ui.sounds) {
    // The boss decides the tune on main levels only; other levels get the cave music either way.
    const std::string_view mainTune = kit.play.board().plan().boss ? MUSIC_BATTLE : MUSIC_LEVEL;
    sounds_.musicPlay(isMainLevel(level) ? mainTune : MUSIC_CAVE);
}

void PlaySounds::pause() {
    sounds_.soundStop(SOUND_CLOCK);
}

void PlaySounds::resume() {
    // ClockSound comes through here too, so an untimed play never starts the clock sound.
    if (kit_.play.limit().timed()) {
        play(SOUND_CLOCK);
    }
}

void PlaySounds::silence() {
    sounds_.soundStop(SOUND_FLASH_SHORTLOOP);
    sounds_.soundStop(SOUND_CLOCK);
}

void PlaySounds::hear(const event::SwapStarted& started) {
    play(started.returns ? SOUND_SWAP_LONG : SOUND_SWAP_SHORT);
    if (started.withStone) {
        play(started.returns ? SOUND_STONE_LONG : SOUND_STONE_SHORT);
    }
}

void PlaySounds::hear(const event::FallStarted& /*started*/) {
    // The next fall begins again at the first note, whatever the last one reached.
    dropCount_ = 0;
    lastDrop_ = 0;
}

void PlaySounds::hear(const event::GemsLanded& /*landed*/) {
    // Landings close together share one sound. With landings at 1000, 1050 and 1100, the second is
    // silent, being only 50 after the first, and the third plays note 2, since 100 is over the
    // interval. The silent one does not advance the count, and past SOUND_DROP_MAX the top note
    // repeats.
    if (const Millis now = kit_.ui.scheduler.clock().now(); now - lastDrop_ > DROP_INTERVAL) {
        lastDrop_ = now;
        play(SOUND_DROP_PREFIX, std::min(++dropCount_, SOUND_DROP_MAX));
    }
}

void PlaySounds::hear(const event::ComboResolved& combo) {
    play(SOUND_COMBO_DESTRUCT_PREFIX, std::min(combo.count, SOUND_COMBO_DESTRUCT_MAX));
}

void PlaySounds::hear(const event::SpecialCreated& /*created*/) {
    play(SOUND_CREATE_BOOSTER);
}

void PlaySounds::hear(const event::EffectStarted& started) {
    const EffectLook& look = lookOf(started.effect);
    if (look.soundVariants > 1) {
        // The draw includes its upper bound, so 3 variants give the numbers 1 to 3.
        play(look.sound, 1 + kit_.draw(look.soundVariants - 1));
    } else {
        play(look.sound);
    }
}

void PlaySounds::hear(const event::PairBeamsEnded& /*ended*/) {
    // Ends the loop that the PairBeam row of the looks table started.
    sounds_.soundStop(SOUND_FLASH_SHORTLOOP);
}

void PlaySounds::hear(const event::WaterDrawn& /*drawn*/) {
    play(kit_.draw(1) == 0 ? SOUND_WATER0 : SOUND_WATER1);
}

void PlaySounds::hear(const event::ItemLeft& left) {
    if (left.gem.isFallingItem()) {
        play(SOUND_TASK_COMPLETE);
    }
}

void PlaySounds::hear(const event::LavaBorn& /*born*/) {
    play(SOUND_LAVA_BORN);
}

void PlaySounds::hear(const event::Shuffled& /*shuffled*/) {
    play(SOUND_SHUFFLE);
}

void PlaySounds::hear(const event::PlatformsStarted& /*started*/) {
    play(SOUND_PLATFORM);
}

void PlaySounds::hear(const event::BossHit& /*hit*/) {
    const int previous = lastPunch_;
    // Draws again while the punch equals the last one, but at most PUNCH_DRAWS times, so the loop
    // ends even if the same number keeps coming. The initial 0 is no punch number, so the first
    // draw is accepted.
    for (int draws = 0; draws < PUNCH_DRAWS && lastPunch_ == previous; ++draws) {
        lastPunch_ = 1 + kit_.draw(SOUND_BOSS_PUNCH_MAX - 1);
    }
    play(SOUND_BOSS_PUNCH_PREFIX, lastPunch_);
}

void PlaySounds::hear(const event::BossDefeated& /*defeated*/) {
    play(SOUND_BOSS_DESTRUCT);
}

void PlaySounds::hear(const event::GuardAttackStarted& /*started*/) {
    play(SOUND_BOSS_WIN);
}

void PlaySounds::hear(const event::GuardAttackHit& /*hit*/) {
    play(SOUND_CREATE_BOOSTER);
}

void PlaySounds::hear(const event::BoosterUsed& used) {
    using enum rules::Booster;
    switch (used.booster) {
    case Shuffle: return play(SOUND_SHUFFLE);
    case Gong: return play(SOUND_BOOSTER_DRUM);
    case Undo: return play(SOUND_BOOSTER_BACKWARD);
    case Diamond:
    case Repainter: return play(SOUND_CREATE_BOOSTER);
    case BombMoves: return play(SOUND_CONTINUE_ADD);
    default: return;
    }
}

void PlaySounds::hear(const event::StartBoostersPlaced& /*placed*/) {
    play(SOUND_CREATE_BOOSTER);
}

void PlaySounds::hear(const event::LimitExtended& extended) {
    if (extended.moves > 0 || extended.time > 0) {
        play(SOUND_CONTINUE_ADD);
    }
}

void PlaySounds::hear(const event::ClockSound& clock) {
    clock.on ? resume() : pause();
}

void PlaySounds::hear(const event::Continued& continued) {
    // The name is copied first, so the argument stays whole whatever musicPlay does to the current
    // name.
    sounds_.musicPlay(std::string(sounds_.musicName()));
    // When the limit was extended, the handler of LimitExtended plays this same sound for the
    // added moves or time.
    if (!continued.extended) {
        play(SOUND_CONTINUE_ADD);
    }
}

void PlaySounds::play(std::string_view name) {
    if (!name.empty()) {
        sounds_.soundPlay(name);
    }
}

void PlaySounds::play(std::string_view prefix, int number) {
    play(std::string(prefix) + std::to_string(number));
}

} // namespace lumora
