#pragma once

#include "display/node.hpp"
#include "display/texture.hpp"
#include "resources/particles/particle_preset.hpp"

namespace lumora {

class ImageFactory;
class ParticleManager;

/// A working copy of a preset, whose fields its owner may change at any time. Its position is the point of
/// emission, in the space of its destination. `ParticleManager` makes these.
class ParticleEmitter : public Node, public ParticlePreset {
public:
    ParticleEmitter(const ParticlePreset& data, ParticleManager& manager, const ImageFactory& images);

    /// Takes all the fields anew.
    void updateData(const ParticlePreset& data);

    void start();
    void stop() { Ply = false; }
    /// A burst of that many emission steps, at once. Whether it was emitting stays as it was.
    void generate(unsigned steps = 1);
    /// One emission step.
    void update();

    /// Sets all three colours of a particle's life; the alphas stay.
    void setColor(Rgb color);
    [[nodiscard]] Rgb color() const { return color_; }
    /// For the particles made from now on.
    void setTextureName(std::string_view name);
    [[nodiscard]] const std::string& textureName() const { return file; }
    [[nodiscard]] const Texture& texture() const { return texture_; }

    /// The delay and the life that are left, and the rate's accumulator.
    int delQ = 0;
    int elqQ = 0;
    double frqQ = 0;
    /// Without one, or without a texture, it makes nothing.
    Handle<Node> destination;

private:
    void resetCounters();
    [[nodiscard]] int particlesDue();

    ParticleManager& manager_;
    const ImageFactory& images_;
    Texture texture_;
    Rgb color_ = BLACK;
};

} // namespace lumora
