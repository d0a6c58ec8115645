#pragma once

#include "core/config/product.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

/// What bubbles up from `Store`. Every `StoreConnectionStart` is followed by exactly one of
/// `StoreConnectionSuccess`, `StoreConnectionError`, `StoreUpdateState`, `StoreNeedCoin`, `StoreBuyCoin` and
/// `StoreAddFreeProduct`.
namespace lumora {

/// How a purchase ended. The numbers pick the result dialog's message.
enum class PurchaseError {
    None = 0,
    Cancelled = 1,
    Failed = 2,
    /// No error: the product was a gift.
    FreeProduct = 3,
    /// The platform's store would not tell its prices.
    LoaderAppStoreProducts = 5,
};

struct PurchaseResultData {
    ProductId id;
    /// The quantity that was added.
    int value = 0;
    PurchaseError error = PurchaseError::None;
    /// For coins only: the catalogue's entry, whose bonus items came with them.
    std::optional<Product> productObject;
};

/// The store has read the catalogue, of that version. Nothing answers: it is sent while the game is built,
/// before anyone listens.
struct StoreProductsLoaded {
    static constexpr std::string_view NAME = "StoreProductsLoaded";
    std::uint32_t version = 0;
};

/// The store is about to wait for a server.
struct StoreConnectionStart {
    static constexpr std::string_view NAME = "StoreConnectionStart";
};

/// The platform's prices are in the catalogue.
struct StoreConnectionSuccess {
    static constexpr std::string_view NAME = "StoreConnectionSuccess";
};

/// The platform's store would not tell its prices, or the balance of coins could not be read or changed.
struct StoreConnectionError {
    static constexpr std::string_view NAME = "StoreConnectionError";
    /// `None` when it was the balance that could not be read or changed.
    PurchaseError error = PurchaseError::None;
};

/// Something was bought with coins.
struct StoreUpdateState {
    static constexpr std::string_view NAME = "StoreUpdateState";
    ProductId trade;
    int value = 0;
    /// What the caller gave to `purchaseProduct`.
    int additionalData = 0;
};

/// A purchase with coins finds too few of them: the coin shop opens.
struct StoreNeedCoin {
    static constexpr std::string_view NAME = "StoreNeedCoin";
};

/// Coins were bought with money, in this run or an earlier one.
struct StoreBuyCoin {
    static constexpr std::string_view NAME = "StoreBuyCoin";
    Product buyID;
};

/// The catalogue has no such pack.
struct StoreNoBuyCoin {
    static constexpr std::string_view NAME = "StoreNoBuyCoin";
    PurchaseError error = PurchaseError::Failed;
    std::string_view errorDesc = "Error";
};

/// A gift has been added to the record, coins or an item; `error` is `FreeProduct`.
struct StoreAddFreeProduct : PurchaseResultData {
    static constexpr std::string_view NAME = "StoreAddFreeProduct";
};

} // namespace lumora
