#pragma once

#include "dialogs/dialog_stage.hpp"

namespace lumora::test {

/// One look of one dialog, and how to bring it up.
struct DialogScene {
    std::string name;
    std::function<void(DialogStage&)> open;
};

/// Every dialog in each of its modes. They are meant to be opened in order, on one stage.
[[nodiscard]] std::vector<DialogScene> allDialogScenes();

} // namespace lumora::test
