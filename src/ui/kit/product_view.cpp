/*
 * Shows one product icon on a back picture, with an amount plate if there is an amount.
 * ProductMultiView uses addProductIcon too.
 */
#include "ui/kit/product_view.hpp"

#include "ui/kit/amount_plate.hpp"

namespace lumora {
namespace {

constexpr double ICON_SCALE = 0.92;
constexpr double SMALLEST_ICON = 340;
constexpr Point PLATE_CORNER{95, 95};

} // namespace

Image& addProductIcon(const UiKit& kit, Node& parent, std::string_view texture, Point centre, double scale) {
    Image& icon = kit.picture(parent, texture, centre);
    // Icons lower than 340 are enlarged to that height before the scale applies: at 0.92, one 170
    // high gets 1.84, while one 400 high stays at 0.92.
    icon.setScale(scale * std::max(1.0, SMALLEST_ICON / icon.size().height));
    return icon;
}

ProductView::ProductView(const UiKit& kit, std::string_view boosterTextureName, std::string_view amountString,
                         bool useSignPrefix) {
    setTouchable(false);
    kit.picture(*this, assets::DIALOG_PRODUCTS_BACK);
    addProductIcon(kit, *this, boosterTextureName, {}, ICON_SCALE);
    if (!amountString.empty()) {
        add<AmountPlate>(kit, amountString, useSignPrefix).setPosition(PLATE_CORNER);
    }
}

} // namespace lumora
