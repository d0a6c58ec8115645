/*
 * Hangs pictures under a row of cells and lets the whole node bob and glow without end. The
 * constructor picks the picture and the cells from the level's mode. A scroll hides the node; its
 * end shows it again only when guardsBelow is set, and fades it in before the bobbing restarts.
 */
#include "level/view/board/exit_markers.hpp"

namespace lumora {

struct ExitMarkers::Look {
    std::string_view picture;
    /// In cells, from the top of the cell that it stands under.
    double drop;
    double alpha;
    double lowestY;

    static const Look FALL, ARROW, STOP;
};

namespace {

constexpr double REST_Y = 6;
constexpr double BREATH_ALPHA = 0.8;
constexpr double RETURN_SECONDS = 0.3;

} // namespace

constexpr ExitMarkers::Look ExitMarkers::Look::FALL{assets::FIELD_FALL_ICON, 1, 0.5, 30};
constexpr ExitMarkers::Look ExitMarkers::Look::ARROW{assets::FIELD_ARROW_ICON, 1.2, 0.7, 16};
constexpr ExitMarkers::Look ExitMarkers::Look::STOP{assets::FIELD_STOP_ICON, 1.12, 0.5, REST_Y};

ExitMarkers::ExitMarkers(const PlayViewKit& kit) {
    const rules::LevelParams& params = kit.play.params();
    if (params.gameMode == GameMode::Falling) {
        addMarkers(kit, Look::FALL, kit.play.board().exitCells());
    } else if (params.gameMode == GameMode::Guards) {
        addMarkers(kit, Look::ARROW,
                   {rules::WINDOW_CELLS.end() - rules::FIELD_SIZE_W, rules::WINDOW_CELLS.end()});
    }
    if (params.blackBombsEnabled) {
        addMarkers(kit, Look::STOP, kit.play.board().exitCells());
    }
}

void ExitMarkers::hear(const event::ScrollEnded& ended) {
    setVisible(ended.guardsBelow);
    if (ended.guardsBelow) {
        stopTweens();
        setAlpha(0);
        // breathe() stops the running tweens, so it waits for the fade to complete; called at
        // once, it would cut the fade off.
        tween(RETURN_SECONDS).alpha(Look::ARROW.alpha).onComplete([this] { breathe(Look::ARROW.lowestY); });
    }
}

void ExitMarkers::addMarkers(const PlayViewKit& kit, const Look& look,
                             const std::vector<rules::Cell>& cells) {
    for (const rules::Cell cell : cells) {
        // The drop counts from the cell's top: 1.2 puts an arrow 273.6 units down, 45.6 below the
        // cell's lower edge.
        kit.ui.images.gemImage(*this, look.picture)
            .setPosition(centreOf(cell).x, (cell.y + look.drop) * GEM_SIZE);
    }
    setAlpha(look.alpha);
    breathe(look.lowestY);
}

void ExitMarkers::breathe(double lowestY) {
    // Without this a second call would leave two endless tweens pulling at the same node.
    stopTweens();
    setY(REST_Y);
    tween(1, ease::in).alpha(BREATH_ALPHA).y(lowestY).forever().reverse();
}

} // namespace lumora
