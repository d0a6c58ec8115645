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

// Measured from the page's origin.
constexpr Rect FIRST_ROW{100, -30, 1050, 240};
/// Closer than a row's height: each row's card is drawn that much less a gap high, so that no two overlap.
constexpr double ROW_STEP = 222;
/// The card inside a row's box, which the sash is cut to.
constexpr Rect CARD{0, assets::DIALOG_STORE_ROW_MARGIN, FIRST_ROW.width,
                    FIRST_ROW.height - 2 * assets::DIALOG_STORE_ROW_MARGIN};
constexpr double QUANTITY_X = 170;
constexpr double RIBBON_X = 580;
/// From the frame's right edge to the price button's.
constexpr double BUTTON_INSET = 50;
// From a row's top-left corner. The heap sits in a seal that stands out of the card's left end, with room to
// spare before the quantity.
constexpr Point PICTURE{-20, 118};
constexpr double PICTURE_SCALE = 0.44;
constexpr Rect QUANTITY{QUANTITY_X - FIRST_ROW.x, 60, 300, 120};
constexpr TextStyle QUANTITY_STYLE{
    .size = 70, .colour = assets::UI_COLOR_TEXT_INK, .hAlign = HAlign::Left, .wrap = false};
constexpr Point RIBBON{RIBBON_X - FIRST_ROW.x, FIRST_ROW.height / 2};
/// A little low, for the button's shadow.
constexpr Point BUTTON{FIRST_ROW.width - BUTTON_INSET - PRICE_BUTTON_WIDTH * PRICE_BUTTON_SCALE / 2,
                       FIRST_ROW.height / 2 + 6};

/// Centred 110 below the end of the fifth row's step.
constexpr Rect NO_ADS_LINE = DialogPage::across(FIRST_ROW.y + 5 * ROW_STEP + 110 - 60, {1050, 120});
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
    kit()
        .panel(row, assets::DIALOG_STORE_ROW, assets::DIALOG_STORE_ROWRECT,
               framing({0, 0, FIRST_ROW.width, FIRST_ROW.height}, assets::DIALOG_STORE_ROW_DISPTL,
                       assets::DIALOG_STORE_ROW_DISPBR))
        .setName("card");
    // The heaps grow down the list, whatever the packs hold.
    kit()
        .picture(row, assets::boosterIcon(PRODUCT_COIN + 1 + position), PICTURE, PICTURE_SCALE)
        .setName("heap");
    kit().label(row, std::to_string(pack.qty), QUANTITY, QUANTITY_STYLE);
    if (ribbon != Ribbon::None) {
        addSash(kit(), row, RibbonLook::of(kit().local, ribbon), RIBBON, CARD);
    }
    // After the ribbon, so that the ribbon runs under it.
    Button& button = addPriceButton(kit(), row, pack, pack.price, assets::UI_COLOR_DIALOG_YES);
    button.setPosition(BUTTON);
    kit().onClick(button, [this, id = pack.id] { hideWith(StoreCoinDialogBuy{id}); });
}

} // namespace lumora
