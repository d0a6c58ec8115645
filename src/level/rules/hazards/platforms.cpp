/*
 * Moves the objects of each free platform on the board at once, and hands the timeline a
 * `PlatformStep` that names what rides where. The flag is lowered even if nothing moves, so one
 * request gives one try.
 */
#include "level/rules/hazards/platforms.hpp"

namespace lumora::rules {

bool Platforms::step() {
    if (!play_.hazards.platformsUpdateFlag) {
        return false;
    }
    const std::vector<Platform>& platforms = board_.plan().platforms;
    PlatformStep step{.span = Span(1, play_.timings.platformStep)};
    for (int index = 0; index < std::ssize(platforms); ++index) {
        if (platforms[index].size() >= 2 && !isBlocked(platforms[index])) {
            step.platforms.push_back(index);
            carry(index, step.rides);
        }
    }
    play_.hazards.platformsUpdateFlag = false;
    if (step.rides.empty()) {
        return false;
    }
    play_.timeline.platformStep = std::move(step);
    events_.add(event::PlatformsStarted{});
    return true;
}

bool Platforms::isBlocked(const Platform& platform) const {
    return std::ranges::any_of(platform, [this](const PlatformElement& element) {
        // A single covered or lava cell stops the whole platform.
        const Square& square = board_.at(element.start);
        return square.blocker || (square.gem && square.gem->isLava());
    });
}

void Platforms::carry(int index, std::vector<PlatformRide>& rides) {
    const Platform& platform = board_.plan().platforms[index];
    for (int element = 0; element < std::ssize(platform); ++element) {
        // Rides are noted before the exchanges, while each object is still at the element where it
        // sets out.
        if (const Gem* gem = board_.gem(platform[element].start)) {
            rides.push_back({gem->id, index, element});
        }
    }
    // The last element's object is handed back along the loop, until it reaches the first cell.
    for (auto element = platform.rbegin() + 1; element != platform.rend(); ++element) {
        // Cells holding 1, 2, 3 become 1, 3, 2 and then 3, 1, 2: each object is one cell on, and
        // the last is at the front.
        board_.exchange(element->start, element->end);
    }
}

} // namespace lumora::rules
