#pragma once

#include "core/level_id.hpp"
#include "core/product_id.hpp"
#include "level/rules/play_result.hpp"

#include <string_view>
#include <vector>

namespace lumora {

// What bubbles up from the dialogs before, during and after a level.

struct LevelPlayData {
    LevelId levelID = NO_LEVEL;
};

/// The login button of the records strip; its dialog closes next.
struct ModalDialogConnectClick {
    static constexpr std::string_view NAME = "ModalDialogConnectClick";
};

/// The invite button of the records strip; its dialog closes next.
struct ModalDialogInviteClick {
    static constexpr std::string_view NAME = "ModalDialogInviteClick";
};

/// The chosen boosters are in the order of their slots, and have not been spent.
struct StartDialogPlayLevel : LevelPlayData {
    static constexpr std::string_view NAME = "StartDialogPlayLevel";
    std::vector<ProductId> boostArray;
};

/// Closed without playing.
struct StartDialogHide {
    static constexpr std::string_view NAME = "StartDialogHide";
};

/// Replay.
struct WinDialogPlayLevel : LevelPlayData {
    static constexpr std::string_view NAME = "WinDialogPlayLevel";
};

/// Names the level that was won, not the next.
struct WinDialogPlayNextLevel : LevelPlayData {
    static constexpr std::string_view NAME = "WinDialogPlayNextLevel";
};

/// Closed without a choice.
struct WinDialogHide {
    static constexpr std::string_view NAME = "WinDialogHide";
};

/// `buyID` is the continue booster, or -1 when the loss cannot be undone.
struct LossWithBuyDialogShow {
    static constexpr std::string_view NAME = "LossWithBuyDialogShow";
    ProductId buyID = ProductId{-1};
};

enum class ContinueMode { UseOwned = 0, Buy = 1 };

/// The offer stays open until `hideForced`.
struct LossWithBuyDialogAgreesBuy {
    static constexpr std::string_view NAME = "LossWithBuyDialogAgreesBuy";
    ProductId buyID;
    ContinueMode mode = ContinueMode::UseOwned;
};

/// The player has given up.
struct LossWithBuyDialogHide {
    static constexpr std::string_view NAME = "LossWithBuyDialogHide";
    rules::LossResult result;
};

/// Restart.
struct LossDialogPlayLevel : LevelPlayData {
    static constexpr std::string_view NAME = "LossDialogPlayLevel";
};

/// Closed without restarting.
struct LossDialogHide {
    static constexpr std::string_view NAME = "LossDialogHide";
};

/// Restart; `EndBonusLevelExit` follows.
struct EndBonusLevelPlayLevel : LevelPlayData {
    static constexpr std::string_view NAME = "EndBonusLevelPlayLevel";
};

/// Every closing.
struct EndBonusLevelExit {
    static constexpr std::string_view NAME = "EndBonusLevelExit";
};

/// The player leaves the running level.
struct LevelBreakDialogBreak {
    static constexpr std::string_view NAME = "LevelBreakDialogBreak";
};

/// Bubbles from every showing of the options dialog; nothing answers.
struct OptionsDialogShow {
    static constexpr std::string_view NAME = "OptionsDialogShow";
};

/// Bubbles from every closing of the options dialog, whichever way; nothing answers.
struct OptionsDialogHide {
    static constexpr std::string_view NAME = "OptionsDialogHide";
};

/// The options dialog's help button: it closes, and the help pages are wanted.
struct OptionsDialogHelpShow {
    static constexpr std::string_view NAME = "OptionsDialogHelpShow";
};

/// The options dialog's exit button: it closes, and the player means to step back, as with the back key.
struct OptionsDialogExit {
    static constexpr std::string_view NAME = "OptionsDialogExit";
};

} // namespace lumora
