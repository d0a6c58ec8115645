#pragma once

#include "core/ports/mobile_facts.hpp"

namespace lumora {

/// A sale between the two dates of its offer.
struct DatedSale {
    SaleOffer offer;
    /// Whether players who have paid are offered it too.
    bool allusers = true;
};

/// A sale that is timed from the installation, in days, for players who have not paid.
struct InstallAgeSale {
    static constexpr double NEVER_AGAIN = 10000;

    SaleOffer offer;
    double start = 0;
    double duration = 0;
    /// Always above 0.
    double repeat = NEVER_AGAIN;
};

/// The sale that runs now.
struct IAPSaleData {
    SaleOffer offer;
    /// The store's price text, once it is loaded.
    std::optional<std::string> price;
    /// Of the current run, in minutes.
    double timepassed = 0;
    double timeremaining = 0;
};

} // namespace lumora
