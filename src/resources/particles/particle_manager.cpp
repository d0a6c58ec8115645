/*
 * Steps emitters first and particles second, so a new particle already moves in the update that
 * made it. A particle goes from the pool to its emitter's destination and back, while `live_`
 * keeps handles in order of birth.
 */
#include "resources/particles/particle_manager.hpp"

#include "resources/particles/particle.hpp"

namespace lumora {

ParticleManager::ParticleManager(const ImageFactory& images, CosmeticRandom& random,
                                 Handle<Node> defaultDestination)
    : Node("ParticleManager"),
      images_(images),
      random_(random),
      defaultDestination_(std::move(defaultDestination)),
      pool_(add("pool")) {
    setAttached(false);
}

ParticleEmitter& ParticleManager::createEmitter(const ParticlePreset& data, Handle<Node> destination) {
    ParticleEmitter& emitter = add<ParticleEmitter>(data, *this, images_);
    emitter.destination = destination ? std::move(destination) : defaultDestination_;
    emitters_.emplace_back(emitter);
    return emitter;
}

void ParticleManager::update(bool emitters, bool particles) {
    if (emitters) {
        updateEmitters();
    }
    if (particles && lifetime().alive()) {
        updateParticles();
    }
}

void ParticleManager::emit(const ParticleEmitter& emitter) {
    if (!emitter.texture() || !emitter.destination) {
        return;
    }
    const auto dead = pool_.children();
    // The cast holds because only particles are put into the pool.
    Particle& particle = dead.empty() ? pool_.add<Particle>() : static_cast<Particle&>(*dead.back());
    particle.moveTo(*emitter.destination);
    particle.launch(emitter, emitter.texture(), emitter.position(), random_);
    live_.emplace_back(particle);
}

void ParticleManager::updateEmitters() {
    // Emitters with `Kill` remove themselves, so empty handles are dropped before the loop follows
    // them.
    std::erase_if(emitters_, std::logical_not());
    for (const auto& emitter : emitters_) {
        emitter->update();
    }
}

void ParticleManager::updateParticles() {
    std::erase_if(live_, std::logical_not());
    int excess = particlesCount() - limit_;
    for (Handle<Particle>& particle : live_) {
        // With 125 live and a limit of 120, the first five go whatever life they have left.
        if (excess-- > 0 || !particle->age()) {
            particle->moveTo(pool_);
            // A pooled particle still exists, so its handle has to be emptied by hand for the
            // sweep below to drop it.
            particle = {};
        } else {
            particle->advance(random_);
        }
    }
    std::erase_if(live_, std::logical_not());
}

} // namespace lumora
