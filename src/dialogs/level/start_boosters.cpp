/*
 * Fills four fixed places with booster buttons, and with locked pictures where nothing is offered.
 * Whether a booster is chosen is kept nowhere but in the visibility of its tick: taps and
 * purchases change it, and chosen() reads it back. The stock itself is only read here, and shown
 * anew after each store update.
 */
#include "dialogs/level/start_boosters.hpp"

#include "core/application_events.hpp"
#include "core/record/boosters.hpp"
#include "resources/animation/anim_manager.hpp"
#include "services/store/purchase_location.hpp"
#include "ui/boosters/booster_button.hpp"

namespace lumora {
namespace {

constexpr std::array<Point, 4> PLACES{{{-105, -95}, {105, -95}, {-105, 95}, {105, 95}}};
constexpr double SLOT_SCALE = 0.74;
constexpr double EMPTY_ALPHA = 0.15;
constexpr Point TICK_OFFSET{-76, -70};
constexpr double TICK_SCALE = 0.8;

} // namespace

// Offers beyond the fourth are ignored. `stock` is kept by reference and must outlive this node.
StartBoosters::StartBoosters(const UiKit& kit, const Boosters& stock, const std::vector<ProductId>& offered)
    : kit_(kit), stock_(stock) {
    for (std::size_t index = 0; index < PLACES.size(); ++index) {
        Node& place = add();
        place.setPosition(PLACES[index]);
        place.setScale(SLOT_SCALE);
        if (index < offered.size()) {
            addSlot(place, offered[index]);
        } else {
            kit.picture(place, assets::BOOSTER_BUTTON, {0, 12}).setAlpha(EMPTY_ALPHA);
            // The faint slot alone looked like a button that failed to load.
            kit.picture(place, assets::BOOSTER_SLOT_LOCKED, {0, 8}).setName("locked");
        }
    }
    showStock();

    on<ApplicationStoreUpdated>([this] { showStock(); });
    on<ApplicationUpdateStartBooster>([this](const ApplicationUpdateStartBooster& bought) {
        for (const Slot& slot : slots_) {
            // Sets the tick of the bought booster and leaves the others as they are. A booster
            // that was already ticked stays so, which a plain toggle would undo.
            slot.tick.setVisible(slot.tick.visible() || slot.button.booster() == bought.boosterID);
        }
    });
}

// Empty when nothing is ticked. The order is that of `offered`, whatever the order of the taps.
std::vector<ProductId> StartBoosters::chosen() const {
    std::vector<ProductId> boosters;
    for (const Slot& slot : slots_) {
        if (slot.tick.visible()) {
            boosters.push_back(slot.button.booster());
        }
    }
    return boosters;
}

void StartBoosters::addSlot(Node& place, ProductId booster) {
    auto& button = place.add<BoosterButton>(kit_, booster);
    // Before a level, the boosters bounce more than they do in the bar beside the board.
    AnimManager::createButtonAnimation(button, 1);
    // Hung on the button's face and measured from its pivot, with the tick starting hidden.
    Image& tick =
        kit_.picture(button.face(), assets::BOOSTERS_YES_PUSH, button.pivot() + TICK_OFFSET, TICK_SCALE);
    tick.setVisible(false);
    slots_.push_back({button, tick});
    // The slot is captured by value. It is just two references, and a reference to the vector's
    // element would dangle once a later push_back moves the elements.
    kit_.onClick(button, [this, slot = slots_.back()] { tapped(slot); });
}

// With stock left, a tap turns the choice on or off. Without it, the tap asks for the purchase
// dialog, and the tick waits for the event that reports the purchase.
void StartBoosters::tapped(const Slot& slot) {
    const ProductId booster = slot.button.booster();
    if (stock_.getBustersField(booster) > 0) {
        slot.tick.setVisible(!slot.tick.visible());
    } else {
        dispatch(ApplicationBuyDialogShow{booster, std::string(PURCHASE_LOCATION_START)});
    }
}

void StartBoosters::showStock() {
    for (const Slot& slot : slots_) {
        slot.button.showStock(stock_.getBustersField(slot.button.booster()));
    }
}

} // namespace lumora
