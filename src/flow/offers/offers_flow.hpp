#pragma once

#include "core/config/offer.hpp"

namespace lumora {

class CosmeticRandom;
class DialogStates;
class Node;
class OffersQueue;
class ShopFlow;
class SocialManager;
struct DialogSet;

/// Opens the offer that the queue has chosen, and tells the queue what the player has seen and bought.
class OffersFlow {
public:
    struct Services {
        OffersQueue& queue;
        const SocialManager& social;
        DialogStates& dialogStates;
        CosmeticRandom& random;
        ShopFlow& shops;
        const DialogSet& dialogs;
    };

    OffersFlow(Node& root, const Services& services);

    /// True when an offer was due, even one that opens nothing.
    bool processOffers();

private:
    void open(OfferType type);

    Services services_;
};

} // namespace lumora
