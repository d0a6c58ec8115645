/*
 * Builds one group of arrows for each distance from the cell where a column is fed, then lights
 * the groups in turn, so that the glow runs the way the gems fall. A wave starts at the first
 * settle, or when the countdown in wait_ runs out; the countdown exists only while touch is
 * enabled. Without upward gravity there are no groups, and a wave does nothing.
 */
#include "level/view/board/gravity_hint.hpp"

namespace lumora {
namespace {

constexpr double GRAVITY_DELAY = 6000;
constexpr double GRAVITY_DELAY_NEXT = 10000;
constexpr double ARROW_ALPHA = 0.8;
constexpr double WAVE_DELAY = 0.1;
constexpr double WAVE_STEP = 0.125;
constexpr double GLOW_SECONDS = 0.3;
/// Light alone does not show on a bright gem, so each arrow stands on a dark one.
constexpr Rgb SHADOW_COLOUR = 0x101840;
constexpr double SHADOW_SCALE = 1.2;

void addArrow(Node& group, const ImageFactory& images, rules::Cell cell, int gravity) {
    Node& arrow = group.add();
    arrow.setPosition(centreOf(cell));
    // The turn is on the parent, so the shadow and the light point the same way.
    arrow.setRotation(gravity > 0 ? 0 : std::numbers::pi);

    Image& shadow = images.gemImage(arrow, assets::FIELD_GRAVITY);
    shadow.setTint(SHADOW_COLOUR);
    shadow.setScale(SHADOW_SCALE);
    Image& light = images.gemImage(arrow, assets::FIELD_GRAVITY);
    light.setBlend(Blend::Add);
    light.setAlpha(ARROW_ALPHA);
}

} // namespace

GravityHint::GravityHint(const PlayViewKit& kit) : Node("GravityHint") {
    const rules::Board& board = kit.play.board();
    if (!board.hasUpwardGravity()) {
        return;
    }
    // Each child holds the arrows that lie equally far from where their columns are fed.
    for (int distance = 0; distance < rules::FIELD_SIZE_H; ++distance) {
        // The group is added even if no cell in it gets an arrow, so its place among the children
        // stays equal to the distance and the wave keeps its pace.
        Node& group = add();
        group.setAlpha(0);
        for (int x = 0; x < rules::FIELD_SIZE_W; ++x) {
            const rules::Column& column = board.column(x);
            // Counted along the fall: with gravity -1 and an entry at row 8, distance 2 is row 6.
            const rules::Cell cell{x, column.entryY() + distance * column.gravity};
            if (board.at(cell).playable() && board.at(cell).hasTile()) {
                addArrow(group, kit.ui.images, cell, column.gravity);
            }
        }
    }
}

void GravityHint::update(FrameTime time) {
    if (!wait_) {
        return;
    }
    *wait_ -= time.step;
    if (*wait_ <= 0) {
        wait_ = GRAVITY_DELAY_NEXT;
        playWave();
    }
}

void GravityHint::hear(const event::TouchChanged& touch) {
    // Each time touch is enabled the wait starts over at 6 seconds; only the waves that follow
    // without a break are 10 seconds apart.
    wait_ = touch.enabled ? std::optional(GRAVITY_DELAY) : std::nullopt;
}

void GravityHint::playWave() {
    // The groups start 0.1, 0.225, 0.35 seconds in and so on. The step is shorter than a glow, so
    // neighbouring groups overlap.
    for (double delay = WAVE_DELAY; const auto& group : children()) {
        // A wave may begin while the last one still runs, so each group is first put back to dark.
        group->stopTweens();
        group->setAlpha(0);
        group->tween(GLOW_SECONDS, ease::inOut).alpha(1).repeat(2).reverse().delay(delay);
        delay += WAVE_STEP;
    }
}

} // namespace lumora
