#pragma once

#include "dialogs/shop/shop_parts.hpp"

namespace lumora {

/// One offer in the list of special offers, with its origin at its top-left corner: a bundle on its plaque,
/// or coins alone in a plain frame.
class OfferRow : public Node {
public:
    static constexpr double WIDTH = 1416;

    OfferRow(const UiKit& kit, const OfferTerms& offer, Ribbon ribbon, const OfferClock& clock,
             std::function<void()> buy);

    [[nodiscard]] double rowHeight() const { return height_; }

private:
    // Each answers the y of its price button.
    double addPlain(const OfferTerms& offer, Ribbon ribbon, const OfferClock& clock);
    double addBundle(const OfferTerms& offer, const OfferClock& clock);
    void addItems(Node& body, const Product& bundle);
    Button& addPrices(const OfferTerms& offer);

    const UiKit& kit_;
    double height_ = 0;
};

} // namespace lumora
