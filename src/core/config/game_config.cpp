#include "core/config/game_config.hpp"

#include <algorithm>

namespace lumora {

const Product* GameConfig::findProduct(std::string_view localStringId) const {
    const auto found = std::ranges::find(products, localStringId, &Product::localStringId);
    return localStringId.empty() || found == products.end() ? nullptr : &*found;
}

std::vector<std::string> GameConfig::productsIDs(Os os) const {
    std::vector<std::string> ids;
    for (const Product& product : products) {
        if (std::string id = product.storeId(os); !id.empty()) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

std::optional<Offer> GameConfig::offer(OfferType type) const {
    const auto found = std::ranges::find(offers, type, &Offer::type);
    return found == offers.end() ? std::nullopt : std::optional(*found);
}

} // namespace lumora
