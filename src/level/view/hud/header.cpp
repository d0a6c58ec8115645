/*
 * Lays out the strip at the top of the screen: score on the left, moves or time in the middle,
 * goal on the right. The constructor builds the three parts before the emitters, which are placed
 * on the texts, and before the first update, which writes to them. After that, update reads the
 * limit, goal and score from the play, while the events only add bounces and particle bursts. The
 * goal's icons are chosen once, from the level's parameters and the board as they are at
 * construction.
 */
#include "level/view/hud/header.hpp"

#include "core/text/local.hpp"
#include "level/view/hud/header_texts.hpp"
#include "level/view/hud/score_bar.hpp"
#include "resources/particles/particle_assets.hpp"
#include "resources/particles/particle_manager.hpp"

namespace lumora {
namespace {

constexpr double BACK_HEIGHT = 234;

// From the left edge.
constexpr Rect SCORE_DENT{24, 14, 480, 84};
constexpr Rect SCORE_LABEL{52, 14, 200, 80};
constexpr Rect SCORE_VALUE{246, 14, 230, 80};
constexpr Point SCORE_BAR{24, 98};
constexpr double SCORE_FONT_SIZE = 60;

// From the middle.
constexpr Point CENTRE_PIECE{0, 148};
constexpr Point LIMIT_ICON{0, 52};
constexpr double LIMIT_ICON_SCALE = 0.8;
constexpr Rect LIMIT_TEXT{-160, 76, 320, 160};
constexpr double MOVES_FONT_SIZE = 130;
constexpr double TIME_FONT_SIZE = 110;

// From the right edge.
constexpr Rect GOAL_WELL{-504, 30, 480, 132};
constexpr Point GOAL_ICON{-432, 96};
constexpr double GOAL_ICON_SCALE = 0.85;
/// Of an icon's width.
constexpr double GOAL_ICON_STEP = 0.55;
constexpr double GOAL_TEXT_MARGIN = 22;
/// Between the last icon and the goal's text, so that a long count shrinks before it touches a horn or a
/// crest.
constexpr double GOAL_TEXT_GAP = 16;
constexpr double GOAL_FONT_SIZE = 90;
constexpr int GOAL_BURST_FRAMES = 30;

/// The goal of lava shows the slow kind, which most levels hold; a level that starts with more of the fast
/// kind shows that instead, so that the goal looks like the board.
constexpr std::string_view FAST_LAVA_ICON = "_fast";

constexpr double SCORE_BOUNCE = 1.25;
constexpr double SMALL_GIFT_BOUNCE = 1.2;
constexpr double LARGE_GIFT_BOUNCE = 1.35;
// Share of the remaining gap that the shown score covers in one update; below ROLL_SNAP it jumps
// to the end, as a share alone would never arrive.
constexpr double ROLL_PER_FRAME = 0.25;
constexpr double ROLL_SNAP = 16;

// Moves an area given from the middle or the right edge to header coordinates: at a width of 1080,
// GOAL_WELL's x of -504 becomes 576.
Rect shifted(Rect area, double x) {
    area.x += x;
    return area;
}

void bounce(Node& text, double amplitude) {
    constexpr double SWELL_SECONDS = 0.1;
    constexpr double SETTLE_SECONDS = 0.3;
    // A bounce that is still running is cut off, so that two do not pull at the scale; the new one
    // swells from the size reached so far.
    text.stopTweens();
    text.tween(SWELL_SECONDS, ease::out).scale(amplitude).onComplete([&text] {
        text.tween(SETTLE_SECONDS, ease::outBounce).scale(1);
    });
}

} // namespace

Header::Header(const PlayViewKit& kit, ParticleManager& particles)
    : Node("Header"), play_(kit.play), ui_(kit.ui) {
    const double width = ui_.viewport.totalWidth;
    setPosition(ui_.viewport.totalLeft, ui_.viewport.totalTop);
    setTouchable(false);
    // One unit wider on either side than the screen.
    ui_.panel(*this, assets::LEVEL_HEADER_BACK, assets::LEVEL_HEADER_BACKRECT,
              {-1, 0, width + 2, BACK_HEIGHT});
    buildLimit(width / 2);
    buildGoal(width);
    buildScore();

    Node& effects = add("effects");
    effects.setScale(PARTICLE_SCALE);
    const auto emitterAt = [&](ParticleAssets::Id preset, const Node& text) {
        ParticleEmitter& emitter = particles.createEmitter(ParticleAssets::data(preset), effects);
        // The parent node is scaled by PARTICLE_SCALE, so the position is divided by it to land on
        // the text.
        emitter.setPosition(text.position() / PARTICLE_SCALE);
        return &emitter;
    };
    for (const auto& [burst, text] : {std::pair(&movesBurst_, movesText_), {&targetBurst_, targetText_}}) {
        *burst = {emitterAt(ParticleAssets::GEM_SHOWTASK_STARS, *text),
                  emitterAt(ParticleAssets::GEM_SHOWTASK_CIRCLE, *text)};
    }
    // Shows a 0 even if nothing has been scored, because update leaves the score alone when there
    // is no gap.
    setScore(0);
    update();
}

void Header::update() {
    movesText_->setText(limitText(play_.limit()));
    targetText_->setText(goalText(ui_.local, play_.goal(), play_.targetScore()));
    // The shown score only climbs. From 0 to 100 it goes 25, 43.75, 57.8 and so on, and on the
    // eighth update the gap is about 13, under ROLL_SNAP, so it lands on 100 exactly.
    if (const double gap = play_.score() - scoreAnim_; gap > 0) {
        setScore(gap < ROLL_SNAP ? play_.score() : scoreAnim_ + gap * ROLL_PER_FRAME);
    }
}

void Header::hear(const event::ScoreAdded& /*added*/) {
    bounce(*scoreText_, SCORE_BOUNCE);
}

void Header::hear(const event::GoalChanged& changed) {
    if (changed.burst) {
        for (ParticleEmitter* emitter : targetBurst_) {
            emitter->elq = GOAL_BURST_FRAMES;
            emitter->start();
        }
    }
}

void Header::hear(const event::LimitExtended& extended) {
    for (ParticleEmitter* emitter : movesBurst_) {
        emitter->start();
    }
    // The burst plays on each extension, but the text bounces only when the amount picked for this
    // limit is above 0.
    if (play_.limit().pick(extended.moves, extended.time) > 0) {
        bounce(*movesText_, extended.large ? LARGE_GIFT_BOUNCE : SMALL_GIFT_BOUNCE);
    }
}

void Header::setScore(double score) {
    // The unrounded value is kept for the next step of the roll; only the text is rounded.
    scoreAnim_ = score;
    scoreText_->setText(ui_.local.number(nearestInt(score)));
    bar_->show(score);
}

void Header::makeRoomForBalance(bool room) {
    constexpr double FADE_SECONDS = 0.2;
    // A repeated call with the same value leaves a running fade alone.
    if (std::exchange(roomForBalance_, room) != room) {
        scoreBox_->stopTweens();
        scoreBox_->tween(FADE_SECONDS, ease::out).alpha(room ? 0 : 1);
    }
}

void Header::buildScore() {
    scoreBox_ = &add("scoreBox");
    ui_.panel(*scoreBox_, assets::LEVEL_LINE_LEFT, assets::LEVEL_LINE_LEFTRECT, SCORE_DENT);
    addText(*scoreBox_, "scoreLabel", SCORE_LABEL, {.size = SCORE_FONT_SIZE, .hAlign = HAlign::Left})
        .setText(ui_.local.text(strings::LEVEL_SCORE) + ":");
    scoreText_ =
        &addText(*scoreBox_, "score", SCORE_VALUE, {.size = SCORE_FONT_SIZE, .hAlign = HAlign::Right});
    // It swells from its right end, so that it stays in its dent.
    scoreText_->setPivot(SCORE_VALUE.width, SCORE_VALUE.height / 2);
    // A text is placed by its pivot, which has just moved from the centre to the right end, so x
    // must follow to 476. The height is still that of the area's middle.
    scoreText_->setX(SCORE_VALUE.right());

    bar_ = &scoreBox_->add<ScoreBar>(ui_, play_.params().score);
    bar_->setPosition(SCORE_BAR);
}

void Header::buildLimit(double centre) {
    // Read once, so the icon and the font size stay as they are built here.
    const bool timed = play_.limit().timed();
    ui_.picture(*this, assets::LEVEL_HEADER_CENTER, CENTRE_PIECE + Point{centre, 0});
    ui_.picture(*this, timed ? assets::LEVEL_CLOCK_ICON : assets::LEVEL_ARROW_ICON,
                LIMIT_ICON + Point{centre, 0}, LIMIT_ICON_SCALE);
    movesText_ = &addText(*this, "moves", shifted(LIMIT_TEXT, centre),
                          {.size = timed ? TIME_FONT_SIZE : MOVES_FONT_SIZE});
}

void Header::buildGoal(double right) {
    const Rect well = shifted(GOAL_WELL, right);
    ui_.panel(*this, assets::LEVEL_LINE_RIGHT, assets::LEVEL_LINE_RIGHTRECT, well);

    // Without icons the text starts at the well's margin; otherwise each icon pushes the start
    // past its own right edge, and the last one decides.
    double textLeft = well.x + GOAL_TEXT_MARGIN;
    for (Point place = GOAL_ICON + Point{right, 0}; const std::string& name : goalIcons()) {
        const Image& icon = ui_.picture(*this, name, place, GOAL_ICON_SCALE);
        // The step is shorter than the icon, so several colours overlap like a fan.
        place.x += icon.width() * GOAL_ICON_STEP;
        textLeft = icon.bounds().right() + GOAL_TEXT_GAP;
    }
    const Rect area{textLeft, well.y, well.right() - GOAL_TEXT_MARGIN - textLeft, well.height};
    targetText_ = &addText(*this, "target", area, {.size = GOAL_FONT_SIZE});
}

std::vector<std::string> Header::goalIcons() const {
    const rules::LevelParams& params = play_.params();
    const std::string icon =
        fmt::format("{}{}", assets::LEVEL_MODE_ICON_PREFIX, static_cast<int>(params.gameMode));
    if (params.gameMode == GameMode::Boss) {
        // The guardian's own kind and colouring, as it stands on the board.
        const auto& boss = play_.board().plan().boss;
        // A remainder of 2 and a detail of 1 end the name in "_2_1"; a plan without a boss falls
        // back to "_0_0".
        return {boss ? fmt::format("{}_{}_{}", icon, boss->type % layout_code::BOSS, boss->detail)
                     : fmt::format("{}_0_0", icon)};
    }
    if (params.gameMode == GameMode::Guards) {
        return {fmt::format("{}_{}", icon, commonestTotemLayers())};
    }
    if (params.gameMode == GameMode::Lava) {
        return {mostlyFastLava() ? icon + std::string(FAST_LAVA_ICON) : icon};
    }
    if (params.gameMode != GameMode::Colors) {
        return {icon};
    }
    std::vector<std::string> icons;
    for (int color = 1; color <= rules::COLOR_COUNT; ++color) {
        // Colours count from 1, so index 0 is skipped. Wanting 1 and 3 gives two icons, ending in
        // "_1" and "_3".
        if (params.wantedColors[color]) {
            icons.push_back(fmt::format("{}_{}", icon, color));
        }
    }
    return icons;
}

int Header::commonestTotemLayers() const {
    // Each count of layers has its own material, and the fewer layers win a tie.
    std::array<int, layout_code::MAX_LAYERS> totems{};
    // Counts over the plan's full height, so totems in rows beyond the window count as well.
    const rules::BoardPlan& plan = play_.board().plan();
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < rules::FIELD_SIZE_W; ++x) {
            if (const int code = plan.at({x, y}).code; layout_code::isOf(code, layout_code::TOTEM)) {
                // The code TOTEM itself means one layer and takes slot 0, hence the 1 added to the
                // result.
                ++totems[static_cast<std::size_t>(code - layout_code::TOTEM)];
            }
        }
    }
    // The first of equal maxima is returned: counts of 3, 5 and 5 give 2 layers. With no totems at
    // all the answer is 1.
    return static_cast<int>(std::ranges::max_element(totems) - totems.begin()) + 1;
}

// Weighs the two kinds in the visible cells of the board: three LAVA_A and two LAVA_B leave 1,
// which is true, while a tie or no lava leaves 0, which is false.
bool Header::mostlyFastLava() const {
    int balance = 0;
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        if (const rules::Gem* gem = play_.board().gem(cell)) {
            balance += gem->type == layout_code::LAVA_A ? 1 : gem->type == layout_code::LAVA_B ? -1 : 0;
        }
    }
    return balance > 0;
}

TextField& Header::addText(Node& parent, std::string_view name, const Rect& area, const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.wrap = false;
    TextField& text = ui_.label(parent, {}, area, oneLine);
    text.setName(name);
    // With its pivot and position both at the area's centre, the text fills the same area but
    // swells evenly when it bounces.
    text.centrePivot();
    text.setPosition(area.centre());
    return text;
}

} // namespace lumora
