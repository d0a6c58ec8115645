#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// Which of the offers exist just now.
struct LiveOffers {
    bool salePromotion = false;
    bool freeBonus = false;
    bool specialOffers = false;
};

/// One button of the column on the map's left edge. It shows only while its offer exists, the column closes
/// up over those that are missing, and the topmost pulses. It looks again at every
/// `ApplicationMainMapUpdate`.
class OfferButton : public Node {
public:
    using Source = std::function<LiveOffers()>;

protected:
    struct Placement {
        bool shown;
        /// Below the top of the screen.
        double y;
        bool pulses;
    };

    struct Kind {
        std::string_view name;
        std::string_view texture;
        double x;
        double pulseScale;
        Size touchArea;
        Placement (*place)(const LiveOffers&);
        void (*announce)(Node&);
    };

    OfferButton(const UiKit& kit, Source offers, const Kind& kind);

private:
    void update();

    const Viewport& viewport_;
    Source offers_;
    Kind kind_;
    Button& button_;
};

class SalePromotionsInt : public OfferButton {
public:
    SalePromotionsInt(const UiKit& kit, Source offers);
};

class FreeBonusInt : public OfferButton {
public:
    FreeBonusInt(const UiKit& kit, Source offers);
};

class SpecialOffersInt : public OfferButton {
public:
    SpecialOffersInt(const UiKit& kit, Source offers);
};

} // namespace lumora
