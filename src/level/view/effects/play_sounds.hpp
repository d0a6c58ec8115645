#pragma once

#include "level/view/effects/breakage.hpp"
#include "level/view/play_view_kit.hpp"
#include "platform/clock.hpp"

namespace lumora {

/// Everything that is heard of a play: its music, and a sound for each of its moments.
class PlaySounds {
public:
    PlaySounds(const PlayViewKit& kit, LevelId level);

    void pause();
    void resume();
    /// Stops what would otherwise loop for ever.
    void silence();

    template <Breaking Happening>
    void hear(const Happening& happening) {
        play(breakageOf(happening).sound);
    }
    void hear(const event::SwapStarted& started);
    void hear(const event::FallStarted& started);
    void hear(const event::GemsLanded& landed);
    void hear(const event::ComboResolved& combo);
    void hear(const event::SpecialCreated& created);
    void hear(const event::EffectStarted& started);
    void hear(const event::PairBeamsEnded& ended);
    void hear(const event::WaterDrawn& drawn);
    void hear(const event::ItemLeft& left);
    void hear(const event::LavaBorn& born);
    void hear(const event::Shuffled& shuffled);
    void hear(const event::PlatformsStarted& started);
    void hear(const event::BossHit& hit);
    void hear(const event::BossDefeated& defeated);
    void hear(const event::GuardAttackStarted& started);
    void hear(const event::GuardAttackHit& hit);
    void hear(const event::BoosterUsed& used);
    void hear(const event::StartBoostersPlaced& placed);
    void hear(const event::LimitExtended& extended);
    void hear(const event::ClockSound& clock);
    void hear(const event::Continued& continued);

private:
    /// An empty name is silence.
    void play(std::string_view name);
    void play(std::string_view prefix, int number);

    const PlayViewKit& kit_;
    SoundManager& sounds_;
    /// The drops of one fall climb a scale.
    int dropCount_ = 0;
    Millis lastDrop_ = 0;
    int lastPunch_ = 0;
};

} // namespace lumora
