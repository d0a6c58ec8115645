#pragma once

#include "display/image.hpp"
#include "platform/cosmetic_random.hpp"
#include "resources/particles/particle_preset.hpp"

#include <array>

namespace lumora {

/// An image that moves, turns, swells and changes colour by a fixed step in every update.
class Particle : public Image {
public:
    Particle();

    /// Begins a life, and forgets any earlier one.
    void launch(const ParticlePreset& preset, const Texture& texture, Point origin, CosmeticRandom& random);
    /// Counts one update off its life; false once that is over.
    [[nodiscard]] bool age() { return !mortal_ || --updatesLeft_ >= 0; }
    void advance(CosmeticRandom& random);

private:
    /// A quantity, and what each update adds to it.
    template <typename T>
    struct Changing {
        T value{};
        T step{};

        void advance() { value = value + step; }
    };

    struct Magnet {
        Handle<Node> target;
        double pull = 0;
        double damping = 0;
        Point velocity;
    };

    /// Red, green, blue and alpha, which run on beyond 0 and 1.
    using Colour = std::array<double, 4>;

    void launchMotion(const ParticlePreset& preset, CosmeticRandom& random);
    void launchColour(const ParticlePreset& preset);
    void move();
    void advanceColour();
    void showColour();

    Changing<double> baseScale_;
    double pulseLow_ = 1;
    double pulseHigh_ = 1;
    double spin_ = 0;
    bool facesMotion_ = false;

    /// In radians, clockwise from the right.
    Changing<double> direction_;
    Changing<double> speed_;
    Changing<Point> drift_;
    Magnet magnet_;

    bool mortal_ = true;
    int updatesLeft_ = 0;

    Colour colour_{};
    Colour firstSteps_{};
    Colour secondSteps_{};
    int firstPhaseLeft_ = 0;
};

} // namespace lumora
