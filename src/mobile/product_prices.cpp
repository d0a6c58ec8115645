/*
 * Fetches product details from billing and keeps the last list in items_, which price and allKnown
 * read through details. Billing's success and failure reports both lead to answer, which hands the
 * result to the one callback in pending_.
 */
#include "mobile/product_prices.hpp"

#include "platform/text/currency.hpp"
#include "platform/text/numbers.hpp"

namespace lumora {
namespace {

constexpr double MICROS_PER_UNIT = 1'000'000;

} // namespace

ProductPrices::ProductPrices(Billing& billing, OutsideAnalytics& analytics, MobileStore& store,
                             const PlatformConfig& config, std::string language)
    : billing_(billing), store_(store), config_(config), language_(std::move(language)) {
    billing.itemDetailsLoaded.connect(lifetime_, [this](const auto& items) { onLoaded(items); });
    billing.itemDetailsFailed.connect(lifetime_, [this, &analytics](const std::string& reason) {
        analytics.logError("iapProductDetailsFailed", reason);
        answer(false);
    });
}

void ProductPrices::loadProductDetails(const Lifetime& owner, Callback callback) {
    // Stored before the load, which may answer at once. A newer call replaces a callback that is
    // still waiting, and the older one is then not called.
    pending_ = owner.guard(std::move(callback));
    loadProductDetails();
}

void ProductPrices::loadProductDetails(bool forceReload) {
    if (!billing_.running()) {
        answer(false);
    } else if (!forceReload && allKnown()) {
        answer(true);
    } else {
        store_.update([this](KVSaveData& data) {
            for (const auto& id : config_.iapids) {
                // emplace leaves an existing entry alone, so a product already marked as delivered
                // keeps its mark.
                data.delivered.emplace(id, false);
            }
        });
        billing_.loadItemDetails(config_.iapids);
    }
}

// The pointer leads into items_ and is valid only until the next load replaces the list.
const ItemDetails* ProductPrices::details(std::string_view productId) const {
    if (!items_) {
        return nullptr;
    }
    const auto found = std::ranges::find(*items_, productId, &ItemDetails::productId);
    return found != items_->end() ? &*found : nullptr;
}

std::optional<StorePrice> ProductPrices::price(std::string_view productId) const {
    const auto* item = details(productId);
    if (item == nullptr) {
        return std::nullopt;
    }
    // A price of 1,990,000 micros becomes 1.99.
    return StorePrice{item->priceText, static_cast<double>(item->priceMicros) / MICROS_PER_UNIT};
}

std::string ProductPrices::formatPrice(double amount) const {
    // Falls back on the plain number when no currency text can be made.
    return formatCurrency(amount, currency_, language_).value_or(formatNumber(amount));
}

bool ProductPrices::allKnown() const {
    // One id that billing does not list keeps this false, so every unforced call loads again.
    return items_ && std::ranges::all_of(config_.iapids, [this](auto& id) { return details(id) != nullptr; });
}

void ProductPrices::onLoaded(const std::vector<ItemDetails>& items) {
    items_ = items;
    // The first currency seen is kept, and later loads do not change it.
    if (currency_.empty() && !items.empty()) {
        currency_ = items.front().currency;
    }
    answer(true);
}

void ProductPrices::answer(bool loaded) {
    if (const auto callback = std::exchange(pending_, nullptr)) {
        callback(loaded);
    }
}

} // namespace lumora
