#include "ui/kit/product_view.hpp"

#include "ui/kit/amount_plate.hpp"

namespace lumora {
namespace {

constexpr double ICON_SCALE = 0.92;
constexpr Point PLATE_CORNER{95, 95};

} // namespace

ProductView::ProductView(const UiKit& kit, std::string_view boosterTextureName, std::string_view amountString,
                         bool useSignPrefix) {
    setTouchable(false);
    kit.picture(*this, assets::DIALOG_PRODUCTS_BACK);
    kit.picture(*this, boosterTextureName, {}, ICON_SCALE);
    if (!amountString.empty()) {
        add<AmountPlate>(kit, amountString, useSignPrefix).setPosition(PLATE_CORNER);
    }
}

} // namespace lumora
