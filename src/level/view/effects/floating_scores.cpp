#include "level/view/effects/floating_scores.hpp"

#include "level/view/board/board_textures.hpp"

namespace lumora {
namespace {

constexpr double LIFE = 800;
constexpr double RISE = 100;
/// Blue and red digits would otherwise be no lighter than the tiles.
constexpr double WHITENESS = 0.3;
/// In a small window the dark outline bleeds into the digits, and greys them.
constexpr double BRIGHTNESS = 1.5;

Rgb lightened(Rgb colour) {
    constexpr double LIFT = 64.0 / 255;
    const auto [red, green, blue] = channelsOf(colour);
    return mix(rgbOf({red + LIFT, green + LIFT, blue + LIFT}), WHITE, WHITENESS);
}

} // namespace

FloatingScores::FloatingScores(const PlayViewKit& kit) : Node("FloatingScores"), images_(kit.ui.images) {
    setBrightness(BRIGHTNESS);
}

void FloatingScores::update(FrameTime time) {
    for (const auto& score : children()) {
        score->setY(score->y() - RISE * time.step / LIFE);
        score->setAlpha(score->alpha() - time.step / LIFE);
    }
    // All live equally long, so the oldest go first.
    while (!children().empty() && children().front()->alpha() <= 0) {
        children().front()->remove();
    }
}

void FloatingScores::hear(const event::ScoreAdded& added) {
    if (!added.floating) {
        return;
    }
    const auto [x, y, type] = *added.floating;
    if (Node* score = images_.gemImageScore(*this, toInt(added.points), lightened(gemTint(type)))) {
        score->setPosition(centreOf({}) + Point{x, y} * GEM_SIZE);
    }
}

} // namespace lumora
