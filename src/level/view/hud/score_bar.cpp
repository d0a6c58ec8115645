#include "level/view/hud/score_bar.hpp"

#include "platform/arithmetic.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {
namespace {

constexpr double HEIGHT = 84;
constexpr double EMPTY_WIDTH = 36;
constexpr double THIRD_STAR_WIDTH = 420;
constexpr double FULL_WIDTH = 460;
/// The pictures have a clear margin at each end.
constexpr double MARGINS = 2 * assets::LEVEL_LINE_FULLDISP.x;

constexpr double STAR_INTERVAL = 0.5;
constexpr double STAR_DROP_SCALE = 2.5;
constexpr double STAR_DROP_SECONDS = 0.75;
constexpr double STAR_FADE_SECONDS = 0.2;

} // namespace

ScoreBar::ScoreBar(const UiKit& ui, const std::array<int, 3>& thresholds)
    : Node("ScoreBar"), ui_(ui), thresholds_(thresholds) {
    const Rect area{0, 0, FULL_WIDTH + MARGINS, HEIGHT};
    ui.panel(*this, assets::LEVEL_LINE_EMPTY, assets::LEVEL_LINE_EMPTYRECT, area);
    fill_ = &ui.panel(*this, assets::LEVEL_LINE_FULL, assets::LEVEL_LINE_FULLRECT, area);
    fill_->setName("fill");

    for (std::size_t index = 0; index < stars_.size(); ++index) {
        const Point place{widthAt(thresholds[index]), HEIGHT / 2};
        ui.picture(*this, assets::LEVEL_STAR_EMPTY, place);
        stars_[index] = &ui.picture(*this, assets::LEVEL_STAR, place);
        stars_[index]->setName(fmt::format("star{}", index));
        stars_[index]->setVisible(false);
    }
    show(0);
}

void ScoreBar::show(double score) {
    fill_->setSize(widthAt(score) + MARGINS, HEIGHT);
    double delay = 0;
    for (std::size_t index = 0; index < stars_.size(); ++index) {
        if (score >= thresholds_[index] && !stars_[index]->visible()) {
            dropStar(index, delay += STAR_INTERVAL);
        }
    }
}

double ScoreBar::widthAt(double score) const {
    const double share = score / std::max(thresholds_.back(), 1);
    return std::clamp(EMPTY_WIDTH + nearest((THIRD_STAR_WIDTH - EMPTY_WIDTH) * share), EMPTY_WIDTH,
                      FULL_WIDTH);
}

void ScoreBar::dropStar(std::size_t index, double delay) {
    Image& star = *stars_[index];
    star.setVisible(true);
    star.setScale(STAR_DROP_SCALE);
    star.setAlpha(0);
    star.tween(STAR_FADE_SECONDS).alpha(1).delay(delay);
    star.tween(STAR_DROP_SECONDS, ease::outBounce).scale(1).delay(delay).onStart([this, index] {
        ui_.sounds.soundPlay(fmt::format("{}{}", assets::SOUND_DIALOG_STAR_PREFIX, index));
    });
}

} // namespace lumora
