#pragma once

#include "core/product_id.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

struct TaskReward {
    ProductId bonus;
    int quantity = 0;
    /// It is one of the chain of rewards at a level's end.
    bool showProgress = false;
};

/// A reward of the chain has closed, and the next is wanted. It comes after `ModalDialogHide`, so its
/// listener may show the dialog again.
struct DayTaskWinShowProgress {
    static constexpr std::string_view NAME = "DayTaskWinShowProgress";
};

/// Announces one reward that has been paid.
class DayTaskWin : public ModalDialog {
public:
    explicit DayTaskWin(const UiKit& kit) : ModalDialog("DayTaskWin", kit) {}

    void show(const TaskReward& reward);

private:
    void testerStep(int /*iteration*/) override { hide(); }
    void afterHide() override;

    bool showProgress_ = false;
};

} // namespace lumora
