#pragma once

#include <chrono>
#include <cstdint>

namespace lumora {

/// A length of time, or a reading of the monotonic clock, in whole milliseconds.
using Millis = std::int64_t;
/// A moment on the calendar: milliseconds since 1970, UTC.
using Instant = std::int64_t;

inline constexpr Millis MS_PER_SECOND = 1000;
inline constexpr Millis MS_PER_MINUTE = 60 * MS_PER_SECOND;
inline constexpr Millis MS_PER_HOUR = 60 * MS_PER_MINUTE;
inline constexpr Millis MS_PER_DAY = 24 * MS_PER_HOUR;

/// For tweens, which count in seconds.
[[nodiscard]] constexpr double inSeconds(Millis span) {
    return static_cast<double>(span) / MS_PER_SECOND;
}

/// Time since the game started. It never goes back, and always reads above 0.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Millis now() const = 0;
};

/// The device's date and time, which the player may set to anything.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual Instant now() const = 0;
    /// How far local time is ahead of UTC at that instant.
    [[nodiscard]] virtual Millis utcOffset(Instant instant) const = 0;

    /// The start of the local day in which `instant` lies.
    [[nodiscard]] Instant localMidnight(Instant instant) const;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] Millis now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] Instant now() const override;
    [[nodiscard]] Millis utcOffset(Instant instant) const override;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] Millis now() const override { return now_; }
    /// Moves by one millisecond at least: the game clock takes two equal readings for a reset.
    void advance(Millis step) { now_ += step > 0 ? step : 1; }

private:
    Millis now_ = MS_PER_SECOND;
};

/// A calendar that runs with a monotonic clock, and can also be moved by itself.
class VirtualWallClock final : public WallClock {
public:
    /// Noon on 1 June 2026, UTC.
    static constexpr Instant DEFAULT_START = 1'780'315'200'000;

    explicit VirtualWallClock(const Clock& clock, Instant start = DEFAULT_START, Millis utcOffset = 0)
        : clock_(clock), origin_(start - clock.now()), utcOffset_(utcOffset) {}

    [[nodiscard]] Instant now() const override { return origin_ + clock_.now(); }
    [[nodiscard]] Millis utcOffset(Instant /*instant*/) const override { return utcOffset_; }
    /// As if the game had been closed for that long; backwards when negative.
    void skip(Millis span) { origin_ += span; }

private:
    const Clock& clock_;
    Instant origin_;
    Millis utcOffset_;
};

} // namespace lumora
