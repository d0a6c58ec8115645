/*
 * Builds one row of the special offers' list. The constructor lets `addPlain` or `addBundle` draw
 * the background, the goods, the badge and the time left, and takes from it the y of the price
 * button, which `addPrices` adds last so that it lies over the rest. Both builders also set
 * `height_`, which `rowHeight` hands to whoever stacks the rows. A bundle's plaque and goods hang
 * on a body node of their own, which moves down when a time band needs room above it.
 */
#include "dialogs/shop/offer_row.hpp"

#include "core/text/local.hpp"
#include "platform/arithmetic.hpp"
#include "ui/kit/frame_big.hpp"

namespace lumora {
namespace {

constexpr ProductId COIN_HEAP = PRODUCT_COIN + 3;
constexpr double HEAP_SCALE = 1.1;

/// The price button's right edge stands 40 inside the row's.
constexpr double BUTTON_X = OfferRow::WIDTH - 40 - PRICE_BUTTON_WIDTH * PRICE_BUTTON_SCALE / 2;

constexpr double PLAIN_HEIGHT = 240;
constexpr Point PLAIN_HEAP{136, PLAIN_HEIGHT / 2};
/// A faint plate under the heap, inside the frame's rim.
constexpr Rect PLAIN_PLATE{18, 22, 236, 196};
constexpr double PLAIN_PLATE_ALPHA = 0.175;
constexpr Rect PLAIN_QUANTITY = centredOn({350, PLAIN_HEIGHT / 2}, {200, 140});
constexpr Point PLAIN_RIBBON{780, PLAIN_HEIGHT / 2};
// Moves the ribbon left to make way for a badge: from x 780 to 630, with the badge at 916.
constexpr double RIBBON_SHIFT_FOR_BADGE = 150;
constexpr Point PLAIN_BADGE{OfferRow::WIDTH - 500, 118};

constexpr double BUNDLE_HEIGHT = 440;
constexpr double BAND_ROOM = 50;
constexpr double BAND_SCALE = 0.75;
// In the row's space, not the body's: 1017 wide from x 30, and rising 10 above the row's top.
constexpr Rect BAND{30, -10, (OfferRow::WIDTH - 60) * BAND_SCALE, 124};
constexpr Rect TITLE{170, 20, OfferRow::WIDTH - 660, 100};
/// On a band the title has room to either side.
constexpr Rect BAND_TITLE{TITLE.x - 116, TITLE.y - 10, TITLE.width + 156, TITLE.height};
constexpr TextStyle TITLE_STYLE{.size = 80, .colour = assets::UI_COLOR_MAGENTALIGHT, .wrap = false};
constexpr Point BUNDLE_BADGE{BUTTON_X, 120};
/// High enough that the heap clears its quantity.
constexpr double ITEMS_Y = 192;
constexpr double EXTRA_SCALE = 0.45;
constexpr double MAIN_ITEM_DROP = 6;
constexpr double QUANTITIES_Y = BUNDLE_HEIGHT - 75;
constexpr Size QUANTITY{200, 110};

constexpr double BUTTON_HEIGHT = 380;
constexpr double BUTTON_DROP_FOR_DISCOUNT = 40;
// On the button's face, which is drawn at half size: each length there is twice the row's.
constexpr double FACE = 1 / PRICE_BUTTON_SCALE;
// The centre is (384, 190), so a reduced offer has its old price centred at y 130 and its new one
// at 250, 60 to either side.
constexpr Point FACE_CENTRE{PRICE_BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2};
constexpr Rect SOLE_PRICE = centredOn(FACE_CENTRE - Point{0, 18}, {620, 190});
constexpr Rect NEW_PRICE = centredOn(FACE_CENTRE + Point{0, 30 * FACE}, {620, 230});
constexpr double NEW_PRICE_SIZE = 80 * FACE;
constexpr Point OLD_PRICE = FACE_CENTRE - Point{0, 30 * FACE};
constexpr TextStyle OLD_PRICE_STYLE{.size = 70 * FACE, .colour = assets::UI_COLOR_TEXT_BLACK, .wrap = false};
constexpr double OLD_PRICE_ALPHA = 0.65;
constexpr Size STRIKE{50 * FACE, 10 * FACE};
constexpr double STRIKE_ALPHA = 0.95;

struct ItemsLayout {
    double first;
    double step;
    double scale;
    double mainFontSize;
    double extraFontSize;
    double lift = 0;
};

// Places the coins and their bonuses evenly round x 550: two stand at 385 and 715, three at 286,
// 550 and 814, five from 220 to 880 in steps of 165. The count must be at least 2, since the
// default divides by `count - 1`; `addBundle` keeps to this, as it runs for offers that have a
// bonus.
ItemsLayout itemsLayout(std::size_t count) {
    constexpr double SPAN = 660;
    switch (count) {
    case 2: return {385, 330, 1.15, 100, 100, 6};
    case 3: return {286, 264, 1.1, 100, 80};
    case 4: return {550 - 1.5 * SPAN / 3.25, SPAN / 3.25, 1, 100, 80};
    default: return {220, SPAN / static_cast<double>(count - 1), 1, 90, 70};
    }
}

// Unites the boxes of the glyphs and takes the middle of the result, in the text's own space.
// Without glyphs there is no box to start from, so half the field's height serves instead.
double figuresMiddle(const TextField& text) {
    const auto& glyphs = text.layout().glyphs;
    if (glyphs.empty()) {
        return text.height() / 2;
    }
    Rect ink = glyphs.front().area;
    for (const auto& placed : glyphs) {
        ink = ink.united(placed.area);
    }
    return ink.centre().y;
}

void addOldPrice(const UiKit& kit, Node& face, std::string_view price) {
    TextField& text = kit.label(face, price, centredOn(OLD_PRICE, NEW_PRICE.size()), OLD_PRICE_STYLE);
    text.setAlpha(OLD_PRICE_ALPHA);
    Image& strike = kit.images.uiImage(face, assets::HLINE);
    // The length follows the text as laid out, not the field's box, so a short price gets a short
    // line; the extra 100 is shared between both ends.
    strike.setSize(text.textBounds().width + STRIKE.width, STRIKE.height);
    // With the pivot in the middle, the position set below is that of the line's centre.
    strike.centrePivot();
    // Through the middle of the figures, which do not stand at the middle of their line.
    strike.setPosition({OLD_PRICE.x, text.y() + figuresMiddle(text)});
    strike.setTint(assets::UI_COLOR_TEXT_BLACK);
    strike.setAlpha(STRIKE_ALPHA);
}

} // namespace

OfferRow::OfferRow(const UiKit& kit, const OfferTerms& offer, Ribbon ribbon, const OfferClock& clock,
                   std::function<void()> buy)
    : kit_(kit) {
    const double buttonY = offer.isBundle() ? addBundle(offer, clock) : addPlain(offer, ribbon, clock);
    Button& button = addPrices(offer);
    button.setPosition(BUTTON_X, buttonY);
    kit.onClick(button, std::move(buy));
}

double OfferRow::addPlain(const OfferTerms& offer, Ribbon ribbon, const OfferClock& clock) {
    height_ = PLAIN_HEIGHT;
    add<FrameBig>(kit_, Size{WIDTH, PLAIN_HEIGHT}, false);
    kit_.panel(*this, assets::DIALOG_PRODUCTS_BACK, assets::DIALOG_PRODUCTS_BACK_RECT, PLAIN_PLATE)
        .setAlpha(PLAIN_PLATE_ALPHA);
    kit_.picture(*this, assets::boosterIcon(COIN_HEAP), PLAIN_HEAP, HEAP_SCALE);
    kit_.label(*this, std::to_string(offer.product.qty), PLAIN_QUANTITY,
               {.size = 100, .colour = assets::UI_COLOR_TEXT_INK});
    if (offer.discount != 0) {
        addDiscountBadge(kit_, *this, offer.discount, PLAIN_BADGE);
    }
    if (ribbon != Ribbon::None) {
        // The time left takes the place of the ribbon's own wording, which stays if that time
        // comes back empty. The tint depends on the kind of offer alone, so it changes in either
        // case.
        RibbonLook look = RibbonLook::of(kit_.local, ribbon);
        if (std::string left = timeLeftText(clock, offer.left, Wording::Short); !left.empty()) {
            look.text = std::move(left);
        }
        if (offer.runsOut()) {
            look.tint = assets::UI_COLOR_DISCOUNT_TITLEBACK;
        }
        addRibbon(kit_, *this, look,
                  PLAIN_RIBBON - Point{offer.discount != 0 ? RIBBON_SHIFT_FOR_BADGE : 0, 0},
                  {0, 0, WIDTH, PLAIN_HEIGHT});
    }
    // A little below the middle: 124 in a row of 240.
    return PLAIN_HEIGHT / 2 + 4;
}

double OfferRow::addBundle(const OfferTerms& offer, const OfferClock& clock) {
    const std::string title = offer.product.shownTitle.in(kit_.local.language());
    Node& body = add();
    // An offer that runs out has its body 50 lower, which makes the row 490 high instead of 440.
    // Whatever is added to `body` moves along; the band and its text are added to the row itself
    // and stay at the top.
    body.setY(offer.runsOut() ? BAND_ROOM : 0);
    height_ = body.y() + BUNDLE_HEIGHT;
    kit_.panel(body, assets::DIALOG_PRODUCTS_BACK, assets::DIALOG_PRODUCTS_BACK_RECT,
               framing({0, 0, WIDTH, BUNDLE_HEIGHT}, assets::DIALOG_PRODUCTS_BACK_DISPTL,
                       assets::DIALOG_PRODUCTS_BACK_DISPBR));
    addItems(body, offer.product);
    if (offer.runsOut()) {
        const std::string left = timeLeftText(clock, offer.left, Wording::Full);
        // Added after the body, so that the band lies over the plaque's upper edge.
        addTimeBand(kit_, *this, BAND);
        // While there is time left, it is shown instead of the title; once the text is empty, the
        // title fills the band.
        kit_.label(*this, left.empty() ? title : left, BAND_TITLE, TITLE_STYLE);
    } else {
        kit_.label(*this, title, TITLE, TITLE_STYLE);
    }
    if (offer.discount > 0) {
        addDiscountBadge(kit_, body, offer.discount, BUNDLE_BADGE);
    }
    // The offer's own discount lowers the button, also on the sale's row, whose badge shows the sale's.
    return body.y() + BUNDLE_HEIGHT / 2 + (offer.product.discount > 0 ? BUTTON_DROP_FOR_DISCOUNT : 0);
}

void OfferRow::addItems(Node& body, const Product& bundle) {
    // The coins go in front, since the loop below treats index 0 as the main item, with its own
    // scale, drop and font size.
    std::vector<ProductAmount> items{{COIN_HEAP, bundle.qty}};
    items.insert(items.end(), bundle.bonus.begin(), bundle.bonus.end());
    const ItemsLayout layout = itemsLayout(items.size());
    // Pictures and texts apart, so that each kind draws in one batch.
    Node& icons = body.add();
    Node& quantities = body.add();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const bool main = index == 0;
        const double x = nearest(layout.first + layout.step * static_cast<double>(index));
        // The scales multiply: beside a single bonus the heap is drawn at 1.15 * 1.1 = 1.265, and
        // the bonus at 1.15 * 0.45, about 0.52.
        kit_.picture(icons, assets::boosterIcon(items[index].id),
                     {x, ITEMS_Y - layout.lift + (main ? MAIN_ITEM_DROP : 0)},
                     layout.scale * (main ? HEAP_SCALE : EXTRA_SCALE));
        kit_.label(quantities, std::to_string(items[index].qty), centredOn({x, QUANTITIES_Y}, QUANTITY),
                   {.size = main ? layout.mainFontSize : layout.extraFontSize, .vAlign = VAlign::Top});
    }
}

Button& OfferRow::addPrices(const OfferTerms& offer) {
    // The caption is left empty because the prices are laid on the face as labels of their own.
    Button& button = addPriceButton(
        kit_, *this, offer.product, "",
        offer.isBundle() ? assets::UI_COLOR_DIALOG_YES : assets::UI_COLOR_DIALOG_NO, BUTTON_HEIGHT);
    // The old price decides the layout, not the discount: with one, the new price moves down to
    // make room for it; without, the price stands alone near the middle.
    const bool reduced = !offer.oldPrice.empty();
    if (reduced) {
        addOldPrice(kit_, button.face(), offer.oldPrice);
    }
    kit_.label(button.face(), offer.price, reduced ? NEW_PRICE : SOLE_PRICE,
               {.size = NEW_PRICE_SIZE, .wrap = false});
    return button;
}

} // namespace lumora
