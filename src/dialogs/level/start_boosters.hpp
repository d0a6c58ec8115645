#pragma once

#include "core/product_id.hpp"
#include "ui/ui_kit.hpp"

#include <vector>

namespace lumora {

class BoosterButton;
class Boosters;

/// The boosters that can be taken into a level, in a grid of four around the origin. Choosing spends nothing.
/// One that is out of stock is offered for sale instead, and chosen once it has been bought.
class StartBoosters : public Node {
public:
    StartBoosters(const UiKit& kit, const Boosters& stock, const std::vector<ProductId>& offered);

    /// In the order of the slots.
    [[nodiscard]] std::vector<ProductId> chosen() const;

private:
    struct Slot {
        BoosterButton& button;
        /// Visible while the booster is chosen.
        Image& tick;
    };

    void addSlot(Node& place, ProductId booster);
    void tapped(const Slot& slot);
    void showStock();

    const UiKit& kit_;
    const Boosters& stock_;
    std::vector<Slot> slots_;
};

} // namespace lumora
