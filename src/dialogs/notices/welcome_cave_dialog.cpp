#include "dialogs/notices/welcome_cave_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 1620};
constexpr Point CAVE{DialogPage::CENTRE_X, 120};
constexpr double CAVE_SCALE = 1;
constexpr std::string_view OPEN_CHEST = "AnimChestLight1";
constexpr Rect MESSAGE = DialogPage::across(350, {1050, 650});
constexpr Point BUTTON{DialogPage::CENTRE_X, 1165};

} // namespace

void WelcomeCaveDialog::show() {
    DialogPage& page = newPage();
    page.addHero(OPEN_CHEST, CAVE, CAVE_SCALE);
    page.addText(text(strings::DIALOG_WELCOMECAVE_DESC), MESSAGE, text(strings::DIALOG_WELCOMECAVE_TEXT));
    page.addButton("continue", strings::DIALOG_BUTTON_CONTINUE, BUTTON, AGREE_BUTTON, [this] { hide(); });
    ModalDialog::show({text(strings::DIALOG_WELCOMECAVE_TITLE), FRAME});
}

} // namespace lumora
