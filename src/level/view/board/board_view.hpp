#pragma once

#include "level/view/board/board_textures.hpp"
#include "level/view/board/move_hint.hpp"

namespace lumora {

class Ambience;
class BoardParticles;
class BossView;
class CellMarks;
class EffectLayer;
class ExitMarkers;
class FloatingScores;
class GemLayer;
class GravityHint;
class PlatformLayer;
class ScreenShake;
class TouchInput;

/// The field: the stack of layers that shows the board, in field units. It places itself under its parent's
/// origin, which is the middle of the header's lower edge.
class BoardView final : public Node {
public:
    BoardView(const PlayViewKit& kit, ScreenShake& shake);

    /// The glints, glows and bubbles of a board that is in play.
    void startAmbience(bool withParticles);
    void update(FrameTime time);
    /// What the player must see to play.
    void show(const rules::Event& happening);
    /// The bursts and floating scores, which the level tester does without.
    void embellish(const rules::Event& happening);

    /// Where it stands when it neither shakes nor scrolls.
    [[nodiscard]] Point restPosition() const { return restPosition_; }
    [[nodiscard]] TouchInput& input() { return input_; }
    [[nodiscard]] MoveHint& hint() { return hint_; }
    [[nodiscard]] CellMarks& marks() { return marks_; }
    [[nodiscard]] BoardParticles& particles() { return particles_; }

private:
    /// The cells have new numbers, so what is still in the air moves up with them.
    void followScroll(int rows);
    void place();

    const rules::Play& play_;
    ScreenShake& shake_;
    BoardTextures textures_;
    MoveHint hint_;
    Point restPosition_;

    // From the back to the front.
    TouchInput& input_;
    Node& layers_;
    Node& floor_;
    Node& floorEffects_;
    PlatformLayer& platforms_;
    GemLayer& gems_;
    Node& blockers_;
    ExitMarkers& markers_;
    BossView& boss_;
    Node& walls_;
    GravityHint& gravityHint_;
    CellMarks& marks_;
    Ambience& ambience_;
    EffectLayer& effects_;
    BoardParticles& particles_;
    FloatingScores& scores_;
};

} // namespace lumora
