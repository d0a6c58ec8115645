#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// Two gems that sway towards each other when the player has been idle for a while. It knows them by their
/// ids, since either may be gone by the time it looks.
class MoveHint {
public:
    static constexpr double HELP_DELAY = 3000;

    /// One gem, and how far it is from the centre of its cell.
    struct Sway {
        rules::GemId gem;
        Point offset;
    };

    explicit MoveHint(const rules::Play& play) : play_(play) {}

    /// False, and nothing changes, unless both cells hold an object.
    bool arm(rules::Swap move, double delay = HELP_DELAY);
    void stop() { gems_.reset(); }
    void update(FrameTime time) { swayTime_ += time.step; }

    /// None while it waits.
    [[nodiscard]] std::optional<std::array<Sway, 2>> sways() const;

private:
    const rules::Play& play_;
    std::optional<std::array<rules::GemId, 2>> gems_;
    /// From the first gem to the second.
    Point way_;
    /// Negative during the wait.
    double swayTime_ = 0;
};

} // namespace lumora
