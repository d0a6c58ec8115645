/*
 * Lays out a row of product icons with an amount plate under each, on one shared back panel. The
 * number of items picks a RowLayout, which fixes every size and position in the row, and itemX
 * spreads the items evenly between the side margins.
 */
#include "ui/kit/product_multi_view.hpp"

#include "platform/arithmetic.hpp"
#include "ui/kit/amount_plate.hpp"
#include "ui/kit/product_view.hpp"

namespace lumora {
namespace {

struct RowLayout {
    double width;
    double sideMargin;
    double backScaleY;
    double iconScale;
    double plateScale;
    double iconY;
    double plateY;
    double extraHeight;
};

/// For two, three, four, and more items.
constexpr std::array<RowLayout, 4> LAYOUTS{{
    {1040, 320, 1, 0.86, 0.92, -20, 211, 60},
    {1160, 260, 1, 0.74, 0.92, -20, 211, 60},
    {1160, 205, 1, 0.58, 0.78, -20, 211, 60},
    {1160, 185, 0.75, 0.46, 0.6072, -77.75, 95.5, -56},
}};
constexpr double BACK_HEIGHT = 462;
constexpr double MAIN_ITEM_GROWTH = 1.05;

const RowLayout& layoutFor(std::size_t count) {
    // Counts of 2, 3 and 4 take rows 0, 1 and 2, and 5 or more take row 3. Fewer than two items
    // use the row for two.
    return LAYOUTS[std::clamp<std::size_t>(count, 2, LAYOUTS.size() + 1) - 2];
}

double itemX(const RowLayout& layout, std::size_t index, std::size_t count) {
    // Three items span 1160 - 2 * 260 = 640 units and land at -320, 0 and 320. A single item is
    // centred, which also avoids a division by zero.
    const double along = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0.5;
    return nearest((along - 0.5) * (layout.width - 2 * layout.sideMargin));
}

} // namespace

ProductMultiView::ProductMultiView(const UiKit& kit, const std::vector<Item>& items, bool useSignPrefix)
    : extraHeight_(layoutFor(items.size()).extraHeight) {
    setTouchable(false);
    const RowLayout& layout = layoutFor(items.size());
    const Rect back =
        framing(centredOn({}, {layout.width, BACK_HEIGHT}), {assets::DIALOG_PRODUCTS_BACK_DISPTL.x, 0},
                {assets::DIALOG_PRODUCTS_BACK_DISPBR.x, 0});
    kit.panel(*this, assets::DIALOG_PRODUCTS_BACK, assets::DIALOG_PRODUCTS_BACK_RECT, back)
        .setScaleY(layout.backScaleY);

    // The plates get a layer of their own above the icons, so a large icon cannot cover its
    // neighbour's amount.
    Node& icons = add();
    Node& plates = add();
    // From the last, so that the main product lies on top.
    for (std::size_t index = items.size(); index-- > 0;) {
        const double x = itemX(layout, index, items.size());
        addProductIcon(kit, icons, items[index].texture, {x, layout.iconY},
                       layout.iconScale * (index == 0 ? MAIN_ITEM_GROWTH : 1));
        auto& plate = plates.add<AmountPlate>(kit, items[index].amount, useSignPrefix);
        plate.centrePivot();
        plate.setPosition(x, layout.plateY);
        plate.setScale(layout.plateScale);
    }
}

} // namespace lumora
