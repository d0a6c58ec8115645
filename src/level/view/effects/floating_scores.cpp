#include "level/view/effects/floating_scores.hpp"

#include "level/view/board/board_textures.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr double LIFE = 800;
constexpr double RISE = 100;
/// Blue and red digits would otherwise be no lighter than the tiles.
constexpr double WHITENESS = 0.3;
/// In a small window the dark outline bleeds into the digits, and greys them.
constexpr double BRIGHTNESS = 1.5;
/// How often a new score is lifted over one that it would cover; past that it lies where it came.
constexpr int MOST_LIFTS = 4;
/// Between a lifted score and the one below it.
constexpr double GAP = 6;
/// A score this faded is nearly gone, and may be covered.
constexpr double FADED = 0.35;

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
        keepApart(*score);
    }
}

void FloatingScores::keepApart(Node& score) const {
    for (int lift = 0; lift < MOST_LIFTS; ++lift) {
        const Rect mine = score.bounds();
        const auto covered = std::ranges::find_if(children(), [&](const auto& other) {
            return other.get() != &score && other->alpha() > FADED && other->bounds().overlaps(mine);
        });
        if (covered == children().end()) {
            return;
        }
        // Both rise alike from here, so they stay apart.
        score.setY(score.y() - (mine.bottom() - (*covered)->bounds().y) - GAP);
    }
}

} // namespace lumora
