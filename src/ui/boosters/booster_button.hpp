#pragma once

#include "core/product_id.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

/// One button of the booster bar, named "booster" and its id: the icon, a badge, and a cross that takes the
/// badge's place while the booster waits for its target.
class BoosterButton : public Button {
public:
    BoosterButton(const UiKit& kit, ProductId booster);

    [[nodiscard]] ProductId booster() const { return booster_; }

    void showStock(int stock);
    void showFree();
    void setSelected(bool selected);
    /// A usable button pulses; any other is dark.
    void setUsable(bool usable);

private:
    const UiKit& kit_;
    ProductId booster_;
    Node& badge_;
    Node& cross_;
};

} // namespace lumora
