#pragma once

#include "display/node.hpp"

namespace lumora {

class CosmeticRandom;
class ParticleManager;
struct UiKit;

/// The title picture with its light and its rising stars, scaled to cover the screen. Its own space is the
/// picture's, so the light and the stars follow its zoom.
class MenuBackdrop : public Node {
public:
    MenuBackdrop(const UiKit& kit, CosmeticRandom& random);

    /// One frame of the slow zoom, and of the stars.
    void breathe(double phase, double amplitude);

private:
    void cover(Size picture, Size screen);

    ParticleManager& particles_;
    double scaleM_ = 1;
};

} // namespace lumora
