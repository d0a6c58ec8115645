/*
 * Acts as a store that sells from a catalogue and charges nothing. Each kind of request has its
 * own Responder, which runs the success or the failure callback, and results come back as signals.
 * A purchase passes from purchase to confirm, which asks the player, and on to pay, which records
 * the item in `owned_` before reporting it. Consuming an item takes it out of `owned_` again.
 */
#include "standins/device/test_billing.hpp"

#include "platform/text/currency.hpp"
#include "standins/device/stand_in_texts.hpp"

#include <fmt/core.h>

#include <cmath>

namespace lumora {
namespace {

constexpr const char* CURRENCY = "USD";
constexpr const char* OUT_OF_ORDER = "the test store is out of order";
constexpr double MICROS_PER_DOLLAR = 1'000'000;

} // namespace

TestBilling::TestBilling(Catalogue catalogue, OwnedItems owned, NativeDialogs& dialogs, Scheduler& scheduler,
                         std::string language)
    : starting(scheduler),
      listingDetails(scheduler),
      listingInventory(scheduler),
      purchasing(scheduler),
      reporting(scheduler),
      consuming(scheduler),
      catalogue_(std::move(catalogue)),
      owned_(std::move(owned)),
      dialogs_(dialogs),
      language_(std::move(language)) {}

void TestBilling::start(const std::string& /*publicKey*/) {
    starting.answer(
        [this] {
            // Set before the signal, so that listeners already find the store running.
            running_ = true;
            started.emit();
        },
        [this] { startFailed.emit(OUT_OF_ORDER); });
}

void TestBilling::loadItemDetails(const std::vector<std::string>& productIds) {
    std::vector<ItemDetails> items;
    // Ids that are not in the catalogue are skipped, so the list may be shorter than the request,
    // or empty. The details are gathered now and copied into the callback, which does not depend
    // on the caller's vector.
    for (const auto& id : productIds) {
        if (auto item = describe(id)) {
            items.push_back(std::move(*item));
        }
    }
    listingDetails.answer([this, items] { itemDetailsLoaded.emit(items); },
                          [this] { itemDetailsFailed.emit(OUT_OF_ORDER); });
}

void TestBilling::loadInventory() {
    // Read when the answer is given, not when it is asked for, so purchases made in between are
    // included.
    listingInventory.answer([this] { inventoryLoaded.emit(std::vector(owned())); },
                            [this] { inventoryFailed.emit(OUT_OF_ORDER); });
}

void TestBilling::purchase(const std::string& productId) {
    purchasing.answer([=, this] { confirm(productId); },
                      [=, this] {
                          purchaseFailed.emit({productId, PurchaseFailure::STORE_ERROR, OUT_OF_ORDER});
                      });
}

void TestBilling::confirm(const std::string& productId) {
    // The catalogue is asked afresh, so an item that is not in it fails here, before the player
    // sees a dialog.
    const auto item = describe(productId);
    if (!item) {
        purchaseFailed.emit({productId, PurchaseFailure::ITEM_UNAVAILABLE, "the item is not on sale"});
        return;
    }
    const auto& texts = StandInTexts::in(language_);
    const auto offer = fmt::format("{}: {}\n\n{}", item->title, item->priceText, texts.noMoneyCharged);
    dialogs_.ask(lifetime_, {texts.testPurchase, offer, texts.buy, texts.cancel}, [=, this](bool agreed) {
        if (agreed) {
            pay(productId);
        } else {
            purchaseFailed.emit({productId, PurchaseFailure::CANCELLED, "the player cancelled"});
        }
    });
}

void TestBilling::pay(const std::string& productId) {
    // Checked after the player has agreed, so an item that came to be owned while the dialog was
    // up is refused as well.
    if (std::ranges::find(owned(), productId, &Purchase::productId) != owned().end()) {
        purchaseFailed.emit({productId, PurchaseFailure::ALREADY_OWNED, "the item is owned already"});
    } else if (const auto purchase = owned_.add(productId)) {
        // The item is owned by now. If reporting fails, no signal is emitted, but the purchase
        // still turns up in loadInventory.
        reporting.answer([=, this] { purchased.emit(*purchase); }, [] {});
    } else {
        purchaseFailed.emit({productId, PurchaseFailure::STORE_ERROR, "the order could not be saved"});
    }
}

void TestBilling::consume(const Purchase& purchase) {
    consuming.answer(
        [=, this] {
            // Removed only when the answer succeeds, so a failed request leaves the item owned.
            if (owned_.remove(purchase.orderId)) {
                consumed.emit(purchase);
            } else {
                consumeFailed.emit("the item could not be consumed");
            }
        },
        [this] { consumeFailed.emit(OUT_OF_ORDER); });
}

std::optional<ItemDetails> TestBilling::describe(const std::string& productId) const {
    // Kept in a local, because the iterator found below points into it.
    const auto products = catalogue_();
    const auto product = std::ranges::find(products, productId, &TestProduct::id);
    if (product == products.end()) {
        return std::nullopt;
    }
    // The price is rounded because the floating-point product may fall just short of a whole
    // number, and cutting it off would lose a micro: 1.99 gives 1990000. The language affects how
    // the price is written, not its currency.
    return ItemDetails{.productId = productId,
                       .title = product->title,
                       .description = product->title,
                       .priceText = formatCurrency(product->dollars, CURRENCY, language_).value_or(""),
                       .priceMicros = std::llround(product->dollars * MICROS_PER_DOLLAR),
                       .currency = CURRENCY};
}

} // namespace lumora
