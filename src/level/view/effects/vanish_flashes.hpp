#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The flash of light in which an object goes, drawn straight from the timeline. So it travels along a blast,
/// where the fragments all fly at once.
class VanishFlashes final : public Node {
public:
    explicit VanishFlashes(const PlayViewKit& kit);

protected:
    void draw(Painter& painter) const override;

private:
    const rules::Play& play_;
    Texture glow_;
};

} // namespace lumora
