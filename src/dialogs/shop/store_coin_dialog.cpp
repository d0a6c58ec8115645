#include "dialogs/shop/store_coin_dialog.hpp"

#include "core/record/account.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "dialogs/shop/shop_parts.hpp"

namespace lumora {
namespace {

constexpr double PAYING_HEIGHT = 1490;
constexpr double HEIGHT_WITH_NO_ADS_LINE = 1600;
/// Clear of the coin counter.
constexpr double DROP = 100;

constexpr Rect FIRST_ROW = DialogPage::across(-45, {1050, 216});
constexpr double ROW_STEP = 232;
// From a row's top-left corner.
constexpr Point PICTURE{112, 104};
constexpr double PICTURE_SCALE = 0.7;
constexpr Rect QUANTITY{212, 48, 150, 120};
constexpr TextStyle QUANTITY_STYLE{
    .size = 84, .colour = assets::UI_COLOR_TEXT_INK, .hAlign = HAlign::Left, .wrap = false};
constexpr Point RIBBON{470, 104};
constexpr Point BUTTON{830, 114};

constexpr Rect NO_ADS_LINE = DialogPage::across(1134, {980, 120});
constexpr TextStyle NO_ADS_STYLE{.size = 100, .colour = assets::UI_COLOR_TEXT_INK, .wrap = false};

} // namespace

void StoreCoinDialog::show(const StoreDialogData& data) {
    DialogPage& page = newPage();
    int rows = 0;
    for (const Product& product : data.productsData) {
        if (product.type == Product::TYPE_COIN_PACK && rows < STORE_COIN_DIALOG_MAXPRODUCTS) {
            addRow(page, rows++, product, packRibbon(product, data.saleData));
        }
    }
    const bool paying = account_.isPayingUser();
    if (!paying) {
        addNoAdsLine(kit(), page, NO_ADS_LINE, NO_ADS_STYLE);
    }
    ModalDialog::show({text(strings::DIALOG_STORE_TITLE),
                       {DIALOG_WIDTH, paying ? PAYING_HEIGHT : HEIGHT_WITH_NO_ADS_LINE},
                       DROP});
}

void StoreCoinDialog::addRow(DialogPage& page, int position, const Product& pack, Ribbon ribbon) {
    Node& row = page.add();
    row.setPosition(FIRST_ROW.x, FIRST_ROW.y + ROW_STEP * position);
    row.add<FrameBig>(kit(), FIRST_ROW.size(), false);
    // The heaps grow down the list, whatever the packs hold.
    kit().picture(row, assets::boosterIcon(PRODUCT_COIN + 1 + position), PICTURE, PICTURE_SCALE);
    kit().label(row, std::to_string(pack.qty), QUANTITY, QUANTITY_STYLE);
    if (ribbon != Ribbon::None) {
        addRibbon(kit(), row, RibbonLook::of(kit().local, ribbon), RIBBON);
    }
    Button& button = addPriceButton(kit(), row, pack, pack.price, assets::UI_COLOR_DIALOG_YES);
    button.setPosition(BUTTON);
    kit().onClick(button, [this, id = pack.id] { hideWith(StoreCoinDialogBuy{id}); });
}

} // namespace lumora
