/*
 * Builds a page with a cave between two treasures, a titled message and one button that just
 * closes the dialog.
 */
#include "dialogs/notices/welcome_cave_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1620};
constexpr Point CAVE{DialogPage::CENTRE_X, 120};
constexpr double CAVE_SCALE = 1.6;
// Counted from the cave's centre and mirrored for the left side: the treasures stand at (305, 190)
// and (945, 190).
constexpr Point TREASURE{320, 70};
constexpr ProductId LEFT_TREASURE = PRODUCT_COIN + 4;
constexpr ProductId RIGHT_TREASURE = PRODUCT_COIN + 5;
constexpr Rect MESSAGE = DialogPage::across(350, {1050, 650});
constexpr Point BUTTON{DialogPage::CENTRE_X, 1165};

} // namespace

void WelcomeCaveDialog::show() {
    DialogPage& page = newPage();
    kit().picture(page, assets::boosterIcon(LEFT_TREASURE), CAVE + Point{-TREASURE.x, TREASURE.y});
    kit().picture(page, assets::boosterIcon(RIGHT_TREASURE), CAVE + TREASURE);
    // Added after the treasures, so the cave covers them wherever the pictures overlap.
    kit().picture(page, assets::CAVE_INT, CAVE, CAVE_SCALE);
    page.addText(text(strings::DIALOG_WELCOMECAVE_DESC), MESSAGE, text(strings::DIALOG_WELCOMECAVE_TEXT));
    page.addButton("continue", strings::DIALOG_BUTTON_CONTINUE, BUTTON, AGREE_BUTTON, [this] { hide(); });
    ModalDialog::show({text(strings::DIALOG_WELCOMECAVE_TITLE), FRAME});
}

} // namespace lumora
