#pragma once

#include "display/geometry.hpp"
#include "platform/cosmetic_random.hpp"

namespace lumora {

/// The jolt of a blast. It only says how far off their places the board and the background are.
class ScreenShake {
public:
    /// In design units, for a power of 1.
    static constexpr double AMPLITUDE = 6;

    explicit ScreenShake(CosmeticRandom& random) : random_(random) {}

    /// A shake that is running grows to the stronger of the two, but lasts no longer.
    void createJitter(double power = 1, double time = 400);
    /// While `held`, as when the field scrolls, the board stays where the shake has put it, and a shake whose
    /// time has run out ends at the first update after.
    void update(double step, bool held = false);

    [[nodiscard]] Point offset() const { return offset_; }

private:
    CosmeticRandom& random_;
    double amplitude_ = 0;
    double angle_ = 0;
    /// Milliseconds to its end, and to its next jolt.
    double left_ = 0;
    double wait_ = 0;
    Point offset_;
};

} // namespace lumora
