/*
 * Builds a full-screen scrolling list of offers from scratch at each show. A running `y` stacks
 * the content: first a no-ads line, for players who aren't paying users, then one row per offer. A
 * row's callback hides the dialog with an event that names the product to buy.
 */
#include "dialogs/shop/special_offers_dialog.hpp"

#include "core/record/account.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "dialogs/shop/offer_row.hpp"
#include "ui/kit/scroll_widget.hpp"

namespace lumora {
namespace {

constexpr double MARGIN = 60;
constexpr double ROW_GAP = 38;
constexpr Rect NO_ADS_LINE{0, -20, OfferRow::WIDTH, 120};
constexpr TextStyle NO_ADS_STYLE{.size = 110, .colour = assets::UI_COLOR_YELLOWLIGHT, .wrap = false};
/// With no frame behind the rows, the map needs more dimming than the layer gives it.
constexpr double EXTRA_DIMMING = 0.7;

} // namespace

void SpecialOffersDialog::show(const StoreDialogData& data) {
    const Size screen = kit().viewport.visibleArea().size();
    DialogPage& page = newPage();
    addBackdrop(underlay(), assets::UI_COLOR_BACKGROUND, EXTRA_DIMMING);
    auto& list =
        page.add<ScrollWidget>(kit(), Size{OfferRow::WIDTH, screen.height - DIALOG_HEADERSIZE - 2 * MARGIN});
    list.setPosition(MARGIN, MARGIN);
    list.disableCrop();
    list.cancelPressesOnScroll();

    double y = 0;
    if (!account_.isPayingUser()) {
        addNoAdsLine(kit(), list.content(), NO_ADS_LINE, NO_ADS_STYLE);
        y = NO_ADS_LINE.height;
    }
    for (const OfferTerms& offer : listOffers(data, offerClock_, clock_.now())) {
        // The callback captures the product's id and not `offer`, which is a reference that ends
        // with its turn of the loop.
        auto& row = list.content().add<OfferRow>(
            kit(), offer, offerRibbon(offer.product, data.saleData), offerClock_,
            [this, id = offer.product.id] { hideWith(SpecialOffersDialogBuy{id}); });
        row.setY(y);
        y += row.rowHeight() + ROW_GAP;
    }
    // Each row leaves a gap after it, so the last gap is taken off: two rows of 300 without the
    // no-ads line bring `y` to 676 and the height to 638.
    list.setContentHeight(y - ROW_GAP);

    ModalDialog::show(
        {.title = text(strings::DIALOG_STORE_TITLE_SPECIAL), .size = screen, .mode = ViewMode::Fullscreen},
        {.withoutAnimationScale = true});
}

} // namespace lumora
