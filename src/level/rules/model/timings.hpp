#pragma once

namespace lumora::rules {

/// How long everything on the board takes, in milliseconds. Durations are rules: they decide how much fits
/// into a time level, and which gems are still fading when the next match is counted.
struct Timings {
    /// The time for which anything moves one cell; a swap takes twice as long.
    double perCell = 64;
    double leastFall = 192;
    double fallDelay = 90;
    /// Added for each gem that falls below it in the column.
    double fallStagger = 30;
    double bornDelay = 90;
    double bornStagger = 30;
    /// Slides speed up from step to step.
    double firstSlide = 163.2;
    double slideSpeedUp = 25;
    double leastSlide = 50;

    double removal = 135;
    double blockerWobble = 400;
    /// A blast travels one cell in this time.
    double blastStep = 66;
    double specialStep = 100;
    /// The step of two diamonds or two repainters.
    double specialPairStep = 20;
    double finaleStep = 200;

    double shuffle = 1200;
    double platformStep = 1000;
    double scroll = 1500;
    double guardAttackDelay = 700;
    double guardAttackStep = 100;
    double bombExplosion = 1100;
    double bossFadeDelay = 2500;
    double bossFade = 1000;

    double gongDelay = 250;
    double undoRestore = 830;
    double undoFinish = 1100;

    /// For the level tester's trials: whatever a move sets going is over within a frame or two.
    [[nodiscard]] static Timings fast() {
        Timings timings;
        for (double* value :
             {&timings.leastFall, &timings.fallDelay, &timings.fallStagger, &timings.bornDelay,
              &timings.bornStagger, &timings.firstSlide, &timings.leastSlide, &timings.removal,
              &timings.blockerWobble, &timings.blastStep, &timings.specialStep, &timings.specialPairStep,
              &timings.shuffle, &timings.platformStep, &timings.guardAttackDelay}) {
            *value = 1;
        }
        timings.perCell = 0.228;
        return timings;
    }
};

} // namespace lumora::rules
