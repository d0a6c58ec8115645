/*
 * Draws the blockers in two passes, one for each kind: first those that stand on the board, then
 * those that the timeline is removing. The layer keeps no animation state, since swell, turn and
 * fade are worked out in each frame from the spans in the play's timeline.
 */
#include "level/view/board/blocker_layer.hpp"

#include "level/view/board/pose.hpp"
#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

constexpr double WOBBLE_SWELL = 0.15;
constexpr double WOBBLE_TURN = 0.075;

} // namespace

void BlockerLayer::draw(Painter& painter) const {
    // The two kinds have an atlas each, so each is drawn in one go.
    for (const bool kindA : {true, false}) {
        ShownRows(play_).forEachSquare([&](rules::Cell cell, const rules::Square& square, double alpha) {
            if (square.blocker && square.blocker.isKindA() == kindA) {
                drawStanding(painter, cell, square.blocker, alpha);
            }
        });
        for (const rules::Removal& removal : play_.timeline().removals) {
            const auto* blocker = std::get_if<rules::Blocker>(&removal.object);
            if (blocker != nullptr && blocker->isKindA() == kindA) {
                const Pose pose = Pose::vanishing(removal.cell, shareOf(removal.span, play_));
                paintCentred(painter, textures_.blocker(*blocker), pose.position, pose.alpha, pose.scale);
            }
        }
    }
}

void BlockerLayer::drawStanding(Painter& painter, rules::Cell cell, rules::Blocker blocker,
                                double alpha) const {
    double scale = 1;
    double rotation = 0;
    const auto& wobbles = play_.timeline().wobbles;
    if (const auto wobble = std::ranges::find(wobbles, cell, &rules::Wobble::cell); wobble != wobbles.end()) {
        const double share = shareOf(wobble->span, play_);
        scale += WOBBLE_SWELL * ease::cosInOut(2 * share);
        // The sine makes two full swings and is zero at both ends, so the blocker starts and ends
        // upright without a jump. At a share of 0.125 the turn is 0.075 times the direction, and
        // at 0.375 it is as much the other way.
        rotation = wobble->direction * WOBBLE_TURN * std::sin(4 * std::numbers::pi * share);
    }
    paintCentred(painter, textures_.blocker(blocker), centreOf(cell), alpha, scale, rotation);
}

} // namespace lumora
