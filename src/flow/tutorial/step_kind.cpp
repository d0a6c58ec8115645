#include "flow/tutorial/step_kind.hpp"

#include <algorithm>
#include <array>

namespace lumora {
namespace {

using enum StepKind::Ending;

/// Around the crest in the middle of the header, with its laurel and the drop that hangs from it.
constexpr Rect CREST_LIGHT{468, 0, 600, 340};

constexpr StepKind onBoard(StepKind::Ending ending) {
    return {ending, std::nullopt, std::nullopt, std::nullopt};
}

constexpr StepKind inHeader(const Rect& zone) {
    return {TapWithHint, zone, std::nullopt, std::nullopt};
}

constexpr StepKind onCrest(const Rect& zone) {
    return {TapWithHint, zone, std::nullopt, CREST_LIGHT};
}

constexpr StepKind onBooster(int button) {
    return {BoosterButton, std::nullopt, button, std::nullopt};
}

/// The kinds that show the goal differ only in their names, and so in their texts.
constexpr StepKind TARGETS = inHeader({968, 0, 568, 190});

struct NamedKind {
    std::string_view name;
    StepKind kind;
};

constexpr auto KINDS = std::to_array<NamedKind>({
    {"tutorial", onBoard(Move)},
    {"tutorialBoss", onBoard(Tap)},
    {"tutorialBombs", onBoard(TapWithHint)},
    {"tutorialBlackBomb", onBoard(TapWithHint)},
    {"tutorialMoves", onCrest({568, 0, 400, 260})},
    {"tutorialTimes", onCrest({568, 0, 400, 240})},
    {"tutorialScores", inHeader({0, 0, 568, 190})},
    {"tutorialTargets", TARGETS},
    {"tutorialTargetsIce", TARGETS},
    {"tutorialTargetsPrisoners", TARGETS},
    {"tutorialTargetsTotem", TARGETS},
    {"tutorialTargetsFruit", TARGETS},
    {"tutorialTargetsLabel", TARGETS},
    {"tutorialTargetsColor", TARGETS},
    {"tutorialTargetsLava", TARGETS},
    {"tutorialTargetsWater", TARGETS},
    {"tutorialBoosterButton0", onBooster(0)},
    {"tutorialBoosterButton1", onBooster(1)},
    {"tutorialBoosterButton2", onBooster(2)},
    {"tutorialBoosterButton3", onBooster(3)},
    {"tutorialBoosterButtonYes", onBoard(Yes)},
});

} // namespace

std::optional<StepKind> stepKind(std::string_view name) {
    const auto found = std::ranges::find(KINDS, name, &NamedKind::name);
    return found != KINDS.end() ? std::optional(found->kind) : std::nullopt;
}

} // namespace lumora
