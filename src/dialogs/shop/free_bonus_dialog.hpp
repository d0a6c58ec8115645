#pragma once

#include "dialogs/modal_dialog.hpp"
#include "services/store/store.hpp"

namespace lumora {

struct FreeBonusData;

/// The waiting gift is taken, and the dialog closes.
struct FreeBonusDialogGet : FreeBonusGetData {
    static constexpr std::string_view NAME = "FreeBonusDialogGet";
};

/// Offers the gift that waits. Closing it leaves the gift where it is.
class FreeBonusDialog : public ModalDialog {
public:
    explicit FreeBonusDialog(const UiKit& kit) : ModalDialog("FreeBonusDialog", kit) {}

    void show(const FreeBonusData& gift);
};

} // namespace lumora
