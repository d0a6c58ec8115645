#include "standins/device/owned_items.hpp"

#include "platform/json_fields.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

constexpr const char* STORE_NAME = "TestBilling";

} // namespace

OwnedItems::OwnedItems(Storage& storage, const WallClock& clock) : storage_(storage), clock_(clock) {
    const Json books = parseJson(storage.read(STORE_NAME).value_or("{}"));
    if (!books.is_object()) {
        storage.setAside(STORE_NAME);
    }
    orders_ = field<std::int64_t>(books, "orders").value_or(0);
    for (const Json& item : member(books, "owned")) {
        items_.push_back({textField(item, "productId"), textField(item, "orderId")});
    }
}

std::optional<Purchase> OwnedItems::add(const std::string& productId) {
    // The count alone would repeat if the books were lost, and the time alone if the clock were set back.
    const Purchase purchase{productId, fmt::format("TEST.{}.{}", clock_.now(), ++orders_)};
    auto items = items_;
    items.push_back(purchase);
    return replace(std::move(items)) ? std::optional(purchase) : std::nullopt;
}

bool OwnedItems::remove(const std::string& orderId) {
    auto items = items_;
    const auto removed = std::erase_if(items, [&](const Purchase& item) { return item.orderId == orderId; });
    return removed > 0 && replace(std::move(items));
}

bool OwnedItems::replace(std::vector<Purchase> items) {
    Json books = {{"orders", orders_}, {"owned", Json::array()}};
    for (const auto& item : items) {
        books["owned"].push_back({{"productId", item.productId}, {"orderId", item.orderId}});
    }
    const bool saved = storage_.flush(STORE_NAME, jsonText(books), Durability::Synced).ok;
    if (saved) {
        items_ = std::move(items);
    }
    return saved;
}

} // namespace lumora
