#pragma once

#include <cstdint>

namespace lumora {

/// Chance for everything but the board. The game seeds it from the system, tests with a constant.
class CosmeticRandom {
public:
    explicit CosmeticRandom(std::uint64_t seed) : state_(seed) {}

    /// Another at every call.
    [[nodiscard]] static std::uint64_t systemSeed();

    /// From 0 up to, but not including, 1.
    double next() {
        // SplitMix64, whose upper 53 bits fill a double's mantissa.
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1.0p-53;
    }

    double between(double low, double high) { return low + (high - low) * next(); }
    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_;
};

} // namespace lumora
