/*
 * Decides in each update how many particles are due and asks the manager to make them. `start`
 * reloads the counters from the preset's fields; `update` then uses up the delay first, and the
 * emitter's life after it.
 */
#include "resources/particles/particle_emitter.hpp"

#include "platform/arithmetic.hpp"
#include "resources/images/image_factory.hpp"
#include "resources/particles/particle_manager.hpp"

#include <utility>

namespace lumora {

ParticleEmitter::ParticleEmitter(const ParticlePreset& data, ParticleManager& manager,
                                 const ImageFactory& images)
    : manager_(manager), images_(images) {
    updateData(data);
}

void ParticleEmitter::updateData(const ParticlePreset& data) {
    // This copies `Ply` and `Use` too, so a running emitter stops unless the new preset has `Ply`
    // set.
    ParticlePreset::operator=(data);
    texture_ = images_.effectTexture(file);
    resetCounters();
}

void ParticleEmitter::start() {
    resetCounters();
    Ply = true;
}

void ParticleEmitter::generate(unsigned steps) {
    const bool wasPlaying = Ply;
    const bool wasUsed = std::exchange(Use, true);
    start();
    // Delay and life count here as well: with `elf` set and `elq` 0, the first step stops the
    // emitter and the others do nothing.
    for (unsigned step = 0; step < steps; ++step) {
        update();
    }
    Ply = wasPlaying;
    Use = wasUsed;
}

void ParticleEmitter::update() {
    if (!Use || !Ply || !lifetime().alive()) {
        return;
    }
    if (delQ > 0) {
        --delQ;
        return;
    }
    for (int due = particlesDue(); due > 0; --due) {
        manager_.emit(*this);
    }
    if (elf && --elqQ < 0) {
        stop();
        if (Kill) {
            remove();
        }
    }
}

void ParticleEmitter::setColor(Rgb color) {
    color_ = color;
    const auto [red, green, blue] = channelsOf(color);
    cr = cr1 = cr2 = red;
    cg = cg1 = cg2 = green;
    cb = cb1 = cb2 = blue;
}

void ParticleEmitter::setTextureName(std::string_view name) {
    file = std::string(name);
    texture_ = images_.effectTexture(file);
}

void ParticleEmitter::resetCounters() {
    delQ = del;
    elqQ = elq;
    frqQ = frq;
}

int ParticleEmitter::particlesDue() {
    if (frq >= 1) {
        return toInt(std::ceil(frq));
    }
    // The accumulator starts at `frq`, not at 0, so a rate of 0.25 emits in the third update and
    // then in every fourth.
    frqQ += frq;
    if (frqQ < 1) {
        return 0;
    }
    frqQ -= 1;
    return 1;
}

} // namespace lumora
