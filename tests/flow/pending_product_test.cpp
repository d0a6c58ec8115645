/*
 * Checks that a wanted booster is handed back once, when a paid result closes; an unpaid result
 * keeps it waiting, and after `forget` there is nothing to hand back.
 */
#include "flow/shop/pending_product.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(PendingProductTest, OnlyAPaidPackResumesItAndOnlyOnce) {
    PendingProduct pending;
    pending.want(BOOSTER_HAMMER);
    pending.resultShown(false);
    EXPECT_EQ(pending.resultClosed(), std::nullopt);

    pending.resultShown(true);
    EXPECT_EQ(pending.resultClosed(), BOOSTER_HAMMER);
    EXPECT_EQ(pending.resultClosed(), std::nullopt);

    pending.forget();
    pending.resultShown(true);
    EXPECT_EQ(pending.resultClosed(), std::nullopt);
}

} // namespace

} // namespace lumora
