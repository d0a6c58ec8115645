/*
 * Draws the pieces that the shops share: ribbons and sashes, discount badges, time bands, the line
 * about adverts and the price button. Each function adds its nodes to a parent chosen by the
 * caller and keeps nothing itself, so what lies over what depends on the order of the calls.
 * Positions and areas are in that parent's space.
 */
#include "dialogs/shop/shop_parts.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "ui/kit/product_icon_line.hpp"

namespace lumora {
namespace {

constexpr double RIBBON_WIDTH = 386;
constexpr double RIBBON_TILT = radians(-45);
// The inside of a row frame's gilded rim, from the row's box.
constexpr Point RIM_TOP_LEFT{10, 12};
constexpr Point RIM_BOTTOM_RIGHT{10, 11};

constexpr double BADGE_SCALE = 0.7;
constexpr Size BADGE_TEXT{112, 70};

constexpr double BAND_SCALE = 0.75;
constexpr Point BAND_MARGIN{50, 8};

constexpr double PULSE_SCALE = 0.95;
constexpr double PULSE_SECONDS = 0.4;

} // namespace

RibbonLook RibbonLook::of(const Local& local, Ribbon ribbon) {
    // The enum's value picks both the text and the tint, so the two tables must follow the order
    // of `Ribbon` and reach as far as `Special`, index 5.
    const auto index = static_cast<std::size_t>(ribbon);
    return {local.text(strings::DIALOG_STORE_ICONTEXTS[index]), assets::UI_COLOR_STOREICONS[index]};
}

void addRibbon(const UiKit& kit, Node& parent, const RibbonLook& look, Point centre, const Rect& row) {
    Node& trim = parent.add();
    trim.setName("ribbon");
    trim.setTouchable(false);
    // The clip sits on an upright node round the tilted ribbon, so the ends are cut along the
    // frame and not across the ribbon. For a row of 1416 by 240 it leaves 1396 by 217, starting at
    // (10, 12).
    trim.setClip(Rect{row.x + RIM_TOP_LEFT.x, row.y + RIM_TOP_LEFT.y,
                      row.width - RIM_TOP_LEFT.x - RIM_BOTTOM_RIGHT.x,
                      row.height - RIM_TOP_LEFT.y - RIM_BOTTOM_RIGHT.y});
    auto& ribbon = trim.add<ProductIconLine>(kit, look.text, look.tint, RIBBON_WIDTH);
    ribbon.setPosition(centre);
    ribbon.setRotation(RIBBON_TILT);
}

void addSash(const UiKit& kit, Node& parent, const RibbonLook& look, Point centre, const Rect& card) {
    Node& trim = parent.add();
    trim.setName("ribbon");
    trim.setTouchable(false);
    // Cut at the card's own box, with no allowance for a rim as in `addRibbon`.
    trim.setClip(card);
    auto& sash =
        trim.add<ProductIconLine>(kit, look.text, look.tint, RIBBON_WIDTH, ProductIconLine::Plate::Sash);
    sash.setPosition(centre);
    sash.setRotation(RIBBON_TILT);
}

void addDiscountBadge(const UiKit& kit, Node& parent, int discount, Point centre) {
    Node& badge = parent.add("badge");
    badge.setTouchable(false);
    Image& rosette = kit.picture(badge, assets::DISCOUNT_BACK, centre, BADGE_SCALE);
    rosette.setTint(assets::UI_COLOR_DISCOUNT);
    // The upper corners get a colour of their own over the tint, so the rosette shades from top to
    // bottom.
    rosette.setCornerColour(Quad::TOP_LEFT, assets::UI_COLOR_DISCOUNT_LIGHT);
    rosette.setCornerColour(Quad::TOP_RIGHT, assets::UI_COLOR_DISCOUNT_LIGHT);
    // The sign is added here, so the discount is passed as a positive number: 30 gives "–30%".
    kit.label(badge, "–" + std::to_string(discount) + "%", centredOn(centre, BADGE_TEXT),
              {.size = 80, .wrap = false});
}

void addTimeBand(const UiKit& kit, Node& parent, const Rect& area) {
    // The panel is made larger by the same factor that then shrinks it, so it still fills `area`
    // while its borders are drawn at three quarters: 1012 by 132 is built as about 1349 by 176.
    NineSlice& band = kit.panel(parent, assets::DIALOG_PRODUCTS_AMOUNT, assets::DIALOG_PRODUCTS_AMOUNTRECT,
                                {area.x, area.y, area.width / BAND_SCALE, area.height / BAND_SCALE});
    band.setScale(BAND_SCALE);
    band.setTint(assets::UI_COLOR_DISCOUNT_TITLEBACK);
}

void addTimeBand(const UiKit& kit, Node& parent, std::string_view text, const Rect& area) {
    addTimeBand(kit, parent, area);
    // Drawn after the band, and inset by 50 at either side. The 8 taken off the bottom raises the
    // middle of the text by 4.
    kit.label(parent, text,
              {area.x + BAND_MARGIN.x, area.y, area.width - 2 * BAND_MARGIN.x, area.height - BAND_MARGIN.y},
              {.size = 80, .colour = assets::UI_COLOR_MAGENTALIGHT, .wrap = false});
}

void addNoAdsLine(const UiKit& kit, Node& parent, const Rect& area, const TextStyle& style) {
    TextField& line = kit.label(parent, kit.local.text(strings::ANY_PURCHASE_REMOVES_ADS), area, style);
    // The pivot moves to the middle so that the line pulses in place. From then on its position
    // means its centre, which is why it is set anew from the area's centre.
    line.centrePivot();
    line.setPosition(area.centre());
    line.tween(PULSE_SECONDS, ease::inOut).scale(PULSE_SCALE).forever().reverse();
}

Button& addPriceButton(const UiKit& kit, Node& parent, const Product& product, std::string_view caption,
                       Rgb tint, double height) {
    Button& button = kit.textButton(parent, "buy" + std::to_string(product.id.value()), caption,
                                    PRICE_BUTTON_WIDTH, tint, assets::UI_FONT_BUTTONSIZE + 16, height);
    // Width and height are given before scaling: a height of 380 takes up 190 in the parent.
    button.setScale(PRICE_BUTTON_SCALE);
    button.setEnabled(product.valid);
    return button;
}

} // namespace lumora
