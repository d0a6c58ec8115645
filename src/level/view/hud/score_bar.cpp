#include "level/view/hud/score_bar.hpp"

#include "platform/arithmetic.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr double HEIGHT = 84;
constexpr double EMPTY_WIDTH = 36;
constexpr double THIRD_STAR_WIDTH = 420;
constexpr double FULL_WIDTH = 460;
/// The pictures have a clear margin at each end.
constexpr double MARGINS = 2 * assets::LEVEL_LINE_FULLDISP.x;

/// The star pictures' width on the bar; two thresholds closer than that get smaller stars, and closer than
/// the smallest, stars moved apart.
constexpr double STAR_WIDTH = 100;
constexpr double STAR_GAP = 4;
constexpr double SMALLEST_STAR = 0.6;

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

    std::array<double, 3> places{};
    std::ranges::transform(thresholds, places.begin(), [this](int threshold) { return widthAt(threshold); });
    marks_ = starMarks(places);
    for (std::size_t index = 0; index < stars_.size(); ++index) {
        const Point place{marks_[index].x, HEIGHT / 2};
        ui.picture(*this, assets::LEVEL_STAR_EMPTY, place).setScale(marks_[index].scale);
        stars_[index] = &ui.picture(*this, assets::LEVEL_STAR, place);
        stars_[index]->setName(fmt::format("star{}", index));
        stars_[index]->setVisible(false);
    }
    show(0);
}

std::array<ScoreBar::StarMark, 3> ScoreBar::starMarks(const std::array<double, 3>& places) {
    std::array<StarMark, 3> marks{};
    for (std::size_t index = 0; index < marks.size(); ++index) {
        double nearest = STAR_WIDTH + STAR_GAP;
        for (std::size_t other = 0; other < marks.size(); ++other) {
            if (other != index) {
                nearest = std::min(nearest, std::abs(places[other] - places[index]));
            }
        }
        marks[index] = {places[index], std::max(SMALLEST_STAR, (nearest - STAR_GAP) / STAR_WIDTH)};
    }
    // Stars that are still too close make room towards the start of the bar, where it is emptier, but stay
    // on it.
    const auto room = [&](std::size_t later) {
        return (marks[later - 1].scale + marks[later].scale) * STAR_WIDTH / 2 + STAR_GAP;
    };
    for (std::size_t later = marks.size() - 1; later > 0; --later) {
        marks[later - 1].x = std::min(marks[later - 1].x, marks[later].x - room(later));
    }
    marks[0].x = std::max(marks[0].x, EMPTY_WIDTH);
    for (std::size_t later = 1; later < marks.size(); ++later) {
        marks[later].x = std::max(marks[later].x, marks[later - 1].x + room(later));
    }
    return marks;
}

void ScoreBar::show(double score) {
    // The picture of the fill has rounded ends even at its shortest, so no score shows no fill at all.
    fill_->setVisible(score > 0);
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
    star.setScale(STAR_DROP_SCALE * marks_[index].scale);
    star.setAlpha(0);
    star.tween(STAR_FADE_SECONDS).alpha(1).delay(delay);
    star.tween(STAR_DROP_SECONDS, ease::outBounce)
        .scale(marks_[index].scale)
        .delay(delay)
        .onStart([this, index] {
            ui_.sounds.soundPlay(fmt::format("{}{}", assets::SOUND_DIALOG_STAR_PREFIX, index));
        });
}

} // namespace lumora
