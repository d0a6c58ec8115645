#pragma once

#include <string_view>

// What bubbles up from the options button.
namespace lumora {

/// The music was switched on or off.
struct ButtonOptionsMusicChangeState {
    static constexpr std::string_view NAME = "ButtonOptionsMusicChangeState";
    bool value = false;
};

/// The effects were switched on or off.
struct ButtonOptionsSoundChangeState {
    static constexpr std::string_view NAME = "ButtonOptionsSoundChangeState";
    bool value = false;
};

/// The same two from the options dialog, and from the level tester, which plays in silence.
struct OptionsDialogMusicChangeState {
    static constexpr std::string_view NAME = "OptionsDialogMusicChangeState";
    bool value = false;
};

/// The sound's switch, from the same two.
struct OptionsDialogSoundChangeState {
    static constexpr std::string_view NAME = "OptionsDialogSoundChangeState";
    bool value = false;
};

/// The exit button or the back key: what it means depends on the screen.
struct ButtonOptionsExit {
    static constexpr std::string_view NAME = "ButtonOptionsExit";
};

/// The panel begins to open.
struct ButtonOptionsOpen {
    static constexpr std::string_view NAME = "ButtonOptionsOpen";
};

/// The panel begins to close.
struct ButtonOptionsClose {
    static constexpr std::string_view NAME = "ButtonOptionsClose";
};

/// In a level: asks for the options dialog.
struct ButtonOptionsOpenWindow {
    static constexpr std::string_view NAME = "ButtonOptionsOpenWindow";
    bool withoutAnimation = false;
};

/// Asks for the help pages.
struct HelpDialogShow {
    static constexpr std::string_view NAME = "HelpDialogShow";
};

} // namespace lumora
