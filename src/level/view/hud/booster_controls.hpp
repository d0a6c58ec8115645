#pragma once

#include "level/view/play_view_kit.hpp"
#include "ui/boosters/booster_events.hpp"

namespace lumora {

class BoardView;
class BoostBlackout;
class Boosters;
class ButtonBoost;

/// Stands between the booster bar and the play: it keeps the buttons in step with the board, turns a tap into
/// a booster's target, and has the booster applied.
class BoosterControls final : public Node {
public:
    BoosterControls(rules::Play& play, const UiKit& ui, BoardView& board, const Boosters& stock,
                    const std::vector<ProductId>& boosters);

    [[nodiscard]] ButtonBoost& bar() { return bar_; }

    void hear(const event::TouchChanged& touch);
    void hear(const event::TurnStarted& /*started*/) { updateButtonBoost(); }

private:
    void updateButtonBoost();
    void aim(const ButtonBoostClickInField& click);
    void use(ProductId booster, EventFlow& flow);

    rules::Play& play_;
    BoardView& board_;
    BoostBlackout& blackout_;
    ButtonBoost& bar_;
    std::optional<rules::Cell> target_;
};

} // namespace lumora
