/*
 * Shows one error message with neither a continue button nor a close button, so the page offers
 * nothing that would end the showing.
 */
#include "dialogs/notices/fatal_error_dialog.hpp"

#include "dialogs/parts/dialog_page.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1300, 890};
constexpr Rect MESSAGE = DialogPage::across(-20, {1060, 530});

} // namespace

void FatalErrorDialog::show() {
    newPage().addInfo(text(strings::FATAL_ERROR_TEXT), MESSAGE, InfoView::TYPE_ERROR);
    ModalDialog::show({text(strings::FATAL_ERROR_TITLE), FRAME}, {.hideButtonHide = true});
}

} // namespace lumora
