#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class AnimSprite;

/// What keeps a resting board alive: a glint that passes from gem to gem, and the glow that swells over lava.
/// It goes on while the game is paused.
class Ambience final : public Node {
public:
    explicit Ambience(const PlayViewKit& kit) : kit_(kit) {}

    void start();

private:
    void createGemsBlink();
    void createLavaLights();
    [[nodiscard]] Handle<Image>& lightAt(rules::Cell cell) { return lights_[cell.y][cell.x]; }

    const PlayViewKit& kit_;
    AnimSprite* blink_ = nullptr;
    /// Each is made when its cell first glows, and used again.
    std::array<std::array<Handle<Image>, rules::FIELD_SIZE_W>, rules::FIELD_SIZE_H> lights_;
};

} // namespace lumora
