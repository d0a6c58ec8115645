/*
 * Plays a level through touches alone. `playToResult` alternates `act` with a frame until a dialog
 * or the named node is shown. `act` does at most one thing per call, in a fixed order: go on with
 * a story, aim a selected booster, follow a lesson, and only then make a move that the bot
 * chooses. The level is looked up again for each action, not kept between frames.
 */
#include "level_pilot.hpp"

#include "bots/bot_play.hpp"
#include "flow/tutorial/tutorial.hpp"
#include "game_report.hpp"
#include "level/view/level.hpp"
#include "sight.hpp"
#include "step_failure.hpp"
#include "ui/boosters/button_boost.hpp"

#include <algorithm>

namespace lumora::drive {
namespace {

/// No level needs that many; a pilot that does is touching something that does not answer.
constexpr int MOST_ACTIONS = 2000;
/// On a board of three colours, one cascade can run for minutes.
constexpr Millis LONGEST_WAIT = 10 * PATIENCE;

rules::Cell cellOf(HelpTile tile) {
    return {tile.x, tile.y};
}

/// Finds a bot that will win this very play, by letting one after another finish a copy of it.
bots::Bot rehearse(const rules::Play& play, int stars) {
    constexpr std::uint32_t REHEARSALS = 300;
    for (std::uint32_t seed = 1; seed <= REHEARSALS; ++seed) {
        // The copy starts from the play's present state, so what a bot achieves on it can be
        // repeated on the real one with the same seed.
        rules::Play copy = play;
        copy.stopReporting();
        bots::Bot bot(bots::BotKind::Careful, seed);
        const bots::PlayOutcome outcome = bots::finishPlay(copy, bot);
        // 3 stars look at entry 2 of the thresholds. `stars` must be at least 1, which `act` makes
        // sure of.
        if (outcome.won && outcome.score >= play.params().score.at(stars - 1)) {
            // A new bot is returned, because the one that rehearsed has already used up part of
            // its random numbers.
            return {bots::BotKind::Careful, seed};
        }
    }
    throw StepFailure("no way to {} stars was found", stars);
}

} // namespace

Level* LevelPilot::level() {
    auto* level = findShown<Level>(device_.game().stage(), "Level");
    // A level without a play counts as none, so callers may use `play()` without a test.
    return level != nullptr && level->play() != nullptr ? level : nullptr;
}

void LevelPilot::makeSwap(rules::Swap swap) {
    const Level* shown = level();
    if (shown == nullptr) {
        throw StepFailure("there is no board");
    }
    finger_.drag(shown->cellCentre(swap.start), shown->cellCentre(swap.end));
}

void LevelPilot::playToResult(int stars, std::string_view stopAt) {
    starsWanted_ = stars;
    Stage& stage = device_.game().stage();
    Millis lastAction = device_.now();
    const auto arrived = [&] {
        return !openDialogs(stage).empty() || (!stopAt.empty() && findShown(stage, stopAt) != nullptr);
    };
    // The frame runs after every pass, even an idle one; without it a game that is still animating
    // would never get any further.
    for (int actions = 0; !arrived(); device_.frame()) {
        if (act()) {
            lastAction = device_.now();
            ++actions;
        }
        // Gives up in two cases: too many actions without a result, or too long a time since the
        // last one.
        if (actions > MOST_ACTIONS || device_.now() - lastAction > LONGEST_WAIT) {
            throw StepFailure("the level does not go on; the game is at {}", describeGame(device_.game()));
        }
    }
}

bool LevelPilot::act() {
    if (continueStory()) {
        return true;
    }
    Level* shown = level();
    // Comes before the test for input, so a selected booster is aimed even if the level itself
    // takes none.
    if (shown != nullptr && aimBooster(*shown)) {
        return true;
    }
    if (shown == nullptr || !takesInput(device_.game().stage(), *shown)) {
        return false;
    }
    if (followLesson(*shown)) {
        return true;
    }
    // `exchange` leaves 0 behind, so the rehearsal happens once and later moves keep its bot. It
    // waits until the first free move because a rehearsed win holds only from the very position it
    // started in.
    if (const int stars = std::exchange(starsWanted_, 0); stars > 0) {
        bot_ = rehearse(*shown->play(), stars);
    }
    const std::optional<rules::Swap> choice = bot_.choose(*shown->play());
    if (choice) {
        makeSwap(*choice);
    }
    // With no legal swap this counts as idle, and the time limit in `playToResult` keeps running.
    return choice.has_value();
}

bool LevelPilot::continueStory() {
    Stage& stage = device_.game().stage();
    Node* button = findShown(stage, "continue");
    const std::vector<Point> points =
        button != nullptr ? reachableButtons(stage, *button) : std::vector<Point>{};
    // A button that is shown but out of reach counts as no story, and `act` goes on to the level.
    if (!points.empty()) {
        finger_.tap(points.front());
    }
    return !points.empty();
}

bool LevelPilot::aimBooster(Level& level) {
    const auto* bar = findShown<ButtonBoost>(level, "ButtonBoost");
    if (bar == nullptr || !bar->selected()) {
        return false;
    }
    // Takes the first valid cell in the order of the window, not the best one. If there is none,
    // the booster stays selected and `act` goes on.
    const auto target = std::ranges::find_if(rules::WINDOW_CELLS, [&](rules::Cell cell) {
        return level.play()->isValidTarget(rules::boosterOf(*bar->selected()), cell);
    });
    if (target != rules::WINDOW_CELLS.end()) {
        finger_.tap(level.cellCentre(*target));
    }
    return target != rules::WINDOW_CELLS.end();
}

bool LevelPilot::followLesson(Level& level) {
    using namespace tutorial_wait;
    const auto* lesson = findShown<Tutorial>(level, "Tutorial");
    const TutorialWait wait = lesson != nullptr ? lesson->waitsFor() : Nothing{};
    if (const auto* move = std::get_if<tutorial_wait::Swap>(&wait)) {
        makeSwap({cellOf(move->from), cellOf(move->to)});
    } else if (const auto* button = std::get_if<tutorial_wait::BoosterButton>(&wait)) {
        finger_.tap(button->onStage);
    } else if (const auto* target = std::get_if<TargetCell>(&wait)) {
        finger_.tap(level.cellCentre(cellOf(target->cell)));
    } else if (std::holds_alternative<TapAnywhere>(wait)) {
        finger_.tap(finger_.onStage(DESIGN_CENTRE));
    }
    // Any wait but `Nothing` counts as an action, which keeps the bot from moving in the middle of
    // a lesson.
    return !std::holds_alternative<Nothing>(wait);
}

} // namespace lumora::drive
