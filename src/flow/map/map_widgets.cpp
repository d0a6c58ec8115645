/*
 * Builds the fixed widgets over a map and keeps the right-hand column of up to three buttons
 * closed up. The constructor adds what both places share, then either the island's own widgets or
 * the cave button's way back, and lays out the column last. updateState() refreshes the widgets
 * first and then repeats the layout, because the layout goes by which of them are visible.
 */
#include "flow/map/map_widgets.hpp"

#include "core/offers/free_bonus.hpp"
#include "core/offers/sale_promotion.hpp"
#include "core/offers/special_offers.hpp"
#include "ui/map/cave_int.hpp"
#include "ui/map/coin_int.hpp"
#include "ui/map/day_tasks_int.hpp"
#include "ui/map/heart_int.hpp"
#include "ui/map/message_int.hpp"
#include "ui/map/offer_buttons.hpp"
#include "ui/map/promo_sprite.hpp"
#include "ui/options/button_options.hpp"

namespace lumora {
namespace {

constexpr Size PROMO_BOX{250, 250};
/// From the screen's right and bottom edges to the box's centre.
constexpr double PROMO_INSET = 175;

// Distance of the column's widgets from the screen's right edge.
constexpr double COLUMN_INSET = 150;
constexpr double COLUMN_TOP = 166;
constexpr double COLUMN_STEP = 280;

} // namespace

MapWidgets::MapWidgets(const MapServices& services, Map::Place place) : viewport_(services.kit.viewport) {
    const MapServices::Record& save = services.record;
    addPromotion(services);
    cave_ = add<CaveInt>(services.kit, save.cave, save.scores);
    add<ButtonOptions>(services.kit, save.preferences, services.backKey);
    if (place == Map::Place::Island) {
        addIslandWidgets(services.kit, save);
    } else {
        // On this path `messages_` and `dayTasks_` stay empty, so updateState() and updatePanels()
        // have to test for that.
        cave_->setMode(CaveInt::VIEWMODE_ISLAND);
    }
    updatePanels();
}

void MapWidgets::updateState() {
    if (dayTasks_) {
        dayTasks_->updateState();
    }
    cave_->updateState();
    updatePanels();
}

void MapWidgets::addPromotion(const MapServices& services) {
    auto& promo = add<PromoSprite>(services.kit.images, services.time, PROMO_BOX,
                                   services.promotion.picture(), services.promotion.open);
    // With the pivot in the middle of the box, the position below places its centre: on a screen
    // 1536 wide it stands at x 1361.
    promo.setPivot(PROMO_BOX.width / 2, PROMO_BOX.height / 2);
    promo.setPosition(viewport_.totalWidth - PROMO_INSET, viewport_.totalBottom - PROMO_INSET);
}

void MapWidgets::addIslandWidgets(const UiKit& kit, const MapServices::Record& save) {
    add<HeartInt>(kit, save.lives);
    add<CoinInt>(kit, save.coins);
    messages_ = add<MessageInt>(kit, save.inbox, save.socialLists);
    dayTasks_ = add<DayTasksInt>(kit, save.dayTasks, save.scores);

    // The captures bind to the offers themselves and not to `save`, so the function may outlive
    // the services struct, though not the player's record. Each call reads the offers as they are
    // at that moment.
    const OfferButton::Source offers = [&sale = save.salePromotion, &bonus = save.freeBonus,
                                        &special = save.specialOffers] {
        return LiveOffers{.salePromotion = sale.salePromotionEnabled(),
                          .freeBonus = bonus.freeBonusEnabled(),
                          .specialOffers = special.specialOffersEnabled()};
    };
    add<SalePromotionsInt>(kit, offers);
    add<FreeBonusInt>(kit, offers);
    add<SpecialOffersInt>(kit, offers);
}

void MapWidgets::updatePanels() {
    // With `totalTop` at 0 the slots are at 166, 446 and 726. If the day tasks are hidden, `y`
    // does not advance for them and the cave button moves up from 726 to 446.
    double y = viewport_.totalTop + COLUMN_TOP;
    for (Node* widget : std::array<Node*, 3>{messages_.get(), dayTasks_.get(), cave_.get()}) {
        if (widget != nullptr && widget->visible()) {
            widget->setPosition(viewport_.totalWidth - COLUMN_INSET, y);
            y += COLUMN_STEP;
        }
    }
}

} // namespace lumora
