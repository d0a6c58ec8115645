#pragma once

#include "ui/boosters/booster_button.hpp"

namespace lumora {

class Boosters;

/// What the board allows just now.
struct MoveData {
    /// A special gem that the gong could fire.
    bool boostersPresent = true;
    bool backwardMovesPresent = true;
    /// A bomb that is close to going off.
    bool bombPresent = true;
};

/// The row of boosters in the bottom-right corner of a level. It decides nothing about the board: it says
/// what the player wants (see booster_events.hpp), the level applies it, and the flow charges for it.
///
/// Its origin is the corner of the screen, so the level can scale it, or lift it over a banner.
class ButtonBoost : public Node {
public:
    static constexpr int NO_BUTTON = -1;

    /// Button 0 is the rightmost.
    ButtonBoost(const UiKit& kit, const Boosters& stock, const std::vector<ProductId>& boosters);

    void update(const MoveData& moveData);
    /// The level's answer to `ButtonBoostClickInField` on a good cell: uses the booster, and then resets.
    void selectGem();
    /// Puts back a booster that waits for its target, if one does.
    void reset();
    /// The booster that waits for its target.
    [[nodiscard]] std::optional<ProductId> selected() const { return selected_; }

    /// While the tutorial marks one button as free, all of them are.
    [[nodiscard]] int freeBoosterButton() const { return freeButton_; }
    void setFreeBoosterButton(int index);

    /// Where that button is on the stage; nothing when there is no such button.
    [[nodiscard]] std::optional<Rect> getButtonRectArray(int index) const;

private:
    [[nodiscard]] BoosterButton* buttonAt(int index) const;
    void tapped(BoosterButton& button);
    void select(BoosterButton& button);
    void use(ProductId booster);
    void refreshBadges();
    void refreshUsable();

    const UiKit& kit_;
    const Boosters& stock_;
    Quad& backdrop_;
    std::vector<BoosterButton*> buttons_;
    MoveData allowed_;
    std::optional<ProductId> selected_;
    int freeButton_ = NO_BUTTON;
};

} // namespace lumora
