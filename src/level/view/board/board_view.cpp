/*
 * Builds the stack of layers that makes up the field, places it under its parent, and passes time
 * and events on to the layers. Events come in by two ways: show() for what play depends on,
 * embellish() for what can be left out. In each frame update() steps the hint before the gem
 * layer, which holds a reference to it, and then puts the position together from the rest
 * position, the scroll lag and the shake.
 */
#include "level/view/board/board_view.hpp"

#include "level/view/board/blocker_layer.hpp"
#include "level/view/board/border_layer.hpp"
#include "level/view/board/boss_view.hpp"
#include "level/view/board/cell_marks.hpp"
#include "level/view/board/exit_markers.hpp"
#include "level/view/board/gem_layer.hpp"
#include "level/view/board/gravity_hint.hpp"
#include "level/view/board/platform_layer.hpp"
#include "level/view/board/shown_rows.hpp"
#include "level/view/board/tile_layer.hpp"
#include "level/view/board/touch_input.hpp"
#include "level/view/board/wall_layer.hpp"
#include "level/view/effects/ambience.hpp"
#include "level/view/effects/board_particles.hpp"
#include "level/view/effects/effect_layer.hpp"
#include "level/view/effects/floating_scores.hpp"
#include "level/view/effects/screen_shake.hpp"
#include "level/view/effects/vanish_flashes.hpp"

namespace lumora {
namespace {

/// In design units.
constexpr double SIDE_MARGIN = 64;
constexpr double TOP_MARGIN = 36;
constexpr double MARKERS_ROOM = 14;
constexpr double FIELD_SCALE = (DESIGN_WIDTH - 2 * SIDE_MARGIN) / FIELD_SIZE.width;

} // namespace

// Members are initialised in the order in which the class declares them, so `textures_` and
// `hint_` must stay declared before the layers that take them by reference. The order of the add
// calls is the stacking order as well. `floorEffects_` is added early, under the platforms and
// gems, and handed to the particles later.
BoardView::BoardView(const PlayViewKit& kit, ScreenShake& shake)
    : Node("BoardView"),
      play_(kit.play),
      shake_(shake),
      textures_(kit.ui.images),
      hint_(kit.play),
      input_(add<TouchInput>(play_)),
      layers_(add()),
      floor_(layers_.add<TileLayer>(play_, textures_)),
      floorEffects_(layers_.add()),
      platforms_(layers_.add<PlatformLayer>(kit)),
      gems_(layers_.add<GemLayer>(kit, textures_, hint_)),
      blockers_(layers_.add<BlockerLayer>(play_, textures_)),
      markers_(layers_.add<ExitMarkers>(kit)),
      boss_(layers_.add<BossView>(kit)),
      walls_(layers_.add<WallLayer>(play_, textures_)),
      gravityHint_(layers_.add<GravityHint>(kit)),
      marks_(layers_.add<CellMarks>(kit)),
      ambience_(layers_.add<Ambience>(kit)),
      effects_(layers_.add<EffectLayer>(kit, shake)),
      particles_(layers_.add<BoardParticles>(kit, floorEffects_)),
      scores_(layers_.add<FloatingScores>(kit)) {
    floor_.add<BorderLayer>(kit);
    gems_.add<VanishFlashes>(kit);
    // The stack lies in front of `input_`, so it gives up touches to let them through to it.
    layers_.setTouchable(false);
    // Needs the finished layers, because it asks `markers_` whether it is empty, and must run
    // before update(), which starts from `restPosition_`.
    place();
    update({});
}

void BoardView::startAmbience(bool withParticles) {
    ambience_.start();
    if (withParticles) {
        particles_.startBubbling();
    }
}

void BoardView::update(FrameTime time) {
    hint_.update(time);
    gems_.update(time);
    boss_.update(time);
    gravityHint_.update(time);
    marks_.update(time);
    particles_.update();
    scores_.update(time);
    // The lag is counted in rows: 0.5 moves the field down by half a cell, brought to the parent's
    // units by FIELD_SCALE. The offsets are never written back to `restPosition_`, so they cannot
    // add up from frame to frame.
    setPosition(restPosition_ + Point{0, ShownRows(play_).lag() * GEM_SIZE * FIELD_SCALE} - shake_.offset());
}

void BoardView::show(const rules::Event& happening) {
    tell(happening, input_, gems_, markers_, boss_, gravityHint_, effects_);
    if (std::holds_alternative<event::HintStopped>(happening)) {
        hint_.stop();
    } else if (const auto* scroll = std::get_if<event::ScrollStarted>(&happening)) {
        followScroll(scroll->rows);
    }
}

void BoardView::embellish(const rules::Event& happening) {
    tell(happening, platforms_, particles_, scores_);
}

void BoardView::followScroll(int rows) {
    const auto [pieces, lights] = particles_.layers();
    for (Node* layer : std::initializer_list<Node*>{&ambience_, &effects_, &scores_, pieces, lights}) {
        for (const auto& child : layer->children()) {
            // A child's y is in its layer's own units, hence the division. In a layer scaled by
            // 0.5, a scroll of 2 rows moves the child up by 4 * GEM_SIZE.
            child->setY(child->y() - rows * GEM_SIZE / layer->scaleY());
        }
    }
}

void BoardView::place() {
    setScale(FIELD_SCALE);
    restPosition_ = {SIDE_MARGIN - DESIGN_CENTRE.x, TOP_MARGIN - (markers_.empty() ? 0 : MARKERS_ROOM)};
    if (play_.params().gameMode != GameMode::Guards) {
        const Point windowCentre{FIELD_SIZE.width / 2, FIELD_SIZE.height / 2};
        // Brings the middle of the enabled cells to the middle of the window: if it lies one cell
        // too far left, the whole field moves one cell right. A Guards level keeps the plain
        // margins.
        restPosition_ =
            restPosition_ + (windowCentre - areaOf(play_.board().enabledRect()).centre()) * FIELD_SCALE;
    }
}

} // namespace lumora
