/*
 * Lays out three offer buttons as one column without the buttons knowing each other. Each subclass
 * hands the base a `Kind`: its looks, a function that turns the live offers into a placement, and
 * a function that sends its event. The base asks the source for the offers at construction and at
 * each map update, and applies the placement. As each button works out its own place from the same
 * offers, the constants below must agree with one another.
 */
#include "ui/map/offer_buttons.hpp"

#include "core/application_events.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {
namespace {

constexpr double PULSE_SECONDS = 0.3;

constexpr double SALE_Y = 700;
constexpr double FREE_BONUS_Y = 640;
constexpr double FREE_BONUS_Y_UNDER_SALE = 1064;
constexpr double SPECIAL_OFFERS_Y = 660;
constexpr double ROOM_FOR_SALE = 420;
constexpr double ROOM_FOR_FREE_BONUS = 310;

// Gives each event type a plain function with the signature of `Kind::announce`, which is a bare
// pointer and can hold no captures.
template <Event E>
void send(Node& from) {
    from.dispatch(E{});
}

} // namespace

// The source is called before this constructor ends, so it must be ready to answer by then.
OfferButton::OfferButton(const UiKit& kit, Source offers, const Kind& kind)
    : viewport_(kit.viewport),
      offers_(std::move(offers)),
      kind_(kind),
      button_(kit.pictureButton(*this, kind.name, kind.texture)) {
    addTouchArea(button_, centredOn(button_.pivot(), kind.touchArea));
    kit.onClick(button_, [this] { kind_.announce(*this); });
    on<ApplicationMainMapUpdate>([this] { update(); });
    update();
}

// The viewport is held by reference and read afresh here, so a changed screen edge takes effect at
// the next update.
void OfferButton::update() {
    const Placement placement = kind_.place(offers_());
    button_.setVisible(placement.shown);
    button_.setPosition(viewport_.totalLeft + kind_.x, viewport_.totalTop + placement.y);
    // The running pulse ends before another may start, so repeated updates do not pile up endless
    // tweens. The scale returns to 1 because the new pulse swings between its starting scale and
    // `pulseScale`.
    button_.stopTweens();
    if (placement.pulses) {
        button_.setScale(1);
        button_.tween(PULSE_SECONDS, ease::cosInOut).scale(kind_.pulseScale).forever().reverse();
    }
}

SalePromotionsInt::SalePromotionsInt(const UiKit& kit, Source offers)
    : OfferButton(kit, std::move(offers),
                  {
                      .name = "sale",
                      .texture = assets::MAP_WIDGET_SALE_PROMO,
                      .x = 148,
                      .pulseScale = 1.075,
                      .touchArea = {200, 320},
                      .place =
                          [](const LiveOffers& live) {
                              // Nothing stands above the sale, so its height is fixed and it may
                              // always pulse; `shown` alone decides whether it is seen.
                              return Placement{live.salePromotion, SALE_Y, true};
                          },
                      .announce = send<SalePromotionsShow>,
                  }) {}

FreeBonusInt::FreeBonusInt(const UiKit& kit, Source offers)
    : OfferButton(kit, std::move(offers),
                  {
                      .name = "gift",
                      .texture = assets::MAP_WIDGET_FREE_BONUS,
                      .x = 160,
                      .pulseScale = 1.05,
                      .touchArea = {200, 260},
                      .place =
                          [](const LiveOffers& live) {
                              // With a sale live the gift moves from 640 down to 1064 and leaves
                              // the pulsing to the sale.
                              return Placement{live.freeBonus,
                                               live.salePromotion ? FREE_BONUS_Y_UNDER_SALE : FREE_BONUS_Y,
                                               !live.salePromotion};
                          },
                      .announce = send<FreeBonusIntShow>,
                  }) {}

SpecialOffersInt::SpecialOffersInt(const UiKit& kit, Source offers)
    : OfferButton(kit, std::move(offers),
                  {
                      .name = "offers",
                      .texture = assets::MAP_WIDGET_SPECIAL_OFFERS,
                      .x = 160,
                      .pulseScale = 1.025,
                      .touchArea = {200, 300},
                      .place =
                          [](const LiveOffers& live) {
                              // Each live offer above adds its room: with both, y is 660 + 420 +
                              // 310 = 1390; with the gift alone it is 970. A sum of 0 means this
                              // button is the topmost, so only then does it pulse.
                              const double above = (live.salePromotion ? ROOM_FOR_SALE : 0) +
                                                   (live.freeBonus ? ROOM_FOR_FREE_BONUS : 0);
                              return Placement{live.specialOffers, SPECIAL_OFFERS_Y + above, above == 0};
                          },
                      .announce = send<SpecialOffersIntShow>,
                  }) {}

} // namespace lumora
