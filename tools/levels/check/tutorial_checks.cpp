#include "bots/bot_play.hpp"
#include "check/checks.hpp"

#include <algorithm>
#include <span>

namespace lumora::level_tool {

using namespace rules;

namespace {

/// Only pinned colours, or a fixed seed, make a swap legal on so many boards.
constexpr std::uint32_t BOARDS_TRIED = 8;
/// After this many losses the balancer eases off, and even a fixed seed gives other refills.
constexpr int LOSSES_TRIED[] = {0, 7, 8, 9, 10};
constexpr std::string_view BOOSTER_KIND = "tutorialBoosterButton";
constexpr int BAR_BUTTONS = 4;

bool waitsForSwap(const TutorialStep& step) {
    return step.kind() == "tutorial";
}

bool isLit(const TutorialStep& step, Swap swap) {
    return std::ranges::none_of(step.dimmed, [&](HelpTile tile) {
        const Cell cell{tile.x, tile.y};
        return cell == swap.start || cell == swap.end;
    });
}

bool hintIsLegal(const TutorialStep& step, const Play& play) {
    if (step.help.size() < 2) {
        return false;
    }
    const Swap hinted{{step.help[0].x, step.help[0].y}, {step.help[1].x, step.help[1].y}};
    return isLit(step, hinted) && play.isMove(hinted);
}

/// The first step at which a player could be left without the move that it shows; null if there is none.
const TutorialStep* firstBrokenStep(std::span<const TutorialStep> steps, const Play& play,
                                    bool boardIsKnown) {
    if (steps.empty()) {
        return nullptr;
    }
    const TutorialStep& step = steps.front();
    if (!waitsForSwap(step)) {
        // Unless the next step follows at once, the player makes a free move before it.
        return firstBrokenStep(steps.subspan(1), play, boardIsKnown && step.autoNext());
    }
    if (!boardIsKnown || !hintIsLegal(step, play)) {
        return &step;
    }
    for (const Swap swap : play.legalSwaps()) {
        if (!isLit(step, swap)) {
            continue;
        }
        for (const Swap dragged : {swap, Swap{swap.end, swap.start}}) {
            Play after = play;
            after.swap(dragged);
            after.runUntilRest();
            if (const TutorialStep* broken = firstBrokenStep(steps.subspan(1), after, true)) {
                return broken;
            }
        }
    }
    return nullptr;
}

void checkSwaps(const Examination& exam) {
    for (std::uint32_t seed = 0; seed < BOARDS_TRIED; ++seed) {
        for (const int losses : LOSSES_TRIED) {
            PlaySetup setup = bots::firstTry(exam.id, exam.level, seed);
            setup.record.lossesWithoutWin = losses;
            Play play(setup);
            play.start();
            play.runUntilRest();
            if (const TutorialStep* broken = firstBrokenStep(exam.level.layout.tutorial, play, true)) {
                exam.require(false, "the step {} does not always light a legal swap", broken->name);
                return;
            }
        }
    }
}

void checkBoosterButton(const Examination& exam, const TutorialStep& step) {
    const std::string_view kind = step.kind();
    if (kind.starts_with(BOOSTER_KIND)) {
        const int button = kind.size() == BOOSTER_KIND.size() + 1 ? kind.back() - '0' : BAR_BUTTONS;
        exam.require(button < exam.level.data.boostersFieldCount.value_or(BAR_BUTTONS),
                     "the step {} has no button on the bar", step.name);
    }
}

} // namespace

void checkTutorial(const Examination& exam) {
    const auto& steps = exam.level.layout.tutorial;
    for (const TutorialStep& step : steps) {
        checkBoosterButton(exam, step);
    }
    if (std::ranges::any_of(steps, waitsForSwap)) {
        checkSwaps(exam);
    }
}

} // namespace lumora::level_tool
