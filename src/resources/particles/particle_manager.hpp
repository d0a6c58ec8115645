#pragma once

#include "platform/cosmetic_random.hpp"
#include "resources/particles/particle_emitter.hpp"

namespace lumora {

class Particle;

/// Owns emitters and steps their particles, once for each `update` that its owner calls. It is a detached
/// node that may be added anywhere: particles are shown in their emitter's destination, and come back
/// here to wait for reuse. Removing it leaves the live ones where they are.
class ParticleManager : public Node {
public:
    static constexpr int DEFAULT_LIMIT = 120;

    ParticleManager(const ImageFactory& images, CosmeticRandom& random, Handle<Node> defaultDestination = {});

    ParticleEmitter& createEmitter(const ParticlePreset& data, Handle<Node> destination = {});
    void update(bool emitters = true, bool particles = true);

    [[nodiscard]] int particlesCount() const { return static_cast<int>(live_.size()); }
    /// Beyond it, the oldest particles go at the next update.
    [[nodiscard]] int particlesLimit() const { return limit_; }
    void setParticlesLimit(int limit) { limit_ = limit; }

private:
    friend class ParticleEmitter;

    void emit(const ParticleEmitter& emitter);
    void updateEmitters();
    void updateParticles();

    const ImageFactory& images_;
    CosmeticRandom& random_;
    Handle<Node> defaultDestination_;
    /// Its children are the dead particles.
    Node& pool_;
    std::vector<Handle<ParticleEmitter>> emitters_;
    /// The oldest first. A destination may remove them at any time.
    std::vector<Handle<Particle>> live_;
    int limit_ = DEFAULT_LIMIT;
};

} // namespace lumora
