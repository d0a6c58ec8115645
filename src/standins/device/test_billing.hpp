#pragma once

#include "platform/device/billing.hpp"
#include "platform/device/native_dialogs.hpp"
#include "standins/device/owned_items.hpp"
#include "standins/device/responder.hpp"

namespace lumora {

struct TestProduct {
    std::string id;
    std::string title;
    double dollars = 0;
};

/// A store that charges nothing, and says so before each purchase. Otherwise it keeps a real store's rules:
/// a bought item stays owned, over restarts too, until it is consumed, and cannot be bought again meanwhile.
class TestBilling final : public Billing {
public:
    /// Asked at each use, because a downloaded configuration can change what is on sale.
    using Catalogue = std::function<std::vector<TestProduct>()>;

    TestBilling(Catalogue catalogue, OwnedItems owned, NativeDialogs& dialogs, Scheduler& scheduler,
                std::string language);

    [[nodiscard]] bool supported() const override { return supported_; }
    [[nodiscard]] bool running() const override { return running_; }
    void start(const std::string& publicKey) override;
    void loadItemDetails(const std::vector<std::string>& productIds) override;
    void loadInventory() override;
    void purchase(const std::string& productId) override;
    void consume(const Purchase& purchase) override;

    void setSupported(bool supported) { supported_ = supported; }
    [[nodiscard]] const std::vector<Purchase>& owned() const { return owned_.items(); }

    Responder starting;
    Responder listingDetails;
    Responder listingInventory;
    /// Up to the confirmation.
    Responder purchasing;
    /// After the payment: an item whose report fails or stalls is owned, but the game is not told.
    Responder reporting;
    Responder consuming;

private:
    [[nodiscard]] std::optional<ItemDetails> describe(const std::string& productId) const;
    void confirm(const std::string& productId);
    void pay(const std::string& productId);

    Catalogue catalogue_;
    OwnedItems owned_;
    NativeDialogs& dialogs_;
    std::string language_;
    bool supported_ = true;
    bool running_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
