#pragma once

#include "core/product_id.hpp"

#include <optional>
#include <utility>

namespace lumora {

/// What the player wanted when they turned out to be short of coins. It is bought unasked only when the
/// result of a paid coin pack closes: never after a gift or a failure, and never once it has been bought or
/// refused.
class PendingProduct {
public:
    void want(ProductId product) { product_ = product; }
    void forget() { product_.reset(); }
    [[nodiscard]] bool wanted() const { return product_.has_value(); }

    /// The result dialog has opened, for a coin pack that was paid for or for anything else.
    void resultShown(bool paidCoins) { paidCoins_ = paidCoins; }
    /// The product to buy now, if there is one.
    [[nodiscard]] std::optional<ProductId> resultClosed() {
        return std::exchange(paidCoins_, false) ? product_ : std::nullopt;
    }

private:
    std::optional<ProductId> product_;
    bool paidCoins_ = false;
};

} // namespace lumora
