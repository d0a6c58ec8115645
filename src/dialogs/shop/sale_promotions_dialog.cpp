/*
 * Presents one reduced offer with its regular price, today's price and two buttons. The public
 * `show` picks the offer and turns it into `OfferTerms`; the private one lays out the page from
 * top to bottom, each part starting where the one before it ends, and opens the dialog once the
 * total height is known. `mode_` records which kind of offer is on the screen, and goes out with
 * the events for buying and closing.
 */
#include "dialogs/shop/sale_promotions_dialog.hpp"

#include "core/text/local.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "dialogs/shop/shop_parts.hpp"

namespace lumora {
namespace {

constexpr double CENTRE_X = DialogPage::CENTRE_X;
/// Clear of the coin counter.
constexpr double DROP = 120;
constexpr double MESSAGE_TOP = 480;
constexpr Size MESSAGE{1000, 320};
constexpr double GAP_AFTER_MESSAGE = 40;
constexpr Size BAND{1012, 132};
constexpr double BAND_ROOM = 90;
constexpr double BUTTONS_BELOW_MESSAGE = 120;
constexpr double BUTTONS_ABOVE_FOOT = 460;

/// A single product stands between its prices; a bundle has them in a line under it.
constexpr Point SINGLE_PRODUCT{CENTRE_X, 220};
constexpr double SINGLE_PRODUCT_SCALE = 0.86;
constexpr double PRICES_BESIDE_SPREAD = 430;
constexpr double PRICES_BESIDE_Y = 195;
constexpr Point BADGE_BESIDE{856, 30};
constexpr Size HEADER_BESIDE{280, 200};
constexpr Size HEADER_UNDER{400, 90};
constexpr double PRICES_UNDER_SPREAD = 270;
constexpr double SPREAD_FOR_BADGE = 50;
constexpr double PRICES_UNDER_Y = 560;
constexpr double PRICES_UNDER_ROOM = 202;

constexpr double PULSE_SECONDS = 0.3;
constexpr double PULSE_SCALE = 1.085;

// Builds a header and a price round the block's origin, the header's box ending 10 above it and
// the price's box reaching from 20 above to 110 below. The caller's position is thus that of the
// line between them, and scaling the block grows it from there.
Node& addPriceBlock(const UiKit& kit, Node& parent, std::string_view headerId, std::string_view price,
                    Rgb colour, Size header, HAlign align) {
    const double width = header.width;
    Node& block = parent.add();
    kit.label(block, kit.local.text(headerId), {-width / 2, -10 - header.height, width, header.height},
              {.size = 70, .colour = colour, .hAlign = align, .vAlign = VAlign::Bottom, .lineSpacing = -20});
    kit.label(block, price, {-width / 2, -20, width, 130},
              {.size = 120, .colour = colour, .hAlign = align, .wrap = false});
    return block;
}

// Puts today's price on the left and the regular one on the right, equally far from the centre:
// 430 for a single product, 270 for a bundle, and 320 for a bundle with a badge, which stands
// between the two.
void addPrices(const UiKit& kit, Node& page, const OfferTerms& offer, double y) {
    const bool badge = offer.discount > 0;
    const double spread =
        offer.isBundle() ? PRICES_UNDER_SPREAD + (badge ? SPREAD_FOR_BADGE : 0) : PRICES_BESIDE_SPREAD;
    const Size header = offer.isBundle() ? HEADER_UNDER : HEADER_BESIDE;
    // Beside the picture, the badge stands over the inner end of the regular price's header: each block keeps
    // to its outer side, so that a header of two lines, as in Russian, clears the badge.
    const bool beside = !offer.isBundle();
    addPriceBlock(kit, page, strings::SALE_PROMOTIONS_HEADER_REGULAR, offer.oldPrice,
                  assets::UI_COLOR_TEXT_INK, header, beside ? HAlign::Right : HAlign::Centre)
        .setPosition(CENTRE_X + spread, y);
    Node& today = addPriceBlock(kit, page, strings::SALE_PROMOTIONS_HEADER_TODAY, offer.price,
                                assets::UI_COLOR_REDMAGENTA, header, beside ? HAlign::Left : HAlign::Centre);
    today.setPosition(CENTRE_X - spread, y);
    // The whole block swells to 1.085 and back without end, header and price together.
    today.tween(PULSE_SECONDS, ease::cosInOut).scale(PULSE_SCALE).forever().reverse();
    if (badge) {
        addDiscountBadge(kit, page, offer.discount, offer.isBundle() ? Point{CENTRE_X, y} : BADGE_BESIDE);
    }
}

} // namespace

bool SalePromotionsDialog::show(const StoreDialogData& data) {
    // A special offer goes first, and the sale is then not looked at.
    if (data.specialOfferData) {
        show(limitedTerms(*data.specialOfferData, offerClock_), OfferMode::SpecialOffer);
        return true;
    }
    if (!data.saleData) {
        return false;
    }
    // The sale names its product by id alone, so quantity and bonuses come from the catalogue. A
    // product that is no longer there counts as an expired offer.
    const auto product = std::ranges::find(data.productsData, data.saleData->productLocalId, &Product::id);
    if (product == data.productsData.end()) {
        return false;
    }
    show(saleTerms(*data.saleData, *product, clock_.now()), OfferMode::SalePromotion);
    return true;
}

void SalePromotionsDialog::show(const OfferTerms& offer, OfferMode mode) {
    // Both the buy button's handler and `beforeHide` read this later, when `mode` itself is gone.
    mode_ = mode;
    const Product& product = offer.product;
    DialogPage& page = newPage();
    // Ids above `PRODUCT_COIN`, such as `PRODUCT_COIN + 3`, are pictured as `PRODUCT_COIN`; lower
    // ones keep their own picture. The button below still sends the real id.
    const ProductId pictured = std::min(product.id, PRODUCT_COIN);
    double extra = 0;
    if (offer.isBundle()) {
        // `extra` is the height that the bundle's goods need beyond the usual; prices and message
        // both move down by it.
        extra = page.addProduct({pictured, product.qty}, product.bonus);
    } else {
        page.addPrize(pictured, std::to_string(product.qty), SINGLE_PRODUCT, SINGLE_PRODUCT_SCALE);
    }
    addPrices(kit(), page, offer, offer.isBundle() ? PRICES_UNDER_Y + extra : PRICES_BESIDE_Y);

    // A bundle's message also has to clear the prices under the goods: it starts at 682 plus
    // `extra`, against 480 for a single product.
    const double messageTop = MESSAGE_TOP + (offer.isBundle() ? extra + PRICES_UNDER_ROOM : 0);
    const double buttonsY = addMessage(page, offer, messageTop) + BUTTONS_BELOW_MESSAGE;
    page.addButton("no", strings::SALE_PROMOTIONS_BUTTON_NO, {DialogPage::LEFT_BUTTON_X, buttonsY},
                   REFUSE_BUTTON, [this] { hide(); });
    // The id is copied into the handler, since `offer` may be a temporary that ends with this
    // call, long before the press.
    page.addButton("buy", strings::SALE_PROMOTIONS_BUTTON_BUY, {DialogPage::RIGHT_BUTTON_X, buttonsY},
                   AGREE_BUTTON, [this, id = product.id] {
                       hideWith(SalePromotionsDialogBuy{id, mode_});
                   });

    const auto title =
        mode == OfferMode::SpecialOffer ? strings::SPECIAL_OFFER_TITLE : strings::SALE_PROMOTIONS_TITLE;
    // Opened last, because the frame's height follows from the buttons. A single product without
    // message or band has its buttons at 480 + 120 = 600, and so a frame 1060 high.
    ModalDialog::show({text(title), {DIALOG_WIDTH, buttonsY + BUTTONS_ABOVE_FOOT}, DROP});
    dispatch(SalePromotionsDialogShow{mode});
}

double SalePromotionsDialog::addMessage(DialogPage& page, const OfferTerms& offer, double top) {
    // Without a message of its own, the time left takes the message's place.
    const bool worded = !offer.message.empty();
    // An offer with words of its own shows them under a band with the time left; one without shows
    // the time left in the long wording, and no band.
    const std::string message = worded ? offer.message : timeLeftText(offerClock_, offer.left, Wording::Long);
    const std::string band = worded ? timeLeftText(offerClock_, offer.left, Wording::Full) : "";
    // With no words and no time left nothing is drawn, and the buttons move up into the space.
    if (message.empty()) {
        return top;
    }
    // A band takes 90 above the message; without one the message starts at `top` itself.
    const Rect area = DialogPage::across(top + (band.empty() ? 0 : BAND_ROOM), MESSAGE);
    page.addText(message, area).setTextSize(100);
    if (!band.empty()) {
        addTimeBand(kit(), page, band, DialogPage::across(top - 10, BAND));
    }
    return area.bottom() + GAP_AFTER_MESSAGE;
}

} // namespace lumora
