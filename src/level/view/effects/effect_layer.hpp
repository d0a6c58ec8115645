#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class AnimSprite;
class ScreenShake;

/// The clips that play once over the board, with the shakes that go with them: blasts, beams, new lava, and
/// the boosters at work.
class EffectLayer final : public Node {
public:
    EffectLayer(const PlayViewKit& kit, ScreenShake& shake) : Node("EffectLayer"), kit_(kit), shake_(shake) {}

    void hear(const event::EffectStarted& started);
    void hear(const event::BoosterUsed& used);
    void hear(const event::Shuffled& shuffled);
    void hear(const event::LavaBorn& born) { playLava(born.cell, born.gem.type); }
    void hear(const event::GuardAttackHit& hit);

private:
    AnimSprite* play(std::string_view clip, Point position, double scale = CLIP_SCALE);
    void playOverBoard(std::string_view clip);
    void playBeam(std::string_view clip, rules::Cell from, rules::Cell to);
    /// Nothing for a type that is no lava.
    void playLava(rules::Cell cell, int type);

    const PlayViewKit& kit_;
    ScreenShake& shake_;
};

} // namespace lumora
