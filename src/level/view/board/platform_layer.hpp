#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class AnimSprite;

/// The belts of the platforms, which run while they carry their objects.
class PlatformLayer final : public Node {
public:
    explicit PlatformLayer(const PlayViewKit& kit);

    void hear(const event::PlatformsStarted& started);
    void hear(const event::PlatformsStopped& /*stopped*/) { stop(); }
    void hear(const event::BoardRestored& /*restored*/) { stop(); }

private:
    void stop();

    const rules::Play& play_;
    /// By platform.
    std::vector<std::vector<AnimSprite*>> belts_;
};

} // namespace lumora
