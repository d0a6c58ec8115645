/*
 * Composes a page from a headline, a looping figure, a box of details and one button, which opens
 * the store and then closes the dialog.
 */
#include "dialogs/notices/coming_soon_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"
#include "mobile/links.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1620};
constexpr Point HERO{270, 260};
constexpr Rect HEADLINE{540, 0, 630, 450};
// The box is centred on 625, so it runs from 95 to 1155.
constexpr Rect DETAILS = DialogPage::across(550, {1060, 400});
constexpr Point BUTTON{DialogPage::CENTRE_X, 1150};
constexpr ButtonLook BUTTON_LOOK{.width = 918};

} // namespace

void ComingSoonDialog::show() {
    DialogPage& page = newPage();
    page.addText(text(strings::DIALOG_COMINGSOON_TEXT), HEADLINE).setTextSize(130);
    page.addHero(assets::DIALOG_STAR_HEROES_ANIM, HERO, 1);
    page.addInfo(text(strings::DIALOG_COMINGSOON_DESC), DETAILS);
    page.addButton("rate", strings::DIALOG_COMINGSOON_BUTTON, BUTTON, BUTTON_LOOK, [this] {
        links_.openStoreForRating();
        hide();
    });
    // Qualified, because this class's own `show` hides the inherited one.
    ModalDialog::show({text(strings::DIALOG_COMINGSOON_TITLE), FRAME});
}

} // namespace lumora
