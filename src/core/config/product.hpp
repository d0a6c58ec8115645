#pragma once

#include "core/level_id.hpp"
#include "core/os.hpp"
#include "core/product_id.hpp"
#include "core/text/translated_text.hpp"

#include <string>
#include <vector>

namespace lumora {

/// Some number of one product: a prize, or an extra that comes with a pack.
struct ProductAmount {
    ProductId id;
    int qty = 0;

    bool operator==(const ProductAmount&) const = default;
};

/// One entry of the catalogue: a booster, the refill of lives, a coin pack or a special offer.
struct Product {
    /// Values of `type`. Products of any other type appear neither in the coin shop nor among the offers.
    static constexpr int TYPE_COIN_PACK = 1;
    static constexpr int TYPE_SPECIAL_OFFER = 3;

    ProductId id;
    /// The key by which gifts and sales name it.
    std::string localStringId;
    int type = 0;
    /// Coins of a pack, or units of a booster.
    int qty = 0;
    /// The quantity that dialogs show.
    int value = 0;
    /// In coins; for what is sold for money, the platform's formatted price once that is known.
    std::string price;
    /// The platform's price as a plain number, for analytics.
    std::string priceGlobal;
    /// For analytics; the player sees `shownTitle`, which is the same with its translations.
    std::string title;
    TranslatedText shownTitle;
    std::string description;
    std::string iosId;
    std::string androidId;
    std::string facebookId;
    /// The platform's store has confirmed it, so it may be offered.
    bool valid = false;
    /// Index into `strings::DIALOG_STORE_ICONTEXTS`; 0 is no badge.
    int promoIcon = 0;
    std::string oldPrice;
    /// In percent.
    int discount = 0;
    /// An offer shows once this level is completed.
    LevelId startLevel;
    /// An offer's window, in days from the first run, which is day 1.
    int startDay = 0;
    int durationDays = 0;
    int repeatEveryDays = 0;
    std::vector<ProductAmount> bonus;

    /// Its id in that system's store; empty when it is not sold there.
    [[nodiscard]] std::string storeId(Os os) const {
        switch (os) {
        case Os::Ios: return iosId;
        case Os::Android: return androidId;
        case Os::Windows: return facebookId;
        case Os::Undefined: break;
        }
        return {};
    }

    bool operator==(const Product&) const = default;
};

} // namespace lumora
