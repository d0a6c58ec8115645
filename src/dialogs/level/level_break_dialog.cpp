/*
 * Asks the player to confirm leaving, on a page built anew at each showing. Staying merely hides
 * the dialog, while leaving hides it with LevelBreakDialogBreak.
 */
#include "dialogs/level/level_break_dialog.hpp"

#include "dialogs/level/level_texts.hpp"
#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1250};
constexpr Point HERO{275, 390};
constexpr double HERO_SCALE = 0.95;
constexpr Rect QUESTION{540, 240, 630, 350};
// Centred over the question: 540 + 630 / 2 = 855.
constexpr Point HEART{QUESTION.centre().x, 100};
constexpr double BUTTONS_Y = 790;

} // namespace

void LevelBreakDialog::show() {
    DialogPage& page = newPage();
    page.addText(text(strings::DIALOG_LOSS_TEXT), QUESTION);
    page.addHero(assets::DIALOG_LOSS_HEROES_ANIM, HERO, HERO_SCALE);
    page.addHeart(LIFE_LOST, HEART);
    // Staying has the agreeing look and leaving the refusing one, although their texts answer the
    // question with no and yes.
    page.addButton("stay", strings::DIALOG_LOSS_NO, {DialogPage::LEFT_BUTTON_X, BUTTONS_Y}, AGREE_BUTTON,
                   [this] { hide(); });
    page.addButton("leave", strings::DIALOG_LOSS_YES, {DialogPage::RIGHT_BUTTON_X, BUTTONS_Y}, REFUSE_BUTTON,
                   [this] { hideWith(LevelBreakDialogBreak{}); });
    ModalDialog::show({text(strings::DIALOG_LOSS_TITLE), FRAME});
}

} // namespace lumora
