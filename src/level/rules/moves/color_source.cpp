/*
 * Picks the colours of new gems from two numbers in the play's shared state: how many colour slots
 * are in use, and how often a gem avoids its neighbours' colours. `follow` overwrites both from
 * the goal's progress, while `calmDown` only adds to them, so its effect lasts until the next
 * `follow`.
 */
#include "level/rules/moves/color_source.hpp"

namespace lumora::rules {

namespace {

constexpr double LEAST_COLORS = 3;
constexpr double MOST_COLORS = COLOR_COUNT;
constexpr double RATIO_OFFSET = 0.001;
constexpr int UNIQUE_COLOR_TRIES = 24;
constexpr double CALMING_RATIO = 0.25;
constexpr double CALMING_COLORS = 0.1;

// The curve's points are spread evenly over 0 to 1: with three points, progress 0.75 gives
// position 1.5, halfway between the last two. At progress 1 the rest is 0, which keeps the read of
// `left + 1` inside the curve.
double interpolate(const ProgressCurve& curve, double progress) {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(curve.size() - 1);
    const int left = toInt(position);
    const double rest = position - left;
    return rest == 0 ? curve[left] : (1 - rest) * curve[left] + rest * curve[left + 1];
}

} // namespace

void ColorSource::follow(double progress) {
    ColorBalance& colors = play_.colors;
    colors.levelColors = std::clamp(interpolate(play_.params.colors, progress), LEAST_COLORS, MOST_COLORS);
    colors.balancerRatio =
        std::clamp(interpolate(play_.params.balancerRatio, progress), 0.0, 1.0) + RATIO_OFFSET;
}

void ColorSource::calmDown() {
    ColorBalance& colors = play_.colors;
    colors.balancerRatio = std::min(1.0, colors.balancerRatio + CALMING_RATIO);
    colors.levelColors = std::min(MOST_COLORS, colors.levelColors + CALMING_COLORS);
}

int ColorSource::randomColor() {
    // With 4.5 colours, slots 0 to 3 are equally likely and slot 4 comes half as often.
    return play_.params.colorsArray[toInt(play_.colors.levelColors * play_.random.random())];
}

int ColorSource::bornUnicColor(Cell cell) {
    const ColorBalance& colors = play_.colors;
    const double ratio = colors.firstLaunch ? play_.params.balancerRatioFirstLaunch : colors.balancerRatio;
    if (play_.random.random() > ratio) {
        return randomColor();
    }
    std::array<bool, COLOR_COUNT + 1> beside{};
    for (const Cell step : {DOWN, UP, RIGHT, LEFT}) {
        if (const Gem* neighbour = board_.gem(cell + step); neighbour && neighbour->hasColor()) {
            beside[neighbour->type] = true;
        }
    }
    int color = randomColor();
    // The tries are bounded because the neighbours may show every colour in use; after 24 draws
    // the last one stands, even if it matches.
    for (int tries = 1; tries < UNIQUE_COLOR_TRIES && beside[color]; ++tries) {
        color = randomColor();
    }
    return color;
}

} // namespace lumora::rules
