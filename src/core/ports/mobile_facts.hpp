#pragma once

#include "core/text/translated_text.hpp"
#include "platform/clock.hpp"

#include <optional>
#include <string>

namespace lumora {

/// The sale that is running, as the operators announced it.
struct SaleOffer {
    /// The discounted pack's id in the store.
    std::string product;
    /// In percent.
    int discount = 0;
    TranslatedText text;
    /// In dollars, for when the store has no prices; empty when not given.
    std::string oldprice;
    std::string newprice;
    /// Absent for a sale that is timed from the installation, and for a date that cannot be read.
    std::optional<Instant> start;
    std::optional<Instant> end;
};

/// What the platform's store asks for a product.
struct StorePrice {
    std::string formatted;
    /// In units of the store's currency.
    double amount = 0;
};

/// What the player's record needs to know from the mobile layer.
class MobileFacts {
public:
    virtual ~MobileFacts() = default;

    /// Whether a purchase was ever delivered on this installation.
    [[nodiscard]] virtual bool isPayingUser() const = 0;
    /// The advertising id; empty while it is unknown or withheld.
    [[nodiscard]] virtual std::string getDeviceID() const = 0;
    /// The operators' switch that shows every offer, for testing.
    [[nodiscard]] virtual bool showHiddenIAPs() const = 0;
    [[nodiscard]] virtual std::optional<SaleOffer> currentSale() const = 0;
    /// Absent until the store has answered, and for a product that it does not list.
    [[nodiscard]] virtual std::optional<StorePrice> storePrice(const std::string& storeId) const = 0;
    [[nodiscard]] virtual std::string formatPrice(double amount) const = 0;
};

} // namespace lumora
