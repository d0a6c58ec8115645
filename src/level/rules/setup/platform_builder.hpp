#pragma once

#include "level/rules/model/board_plan.hpp"
#include "level/rules/model/event_log.hpp"

namespace lumora::rules {

/// Collects a layout's platform elements and chains them into loops.
class PlatformBuilder {
public:
    explicit PlatformBuilder(EventLog& events) : events_(events) {}

    void add(const LayoutElement& element);
    /// The platforms by number, without those that have no start or do not lie on the board.
    [[nodiscard]] std::vector<Platform> build(const BoardPlan& plan) const;

private:
    struct Pieces {
        std::vector<PlatformElement> starts;
        std::vector<PlatformElement> bodies;
    };

    [[nodiscard]] static Platform chain(const Pieces& pieces);
    [[nodiscard]] bool liesOnBoard(const Platform& platform, int number, const BoardPlan& plan) const;

    EventLog& events_;
    std::array<Pieces, layout_code::MAX_PLATFORMS> pieces_;
};

} // namespace lumora::rules
