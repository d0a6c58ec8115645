#pragma once

#include "level/view/effects/breakage.hpp"
#include "level/view/play_view_kit.hpp"
#include "resources/particles/particle_manager.hpp"

namespace lumora {

/// The stars, rings, fragments and bubbles of the board. Bursts thin out as the air fills, so that a large
/// cascade shows a little of every one.
class BoardParticles final : public Node {
public:
    /// The idle bubbles of water rise in `floorLayer`, behind the gems.
    BoardParticles(const PlayViewKit& kit, Node& floorLayer);

    /// The header's bursts share its limit.
    [[nodiscard]] ParticleManager& manager() { return manager_; }
    [[nodiscard]] std::pair<Node*, Node*> layers() { return {&pieces_, &lights_}; }
    void startBubbling();
    void update();

    template <Breaking Happening>
    void hear(const Happening& happening) {
        createParticles(happening.cell, breakageOf(happening));
    }
    void hear(const event::WaterDrawn& drawn);
    void hear(const event::GuardAttackHit& hit);
    void hear(const event::StartBoostersPlaced& placed);

private:
    void createParticles(rules::Cell cell, const Breakage& breakage);
    void sparkle(rules::Cell cell, int stars, int ringLife);
    void bubble();
    void sprinkleUndo();
    /// 2 or 3, less one once `crowd` particles are in the air.
    [[nodiscard]] int burstSize(int crowd) const;

    const PlayViewKit& kit_;
    ParticleManager& manager_;
    // A layer for each atlas, or every burst would cost draw calls of its own.
    Node& pieces_;
    Node& lights_;
    ParticleEmitter& stars_;
    ParticleEmitter& rings_;
    ParticleEmitter& fragments_;
    ParticleEmitter& splash_;
    ParticleEmitter& bubbles_;
};

} // namespace lumora
