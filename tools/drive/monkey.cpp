/*
 * Feeds the game weighted random inputs and checks at intervals that it can still be played. play
 * draws an input through act, which goes to the finger, the pilot or the device. expectResponsive
 * then gives the game time to offer something to touch, and throws if nothing comes.
 */
#include "monkey.hpp"

#include "game_report.hpp"
#include "sight.hpp"
#include "step_failure.hpp"
#include "ui/boosters/button_boost.hpp"

#include <numeric>

namespace lumora::drive {
namespace {

constexpr int INPUTS_BETWEEN_CHECKS = 100;
constexpr int LONGEST_WAIT = 1500;
/// As a share of the stage's width.
constexpr double LONGEST_DRAG = 0.3;
constexpr double CHANCE_OF_NETWORK = 0.75;

} // namespace

void Monkey::play(std::int64_t inputs) {
    for (std::int64_t done = 1; done <= inputs; ++done) {
        act();
        // The device does not tick a finished game, so the remaining inputs need a new one.
        if (device_.game().finished()) {
            device_.restart();
        }
        // With 250 inputs the checks come after 100, 200 and 250.
        if (done % INPUTS_BETWEEN_CHECKS == 0 || done == inputs) {
            expectResponsive();
        }
    }
    // changeNetwork may have left the network off, which would carry over to the script's next
    // lines.
    device_.setOnline(true);
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    // The weights are relative. They add up to 200, so 40 is one input in five and 1 is one in two
    // hundred.
    static constexpr std::array<Habit, 8> HABITS{{
        {40, &Monkey::tapAnywhere},
        {36, &Monkey::tapAButton},
        {40, &Monkey::dragAnywhere},
        {40, &Monkey::makeAMove},
        {6, &Monkey::pressBack},
        {36, &Monkey::wait},
        {1, &Monkey::leaveAndReturn},
        {1, &Monkey::changeNetwork},
    }};
    int draw = random_.below(std::accumulate(HABITS.begin(), HABITS.end(), 0,
                                             [](int sum, Habit habit) { return sum + habit.weight; }));
    for (const Habit& habit : HABITS) {
        // Each habit owns as many draws as its weight. A draw of 75 falls to 35 after the first
        // habit and to -1 after the second, so it taps a button.
        if (draw -= habit.weight; draw < 0) {
            (this->*habit.action)();
            return;
        }
    }
}

void Monkey::tapAButton() {
    Stage& stage = device_.game().stage();
    const std::vector<Point> buttons = reachableButtons(stage, stage);
    // With no button in reach the tap lands anywhere, so the empty list is not indexed.
    finger_.tap(buttons.empty() ? anywhere() : buttons[random_.below(static_cast<int>(buttons.size()))]);
}

void Monkey::dragAnywhere() {
    const double reach = LONGEST_DRAG * device_.game().stage().size().width;
    const Point from = anywhere();
    const double across = random_.between(-reach, reach);
    // The start is on the stage, but the end may lie beyond its edge.
    finger_.drag(from, from + Point{across, random_.between(-reach, reach)});
}

void Monkey::wait() {
    device_.run(random_.below(LONGEST_WAIT));
}

void Monkey::leaveAndReturn() {
    // Frames still run while the game is inactive. The skip after them moves the wall clock alone.
    finger_.send(DeactivateEvent{});
    wait();
    // Long enough, now and then, for lives to return and for a day to turn.
    device_.skip(random_.below(static_cast<int>(3 * MS_PER_HOUR)));
    finger_.send(ActivateEvent{});
}

void Monkey::changeNetwork() {
    device_.setOnline(random_.next() < CHANCE_OF_NETWORK);
}

Point Monkey::anywhere() {
    const Size stage = device_.game().stage().size();
    const double x = random_.between(0, stage.width);
    return {x, random_.between(0, stage.height)};
}

/// Something that leads on must come within reach: a dialog's button, a screen's, the board, a booster's
/// target, or an alert.
void Monkey::expectResponsive() {
    Game& game = device_.game();
    const auto responsive = [&stage = game.stage()] {
        const std::vector<std::string> dialogs = openDialogs(stage);
        // Between two screens the name is empty, and findShown then matches an unnamed node. The
        // name test below keeps that from counting as a screen.
        Node* front = findShown(stage, dialogs.empty() ? shownScreen(stage) : dialogs.back());
        Node* story = findShown(stage, "continue");
        auto* bar = findShown<ButtonBoost>(stage, "ButtonBoost");
        const bool aiming = bar != nullptr && bar->selected() && touchPoint(stage, *bar);
        return aiming || !reachableButtons(stage, stage.topLayer()).empty() ||
               (story != nullptr && takesInput(stage, *story)) ||
               (front != nullptr && !front->name().empty() && takesInput(stage, *front));
    };
    // Three minutes of game time, so that an animation or a change of screen is not taken for a
    // standstill.
    if (!device_.runUntil(responsive, 3 * PATIENCE)) {
        throw StepFailure("the game takes no input at {}", describeGame(game));
    }
}

} // namespace lumora::drive
