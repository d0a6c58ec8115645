#pragma once

#include "dialogs/shop/offer_terms.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

// What the shops have in common.

/// A price button is the standard one, drawn at half its size.
inline constexpr double PRICE_BUTTON_WIDTH = 768;
inline constexpr double PRICE_BUTTON_SCALE = 0.5;

struct RibbonLook {
    std::string text;
    Rgb tint = WHITE;

    [[nodiscard]] static RibbonLook of(const Local& local, Ribbon ribbon);
};

/// A sash turned across a row, trimmed where it meets the inside of the row's frame: it tucks under the rim,
/// and under the price button drawn after it. `row` is the row's box in the parent's space.
void addRibbon(const UiKit& kit, Node& parent, const RibbonLook& look, Point centre, const Rect& row);
/// A sash wrapped round a coin shop's card, turned across it, its ends cut along the card's top and bottom
/// edges: whole, it fits a card as tall as the sash's width across the diagonal less its own breadth, centred
/// on `centre`. `card` is the card's box in the parent's space; nothing shows beyond it.
void addSash(const UiKit& kit, Node& parent, const RibbonLook& look, Point centre, const Rect& card);
/// The red rosette, such as "–30%".
void addDiscountBadge(const UiKit& kit, Node& parent, int discount, Point centre);
/// The pink band that tells how long an offer lasts.
void addTimeBand(const UiKit& kit, Node& parent, std::string_view text, const Rect& area);
/// The band alone, for a text laid over it by its owner.
void addTimeBand(const UiKit& kit, Node& parent, const Rect& area);
/// The pulsing promise that any purchase removes the adverts.
void addNoAdsLine(const UiKit& kit, Node& parent, const Rect& area, const TextStyle& style);
/// Named "buy" and the product's id. It cannot be pressed until the platform's store has confirmed the
/// product.
Button& addPriceButton(const UiKit& kit, Node& parent, const Product& product, std::string_view caption,
                       Rgb tint, double height = UiKit::BUTTON_HEIGHT);

} // namespace lumora
