/*
 * Sorts platform elements by number as they are added, then links those of each number into one
 * closed loop by matching an end with the next start. A loop that touches a hole or a boss cell is
 * dropped, so the plan given to build must already hold its final cell codes.
 */
#include "level/rules/setup/platform_builder.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace lumora::rules {

void PlatformBuilder::add(const LayoutElement& element) {
    // A code is PLATFORM plus the number times the stride plus the mode, 0 for a start and 1 for a
    // body: PLATFORM + 2 * PLATFORM_STRIDE + 1 is a body of platform 2. Codes below PLATFORM must
    // not get here.
    const int number = (element.code - layout_code::PLATFORM) / layout_code::PLATFORM_STRIDE;
    const int mode = (element.code - layout_code::PLATFORM) % layout_code::PLATFORM_STRIDE;
    const PlatformElement piece{{element.column, element.row}, {element.endColumn, element.endRow}};
    if (number >= layout_code::MAX_PLATFORMS || mode > 1 || !piece.start.inWindow() ||
        !piece.end.inWindow()) {
        events_.warn("Platform coords is out of field, element skipped!");
        return;
    }
    (mode == 0 ? pieces_[number].starts : pieces_[number].bodies).push_back(piece);
}

// Skipped platforms leave no gap, so an index in the result is not the platform's number.
std::vector<Platform> PlatformBuilder::build(const BoardPlan& plan) const {
    std::vector<Platform> platforms;
    for (int number = 0; number < layout_code::MAX_PLATFORMS; ++number) {
        const Pieces& pieces = pieces_[number];
        if (pieces.starts.empty()) {
            if (!pieces.bodies.empty()) {
                events_.warn(fmt::format("Platform with type={} not have start and skipped!", number));
            }
        } else if (Platform platform = chain(pieces); liesOnBoard(platform, number, plan)) {
            platforms.push_back(std::move(platform));
        }
    }
    return platforms;
}

Platform PlatformBuilder::chain(const Pieces& pieces) {
    // Holds one way on for each cell. If two pieces start on the same cell the later one counts,
    // and bodies come after starts.
    std::array<std::array<std::optional<Cell>, FIELD_SIZE_W>, FIELD_SIZE_H> leadsTo{};
    for (const auto* group : {&pieces.starts, &pieces.bodies}) {
        for (const PlatformElement& piece : *group) {
            leadsTo[piece.start.y][piece.start.x] = piece.end;
        }
    }

    Platform loop;
    const Cell first = pieces.starts.back().start;
    Cell cell = first;
    // Each link is removed as it is followed, so the walk ends even when the links run in a
    // circle.
    while (const std::optional<Cell> next = std::exchange(leadsTo[cell.y][cell.x], std::nullopt)) {
        loop.push_back({cell, *next});
        cell = *next;
    }
    // Closes an open path: A to B and B to C get a third element from C back to A.
    if (cell != first) {
        loop.push_back({cell, first});
    }
    // Waits for the closing element because it depends on the final size: a gap lies between cells
    // more than one step apart, and everywhere in a loop of one or two elements.
    for (PlatformElement& element : loop) {
        element.gap = stepsBetween(element.start, element.end) > 1 || loop.size() <= 2;
    }
    return loop;
}

// Looks at the whole loop before it warns, so each warning comes at most once for a platform.
bool PlatformBuilder::liesOnBoard(const Platform& platform, int number, const BoardPlan& plan) const {
    bool onHole = false;
    bool onBoss = false;
    for (const PlatformElement& element : platform) {
        const int code = plan.at(element.start).code;
        onHole = onHole || code == 0 || code == layout_code::FILLER;
        onBoss = onBoss || code < 0;
    }
    if (onHole) {
        events_.warn(fmt::format("Platform with type={} on empty fields, skipped!", number));
    }
    if (onBoss) {
        events_.warn(fmt::format("Platform with type={} on boss fields, skipped!", number));
    }
    return !onHole && !onBoss;
}

} // namespace lumora::rules
