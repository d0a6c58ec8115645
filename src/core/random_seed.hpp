#pragma once

#include <cstdint>

namespace lumora {

/// The Park-Miller generator behind every decision on the board. Its whole state is one number, so the same
/// seed gives the same game, and an undo can put the draws to come back as they were.
class RandomSeed {
public:
    static constexpr std::uint32_t MODULUS = 2147483647;

    explicit RandomSeed(std::uint32_t seed = 1) : seed_(seed), currentSeed_(seed) {}

    [[nodiscard]] std::uint32_t seed() const { return seed_; }
    [[nodiscard]] std::uint32_t currentSeed() const { return currentSeed_; }
    void setSeed(std::uint32_t seed) { seed_ = currentSeed_ = seed; }
    /// Makes the running state the start seed; the draws to come do not change.
    void reset() { seed_ = currentSeed_; }

    /// Strictly between 0 and 1. Each draw below takes exactly one such step.
    double random() {
        currentSeed_ = static_cast<std::uint32_t>(currentSeed_ * MULTIPLIER % MODULUS);
        return static_cast<double>(currentSeed_) / MODULUS + ABOVE_ZERO;
    }

    double real(double min, double max) { return random() * (max - min) + min; }
    double real(double max) { return real(0, max); }
    /// From `min` to `max` - 1.
    int integer(double min, double max);
    int integer(double max) { return integer(0, max); }
    bool boolean(double chance = 0.5) { return random() < chance; }
    int sign(double chance = 0.5) { return boolean(chance) ? 1 : -1; }
    int bit(double chance = 0.5) { return boolean(chance) ? 1 : 0; }

    bool operator==(const RandomSeed&) const = default;

private:
    static constexpr std::uint64_t MULTIPLIER = 16807;
    static constexpr double ABOVE_ZERO = 2.33e-10;

    std::uint32_t seed_;
    std::uint32_t currentSeed_;
};

} // namespace lumora
