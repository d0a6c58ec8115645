#pragma once

#include "dialogs/shop/offer_terms.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

// What the shops have in common.

struct RibbonLook {
    std::string text;
    Rgb tint = WHITE;

    [[nodiscard]] static RibbonLook of(const Local& local, Ribbon ribbon);
};

void addRibbon(const UiKit& kit, Node& parent, const RibbonLook& look, Point centre);
/// The red rosette, such as "–30%".
void addDiscountBadge(const UiKit& kit, Node& parent, int discount, Point centre);
/// The pink band that tells how long an offer lasts.
void addTimeBand(const UiKit& kit, Node& parent, std::string_view text, const Rect& area);
/// The pulsing promise that any purchase removes the adverts.
void addNoAdsLine(const UiKit& kit, Node& parent, const Rect& area, const TextStyle& style);
/// Named "buy" and the product's id. It cannot be pressed until the platform's store has confirmed the
/// product.
Button& addPriceButton(const UiKit& kit, Node& parent, const Product& product, std::string_view caption,
                       Rgb tint, double height = UiKit::BUTTON_HEIGHT);

} // namespace lumora
