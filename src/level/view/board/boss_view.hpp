#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class AnimSprite;

/// The big figure on the board: a boss with a life bar, or a guard that attacks. Empty in a level without
/// one.
class BossView final : public Node {
public:
    explicit BossView(const PlayViewKit& kit);

    void update(FrameTime time);
    void hear(const event::BossHit& hit);
    void hear(const event::BossDefeated& defeated);
    void hear(const event::GuardAttackStarted& /*started*/) { play(ATTACK); }
    void hear(const event::BossLeft& /*left*/) { setVisible(false); }
    void hear(const event::BoardRestored& restored);

private:
    enum Action { IDLE, ATTACK, HIT, DEFEAT, ACTION_COUNT };

    void addAction(Action action, const rules::BossFigure& figure);
    void addLifeBar(const Rect& area);
    void play(Action action);
    void updateLifeBar(double step);
    void setLifeWidth(double width);
    [[nodiscard]] double trueLifeWidth() const;

    const PlayViewKit& kit_;
    std::array<AnimSprite*, ACTION_COUNT> actions_{};
    Node* lifeBar_ = nullptr;
    NineSlice* life_ = nullptr;
    double fullWidth_ = 0;
    /// From 1 at a hit down to 0; meanwhile the bar shrinks to the life that is left.
    double flash_ = 0;
};

} // namespace lumora
